/*
 * Checks a base class that gives each component type one slot for its instance. The slot is filled
 * when Awake runs in the first frame, so tests add a component, run a frame and then ask Exists or
 * Instance. A first live instance keeps the slot, and a destroyed one frees it for a successor.
 * Log captures are opened just before the step under test, since the warnings are part of the
 * checked behaviour.
 */
#include "ui/singleton_component.h"

#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace tilvora {

// Two unrelated one-instance types: they must never share a slot.
class ProbeManager : public SingletonComponent<ProbeManager> {
    TILVORA_COMPONENT(ProbeManager)

public:
    // Shows that a component refused as the instance still gets its updates.
    int updates = 0;
    void Update() override { ++updates; }
};

class ProbeAudio : public SingletonComponent<ProbeAudio> {
    TILVORA_COMPONENT(ProbeAudio)
};

// Overrides the creation hook and calls the base first, as GameManager does.
class ProbeWithSetUp : public SingletonComponent<ProbeWithSetUp> {
    TILVORA_COMPONENT(ProbeWithSetUp)

public:
    bool instanceValidDuringSetUp = false;

protected:
    void Awake() override {
        // The base call fills the slot, so it must come first: before it, Instance() would not yet
        // return this object.
        SingletonComponent::Awake();
        instanceValidDuringSetUp = Instance() == this;
    }
};

namespace {

using test::SceneTest;

// This warning carries the full type name with its namespace, while the empty-slot warning uses
// the short name.
const std::string kAlreadySet = "[SingletonComponent] Instance already set for type tilvora::ProbeManager";

class SingletonTest : public SceneTest {};

TEST_F(SingletonTest, EmptySlotWarnsWithTheTypeNameAndExistsStaysQuiet) {
    log::Capture capture;
    EXPECT_FALSE(ProbeManager::Exists());
    EXPECT_TRUE(capture.Entries().empty());

    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains(log::Level::Warning,
                                 "[SingletonComponent] Returning null instance for component of type ProbeManager."));
    // One warning in total: Instance added it, and the Exists call before it added none.
    EXPECT_EQ(capture.Count(log::Level::Warning), 1);
}

TEST_F(SingletonTest, TheCreationHookRegistersTheInstance) {
    auto* manager = scene().CreateObject("Manager")->AddComponent<ProbeManager>();
    EXPECT_FALSE(ProbeManager::Exists());  // nothing runs before the first frame
    Frames();
    EXPECT_TRUE(ProbeManager::Exists());
    EXPECT_EQ(ProbeManager::Instance(), manager);
}

TEST_F(SingletonTest, ASecondLiveObjectIsIgnoredWithAWarningAndKeepsRunning) {
    auto* first = scene().CreateObject("First")->AddComponent<ProbeManager>();
    Frames();
    log::Capture capture;
    auto* second = scene().CreateObject("Second")->AddComponent<ProbeManager>();
    Frames(2);

    EXPECT_EQ(ProbeManager::Instance(), first);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, kAlreadySet));
    EXPECT_GT(second->updates, 0);
}

TEST_F(SingletonTest, RegisteringTheSameObjectAgainChangesNothing) {
    auto* manager = scene().CreateObject("Manager")->AddComponent<ProbeManager>();
    Frames();
    log::Capture capture;
    // Setting the instance that already holds the slot is accepted without the warning a different
    // object would cause.
    manager->SetInstance();
    EXPECT_EQ(ProbeManager::Instance(), manager);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(SingletonTest, ADestroyedInstanceReadsAsAbsentAndANewOneRegistersQuietly) {
    GameObject* object = scene().CreateObject("Manager");
    object->AddComponent<ProbeManager>();
    Frames();
    scene().Destroy(object);
    // The frame lets the destruction finish before the slot is read.
    Frames();
    EXPECT_FALSE(ProbeManager::Exists());

    log::Capture capture;
    auto* replacement = scene().CreateObject("Replacement")->AddComponent<ProbeManager>();
    Frames();
    EXPECT_EQ(ProbeManager::Instance(), replacement);
    EXPECT_EQ(capture.Count(log::Level::Warning), 0);
}

TEST_F(SingletonTest, DifferentTypesHaveTheirOwnSlots) {
    auto* manager = scene().CreateObject("Manager")->AddComponent<ProbeManager>();
    auto* audio = scene().CreateObject("Audio")->AddComponent<ProbeAudio>();
    // Both components register during the next frame, so the capture has to be open before it
    // runs.
    log::Capture capture;
    Frames();
    EXPECT_EQ(ProbeManager::Instance(), manager);
    EXPECT_EQ(ProbeAudio::Instance(), audio);
    EXPECT_EQ(capture.Count(log::Level::Warning), 0);
}

TEST_F(SingletonTest, InstanceIsValidDuringTheRestOfASubclassSetUp) {
    auto* probe = scene().CreateObject("Probe")->AddComponent<ProbeWithSetUp>();
    Frames();
    EXPECT_TRUE(probe->instanceValidDuringSetUp);
}

TEST(SingletonNames, ShortNameDropsNamespacesButNotTemplateArguments) {
    EXPECT_EQ(detail::ShortTypeName("tilvora::GameManager"), "GameManager");
    EXPECT_EQ(detail::ShortTypeName("GameManager"), "GameManager");
    // The cut is made at the last "::" before the template arguments. Cutting at the very last one
    // would leave "Item>".
    EXPECT_EQ(detail::ShortTypeName("tilvora::Box<tilvora::Item>"), "Box<tilvora::Item>");
}

}  // namespace
}  // namespace tilvora
