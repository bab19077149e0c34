#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"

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

namespace {

// Waits until it is ready, then waits 0.3 s; notes the frame of each resumption and counts how often
// its condition was asked. It becomes ready from the start, in the Update of a chosen frame, or when
// it is clicked.
class Gate : public ComponentOf<Gate> {
public:
    enum class Opens { FromStart, InUpdate, OnClick };
    std::vector<uint64_t>* log = nullptr;
    Opens opens = Opens::FromStart;
    uint64_t frame = 0;  // the frame whose Update opens it (InUpdate)
    bool ready = false;
    int checks = 0;
    std::function<void(Gate&)> onCheck;  // runs inside the condition

    bool TakesHits() const override { return true; }
    bool OnClick(GameObject&) override {
        if (opens == Opens::OnClick) ready = true;
        return true;
    }
    void Update() override {
        if (opens == Opens::InUpdate && World::Get().FrameCount() == frame) ready = true;
    }
    Routine Run() {
        co_await WaitUntil([this] {
            ++checks;
            if (onCheck) onCheck(*this);
            return ready;
        });
        log->push_back(World::Get().FrameCount());
        co_await WaitSeconds(0.3);
        log->push_back(World::Get().FrameCount());
    }
};

}  // namespace

TEST(Routine, WaitUntilResumesAtTheFirstRoutineStepAfterTheCurrentOneWhereItsConditionHolds) {
    using Opens = Gate::Opens;
    struct Row {
        const char* what;
        double step, scale;
        Opens opens;
        uint64_t frame;  // the Update or the click that opens it
        std::vector<uint64_t> frames;
        int checks;
    };
    const Row rows[] = {
        // Already true when it waits: still not at once, but at the next frame.
        {"true at once", 0.1, 1.0, Opens::FromStart, 0, {1, 4}, 1},
        // Frame 3's routine step comes before its Updates: the condition is seen true at frame 4.
        {"opened by an Update", 0.1, 1.0, Opens::InUpdate, 3, {4, 7}, 4},
        // Input comes before the routine step: a click in frame 3 resumes it in frame 3.
        {"opened by a click", 0.1, 1.0, Opens::OnClick, 3, {3, 6}, 3},
        // It counts frames, not time: stopped time does not hold it (the 0.3 s after it never comes).
        {"time stopped", 0.1, 0.0, Opens::InUpdate, 3, {4}, 4},
        // The wait after it counts from its own start: 0.25 + 0.25 reaches 0.3 two frames on.
        {"long frames", 0.25, 1.0, Opens::InUpdate, 2, {3, 5}, 3},
    };
    for (const Row& r : rows) {
        World world;
        std::vector<uint64_t> log;
        GameObject* o = world.CreateObject("o");
        auto* gate = o->AddComponent<Gate>();
        gate->log = &log;
        gate->opens = r.opens;
        gate->frame = r.frame;
        gate->ready = r.opens == Opens::FromStart;
        world.SetTimeScale(r.scale);
        gate->StartRoutine(gate->Run());
        EXPECT_EQ(gate->checks, 0) << r.what;  // never asked at the co_await itself
        for (uint64_t frame = 1; frame <= 12; ++frame) {
            if (r.opens == Opens::OnClick && frame == r.frame) {
                world.PointerDown(o->WorldPosition());
                world.PointerUp(o->WorldPosition());
            }
            world.Step(r.step);
        }
        EXPECT_EQ(log, r.frames) << r.what;
        EXPECT_EQ(gate->checks, r.checks) << r.what;  // once per frame until it held, then never again
    }
}

TEST(Routine, AWaitUntilEndsWithItsObjectAndSurvivesAConditionThatEndsIt) {
    struct Row {
        const char* what;
        std::function<void(Gate&)> onCheck;
        std::vector<uint64_t> frames;
        const char* logged;
    };
    const Row rows[] = {
        {"stops its own routine", [](Gate& g) { g.StopAllRoutines(); }, {}, nullptr},
        {"hides its own object", [](Gate& g) { g.Object().SetActive(false); }, {}, nullptr},
        // Destruction waits for the frame's end: it resumes once more, then ends with its object.
        {"destroys its own object", [](Gate& g) { World::Get().Destroy(&g.Object()); }, {1}, nullptr},
        {"throws", [](Gate&) { throw std::runtime_error("no path to the door"); }, {},
         "Room/Gate: a routine's wait condition failed: no path to the door"},
    };
    for (const Row& r : rows) {
        World world;
        LogCapture capture;
        std::vector<uint64_t> log;
        GameObject* o = world.CreateObject("Gate", world.CreateObject("Room"));
        auto* gate = o->AddComponent<Gate>();
        gate->log = &log;
        gate->ready = true;  // the condition holds, yet what it did first ends the routine
        gate->onCheck = r.onCheck;
        gate->StartRoutine(gate->Run());
        for (int i = 0; i < 6; ++i) world.Step(0.1);
        EXPECT_EQ(log, r.frames) << r.what;
        EXPECT_EQ(world.RoutineCount(), 0u) << r.what;
        if (r.logged) {
            EXPECT_TRUE(capture.Contains(r.logged)) << r.what;
        }
        if (world.FindPath("Room/Gate")) {
            EXPECT_EQ(gate->checks, 1) << r.what;
        }
    }

    // A routine whose object is hidden while it waits is not asked again and never resumes.
    World world;
    std::vector<uint64_t> log;
    GameObject* room = world.CreateObject("Room");
    auto* gate = world.CreateObject("Gate", room)->AddComponent<Gate>();
    gate->log = &log;
    gate->StartRoutine(gate->Run());
    world.Step(0.1);
    world.Step(0.1);
    room->SetActive(false);
    gate->ready = true;
    room->SetActive(true);
    for (int i = 0; i < 4; ++i) world.Step(0.1);
    EXPECT_EQ(gate->checks, 2);
    EXPECT_TRUE(log.empty());
}

namespace {

// Walks forever; its routine's frame holds a Footprint that writes to its owner as the frame unwinds.
class Walker : public ComponentOf<Walker> {
public:
    bool* alive = nullptr;                // false once this component is freed
    std::vector<std::string>* unwound = nullptr;
    bool restarts = false;                // the footprint starts the next walk as it unwinds
    int steps = 0;

    ~Walker() override { *alive = false; }

    struct Footprint {
        Walker& owner;
        bool* ownerAlive;
        std::vector<std::string>* unwound;
        ~Footprint() {
            unwound->push_back(*ownerAlive ? "whole" : "freed");
            ++owner.steps;  // freed memory if the owner went first
            if (owner.restarts) {
                owner.restarts = false;
                owner.StartRoutine(owner.Walk());
            }
        }
    };

    Routine Walk() {
        Footprint footprint{*this, alive, unwound};
        while (true) co_await NextFrame();
    }
};

}  // namespace

TEST(Routine, ARoutineEndsBeforeTheObjectItBelongsToHoweverItEnds) {
    struct Row {
        const char* what;
        bool survivor;
        std::function<void(World&, GameObject& walker)> end;  // null: the world is destroyed with it walking
        bool restarts;
        std::vector<std::string> unwound;  // each walk that unwound, by whether its owner still existed
        const char* logged;
    };
    const auto destroy = [](World& w, GameObject& o) { w.Destroy(&o); };
    const auto destroyParent = [](World& w, GameObject& o) { w.Destroy(o.Parent()); };
    const auto hideParent = [](World&, GameObject& o) { o.Parent()->SetActive(false); };
    const auto stop = [](World&, GameObject& o) { o.GetComponent<Walker>()->StopAllRoutines(); };
    const Row rows[] = {
        {"the world goes", false, nullptr, false, {"whole"}, nullptr},
        {"the world goes, with a survivor", true, nullptr, false, {"whole"}, nullptr},
        {"its object is destroyed", false, destroy, false, {"whole"}, nullptr},
        {"its parent is destroyed", false, destroyParent, false, {"whole"}, nullptr},
        {"its parent is hidden", false, hideParent, false, {"whole"}, nullptr},
        {"it is stopped", false, stop, false, {"whole"}, nullptr},
        // A walk that starts the next one as it unwinds: only a live, shown object takes it.
        {"the world goes, and it restarts", false, nullptr, true, {"whole"}, nullptr},
        {"its object is destroyed, and it restarts", false, destroy, true, {"whole"},
         "a routine was not started: 'Room/Walker' is being destroyed"},
        {"its parent is destroyed, and it restarts", false, destroyParent, true, {"whole"},
         "a routine was not started: 'Room/Walker' is being destroyed"},
        {"its parent is hidden, and it restarts", false, hideParent, true, {"whole"},
         "a routine was not started: 'Room/Walker' is hidden"},
        {"it is stopped, and it restarts", false, stop, true, {"whole", "whole"}, nullptr},
    };
    for (const Row& r : rows) {
        LogCapture capture;
        bool alive = true;
        std::vector<std::string> unwound;
        {
            World world;
            GameObject* room = world.CreateObject("Room");
            if (r.survivor) world.KeepAcrossLoads(room);
            GameObject* o = world.CreateObject("Walker", room);
            auto* walker = o->AddComponent<Walker>();
            walker->alive = &alive;
            walker->unwound = &unwound;
            walker->restarts = r.restarts;
            walker->StartRoutine(walker->Walk());
            world.Step(0.1);
            if (r.end) {
                r.end(world, *o);
                world.Step(0.1);
                world.Step(0.1);
            }
        }
        EXPECT_EQ(unwound, r.unwound) << r.what;
        if (r.logged) {
            EXPECT_TRUE(capture.Contains(r.logged)) << r.what;
        }
    }
}
