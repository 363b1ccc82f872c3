// The usage examples at the top of the play field's headers, compiled: each test's body
// is its header's example, with just enough around it to run, so a rename breaks the build.
#include <cmath>

#include <gtest/gtest.h>

#include "playfield/letter_tile.h"
#include "playfield/object_pool.h"
#include "playfield/selection_line.h"
#include "playfield_fixture.h"

namespace tilvora {
namespace {

using HeaderExamples = test::PlayfieldTest;

TEST_F(HeaderExamples, LetterTile) {
    GameObject* tileObject = pf().letterTilePool->GetObject();

    auto* tile = tileObject->GetComponent<LetterTile>();
    tile->SetLetter(u'K');        // Letter and the label's text
    tile->SetSelected(true);      // traced look: selected sprite and colours

    EXPECT_EQ(tile->Letter, u'K');
    EXPECT_EQ(tile->LetterText()->text, "K");
    EXPECT_EQ(tile->backgroundImage->color, tile->backgroundSelectedColor);
}

TEST_F(HeaderExamples, ObjectPool) {
    GameObject* holder = scene().CreateUIObject("Holder", pf().canvas);
    GameObject* row = scene().CreateUIObject("Row", pf().canvas);
    GameObject* tileTemplate = pf().letterTileTemplate;

    ObjectPool pool(tileTemplate, 16, holder);   // 16 inactive copies under holder
    GameObject* tile = pool.GetObject();          // first inactive copy, or a new one
    tile->SetActive(true);                        // the caller takes it
    tile->SetParent(row, false);
    EXPECT_NE(pool.GetObject(), tile);
    tile->SetActive(false);                       // back in the pool
    EXPECT_EQ(pool.GetObject(), tile);
    pool.GetObject()->SetActive(true);
    pool.ReturnAllObjectsToPool();                // or free every copy at once

    EXPECT_EQ(pool.InstantiatedObjects().size(), 16u);
    EXPECT_EQ(CountActiveIn(pool), 0);
}

TEST_F(HeaderExamples, SelectionLine) {
    RectTransform* rect = scene().CreateUIObject("Segment", pf().canvas)->rectTransform();
    const glm::vec2 a{0, 0}, b{300, 300};
    const int boardSize = 3;
    const float thickness = 56;

    SegmentPlacement seg = PlaceSegment(a, b, 3.0f / boardSize, thickness);
    rect->SetAnchoredPosition(seg.position);
    rect->SetSizeDelta(seg.size);
    rect->SetLocalEulerAngles({0, 0, seg.rotationZ});

    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(150, 150));
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 300 * std::sqrt(2.0f) + thickness);
    EXPECT_FLOAT_EQ(seg.rotationZ, 45);
}

}  // namespace
}  // namespace tilvora
