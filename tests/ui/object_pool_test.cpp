/*
 * Checks a pool that clones a template object under a parent and hands the clones out for reuse.
 * The fixture builds a canvas, a parent and a hidden tile with a letter in it; tests pass these to
 * an ObjectPool and read its list to see what was made. An object's own active flag decides
 * whether it is taken. GetObject leaves that flag alone, so a caller must activate what it gets
 * before asking again, or it receives the same object.
 */
#include "playfield/object_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/log.h"
#include "platform/scene/rect_transform.h"
#include "platform/widgets/text.h"
#include "scene_fixture.h"

namespace tilvora {
namespace {

class ObjectPoolTest : public test::SceneTest {
protected:
    ObjectPoolTest() {
        canvas = MakeCanvas();
        holder = scene().CreateUIObject("Holder", canvas);
        tile = scene().CreateUIObject("Tile", canvas);
        tile->rectTransform()->SetSizeDelta({120, 120});
        tile->rectTransform()->SetAnchoredPosition({10, 20});
        GameObject* label = scene().CreateUIObject("Letter", tile);
        label->AddComponent<Text>()->text = "A";
        tile->SetActive(false);  // a template is kept out of sight
    }
    // The result is a snapshot of plain pointers: an object the pool adds later is missing from
    // it, so a test that grows the pool calls this again afterwards.
    static std::vector<GameObject*> All(const ObjectPool& pool) {
        std::vector<GameObject*> out;
        for (const auto& o : pool.InstantiatedObjects()) out.push_back(o.get());
        return out;
    }

    GameObject* canvas = nullptr;
    GameObject* holder = nullptr;
    GameObject* tile = nullptr;
};

TEST_F(ObjectPoolTest, MakesInactiveCopiesUnderItsParentWithTheTemplatesPlacement) {
    // With the template active, an inactive copy shows that the pool itself switched the copy off.
    tile->SetActive(true);
    ObjectPool pool(tile, 3, holder);
    ASSERT_EQ(pool.InstantiatedObjects().size(), 3u);
    for (GameObject* o : All(pool)) {
        EXPECT_NE(o, tile);
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->parent(), holder);
        EXPECT_EQ(o->rectTransform()->anchoredPosition(), glm::vec2(10, 20));
        EXPECT_EQ(o->rectTransform()->sizeDelta(), glm::vec2(120, 120));
        ASSERT_NE(o->GetComponentInChildren<Text>(true), nullptr);
        EXPECT_EQ(o->GetComponentInChildren<Text>(true)->text, "A");
    }
    EXPECT_TRUE(tile->activeSelf()) << "the template itself is left alone";
}

TEST_F(ObjectPoolTest, HandsOutInactiveObjectsInCreationOrderAndTheSameUntilActivated) {
    ObjectPool pool(tile, 3, holder);
    const auto made = All(pool);
    GameObject* first = pool.GetObject();
    EXPECT_EQ(first, made[0]);
    EXPECT_FALSE(first->activeSelf()) << "GetObject does not activate";
    EXPECT_EQ(pool.GetObject(), first) << "not taken until the caller activates it";
    first->SetActive(true);
    EXPECT_EQ(pool.GetObject(), made[1]);
    made[1]->SetActive(true);
    made[0]->SetActive(false);
    EXPECT_EQ(pool.GetObject(), made[0]) << "a deactivated object is free again";
}

TEST_F(ObjectPoolTest, GrowsByOneWhenEveryObjectIsTakenAndNeverShrinks) {
    ObjectPool pool(tile, 16, holder);
    // Activating each result is what takes it. Without that, the loop would get the first object
    // sixteen times and the next call would not grow the pool.
    for (int i = 0; i < 16; ++i) pool.GetObject()->SetActive(true);
    GameObject* seventeenth = pool.GetObject();
    ASSERT_EQ(pool.InstantiatedObjects().size(), 17u);
    EXPECT_EQ(seventeenth, All(pool).back());
    EXPECT_EQ(seventeenth->parent(), holder);
    EXPECT_FALSE(seventeenth->activeSelf()) << "a new object has the template's flag";
    seventeenth->SetActive(true);

    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(pool.InstantiatedObjects().size(), 17u);
    for (GameObject* expected : All(pool)) {
        GameObject* o = pool.GetObject();
        EXPECT_EQ(o, expected) << "handed out again in creation order";
        o->SetActive(true);
    }
}

TEST_F(ObjectPoolTest, AnEmptyPoolMakesItsFirstObjectOnDemand) {
    ObjectPool pool(tile, 0, holder);
    EXPECT_TRUE(pool.InstantiatedObjects().empty());
    GameObject* o = pool.GetObject();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 1u);
    // A negative count acts as zero and makes no objects up front.
    ObjectPool negative(tile, -4, holder);
    EXPECT_TRUE(negative.InstantiatedObjects().empty());
}

TEST_F(ObjectPoolTest, OnlyTheObjectsOwnFlagCountsWhereverItIsParented) {
    ObjectPool pool(tile, 2, holder);
    const auto made = All(pool);
    GameObject* row = scene().CreateUIObject("Row", canvas);
    made[0]->SetActive(true);
    made[0]->SetParent(row, false);
    // The first object keeps its own flag set while its parent is off, so it is hidden in the
    // scene and yet still taken.
    row->SetActive(false);
    EXPECT_EQ(pool.GetObject(), made[1]) << "active under an inactive parent is still taken";
    made[0]->SetActive(false);
    EXPECT_EQ(pool.GetObject(), made[0]) << "handed out from where its holder left it";
    EXPECT_EQ(made[0]->parent(), row);
}

TEST_F(ObjectPoolTest, AnObjectDestroyedBehindThePoolsBackIsSkipped) {
    ObjectPool pool(tile, 2, holder);
    const auto made = All(pool);
    Frames();
    // The object must be passed over in the same frame as its destruction and again after a frame
    // has run, so both moments are tried.
    scene().Destroy(made[0]);
    EXPECT_EQ(pool.GetObject(), made[1]);
    Frames();
    EXPECT_EQ(pool.GetObject(), made[1]);
    pool.ReturnAllObjectsToPool();  // the gone one is passed over
}

TEST_F(ObjectPoolTest, AGoneTemplateMakesNothingAndSaysSo) {
    ObjectPool pool(tile, 0, holder);
    Frames();
    scene().Destroy(tile);
    // This frame completes the destruction, so the capture below holds only what GetObject logs.
    Frames();
    log::Capture capture;
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "[ObjectPool] The template object is gone; no object was made."));
}

}  // namespace
}  // namespace tilvora
