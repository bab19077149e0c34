#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records the frame at which each step of its routine ran.
class Ticker : public ComponentOf<Ticker> {
public:
    std::vector<uint64_t>* log = nullptr;
    double wait = 0.3;
    int repeats = 3;
    Routine Run() {
        for (int i = 0; i < repeats; ++i) {
            co_await WaitSeconds(wait);
            log->push_back(World::Get().FrameCount());
        }
    }
    Routine SelfHide() {
        co_await NextFrame();
        Object().SetActive(false);
        log->push_back(100);  // the rest of this resumption still runs
        co_await NextFrame();
        log->push_back(999);  // never reached
    }
};

}  // namespace

TEST(Routine, WaitSecondsRunsOnScaledTimeWithoutDrift) {
    struct Row {
        double step, scale, wait;
        int repeats;
        std::vector<uint64_t> frames;
    };
    const Row rows[] = {
        {0.1, 1.0, 0.3, 3, {3, 6, 9}},
        {0.1, 0.5, 0.3, 2, {6, 12}},
        {0.1, 2.0, 0.3, 3, {2, 3, 5}},   // 0.2 per frame: 0.4 overshoots, the next wait keeps the remainder
        {0.25, 1.0, 0.1, 3, {1, 2, 3}},  // each wait shorter than a frame ends on the next frame
        {0.1, 1.0, 0.0, 2, {1, 2}},      // a zero wait ends on the next frame, never at once
        {0.1, 0.0, 0.3, 1, {}},          // time stopped: nothing comes due
    };
    for (const Row& r : rows) {
        World world;
        std::vector<uint64_t> log;
        GameObject* o = world.CreateObject("o");
        auto* t = o->AddComponent<Ticker>();
        t->log = &log;
        t->wait = r.wait;
        t->repeats = r.repeats;
        world.SetTimeScale(r.scale);
        t->StartRoutine(t->Run());
        for (int i = 0; i < 20; ++i) world.Step(r.step);
        EXPECT_EQ(log, r.frames) << "step " << r.step << " scale " << r.scale << " wait " << r.wait;
    }
}

TEST(Routine, StopsWhenItsObjectIsHiddenOrDestroyedAndNeverResumes) {
    World world;
    std::vector<uint64_t> log;
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", parent);
    auto* t = child->AddComponent<Ticker>();
    t->log = &log;
    t->wait = 0.1;
    t->repeats = 100;
    t->StartRoutine(t->Run());
    world.Step(0.1);
    EXPECT_EQ(log.size(), 1u);
    parent->SetActive(false);  // an ancestor hides it
    EXPECT_EQ(world.RoutineCount(), 0u);
    parent->SetActive(true);
    for (int i = 0; i < 5; ++i) world.Step(0.1);
    EXPECT_EQ(log.size(), 1u);

    // Starting on a hidden object does nothing.
    child->SetActive(false);
    EXPECT_FALSE(t->StartRoutine(t->Run()));
    child->SetActive(true);

    t->StartRoutine(t->Run());
    world.Destroy(child);
    world.Step(0.1);  // destroyed at the end of this frame, after its routine ran once more
    const size_t seen = log.size();
    world.Step(0.1);
    EXPECT_EQ(log.size(), seen);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST(Routine, HidingItsOwnObjectFromInsideEndsItAtItsNextWait) {
    World world;
    std::vector<uint64_t> log;
    GameObject* o = world.CreateObject("o");
    auto* t = o->AddComponent<Ticker>();
    t->log = &log;
    t->StartRoutine(t->SelfHide());
    for (int i = 0; i < 4; ++i) world.Step(0.1);
    EXPECT_EQ(log, (std::vector<uint64_t>{100}));
}

TEST(Routine, StopRoutineIsPerHandleAndSafeOnDeadHandles) {
    World world;
    std::vector<uint64_t> a, b;
    GameObject* o = world.CreateObject("o");
    auto* t1 = o->AddComponent<Ticker>();
    auto* t2 = o->AddComponent<Ticker>();
    t1->log = &a;
    t2->log = &b;
    t1->wait = t2->wait = 0.1;
    RoutineHandle h = t1->StartRoutine(t1->Run());
    t2->StartRoutine(t2->Run());
    world.Step(0.1);
    t1->StopRoutine(h);
    t1->StopRoutine(h);  // twice: no-op
    t1->StopAllRoutines();  // belongs to t1 only: t2's routine goes on
    for (int i = 0; i < 3; ++i) world.Step(0.1);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 3u);
}

namespace {

// Starts its routine from a click, in the frame's input step.
class ClickStarter : public ComponentOf<ClickStarter> {
public:
    std::vector<uint64_t>* log = nullptr;
    bool TakesHits() const override { return true; }
    bool OnClick(GameObject&) override {
        log->push_back(World::Get().FrameCount());
        StartRoutine(Run());
        return true;
    }
    Routine Run() {
        co_await NextFrame();
        log->push_back(World::Get().FrameCount());
        co_await WaitSeconds(0.3);
        log->push_back(World::Get().FrameCount());
    }
};

}  // namespace

TEST(Routine, ARoutineStartedBeforeTheRoutineStepWaitsFromTheNextFrame) {
    World world;
    std::vector<uint64_t> log;
    GameObject* o = world.CreateObject("o");
    o->AddComponent<ClickStarter>()->log = &log;
    world.Step(0.1);
    world.PointerDown(o->WorldPosition());
    world.PointerUp(o->WorldPosition());
    for (int i = 0; i < 6; ++i) world.Step(0.1);
    // Clicked in frame 2: its next frame is 3, and 0.3 s after that is frame 6.
    EXPECT_EQ(log, (std::vector<uint64_t>{2, 3, 6}));
}
