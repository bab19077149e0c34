/*
 * Checks how a moving object behaves over simulated frames and, at the end, how a page guards
 * against early touches. The movement tests drive time only through World::Step, so an action or a
 * resumed routine can be tied to an exact time or frame. A move is started in one of two ways:
 * MoveStart takes an action to run at the end, while MoveTo is awaited by a routine, here
 * LegWalker, which records how each leg ended. The expected times rest on a move at speed 2, or at
 * the default speed, taking about 0.5 s.
 */
#include "ui/Movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "ui/TouchGone.h"

using engine::Vec2;
using engine::World;

namespace {

constexpr double kStep = 0.01;  // a fixed step that makes seconds easy to read

// A call made on the movement during a scenario. Events must be listed by time, since the loop
// applies them with an index that only goes forward.
struct Event {
    double at;
    enum Op { Pause, Play, DoneNow, MoveDone, Chain } op;
};

struct Fire {
    double at;
    float progress;  // share of the way from start to destination when the action ran
};

struct Scenario {
    const char* name;
    std::vector<Event> events;
    std::vector<Fire> fires;
    float finalProgress;  // where the object stands at 3 s
};

// Walks its legs with MoveTo, noting the frame and the result of each.
class LegWalker : public engine::ComponentOf<LegWalker> {
public:
    struct Leg {
        Vec2 dest;
        float speed;
    };
    std::vector<Leg> legs;
    std::vector<uint64_t> frames;
    std::vector<bool> results;

    // Reads legs by reference across its waits, so the list must be filled before the routine
    // starts and left alone while it runs. After a false result it ends without touching the
    // movement again, which may by then be destroyed.
    engine::Routine Walk(ui::Movement* m) {
        for (const Leg& leg : legs) {
            const bool arrived = co_await m->MoveTo(leg.dest, leg.speed);
            frames.push_back(World::Get().FrameCount());
            results.push_back(arrived);
            if (!arrived) co_return;
        }
    }
};

}  // namespace

TEST(Movement, CompletionFollowsThePauseRules) {
    // Times and shares follow from the 0.5 s of a plain move. Paused from 0.1 to 2.1, it ends 2 s
    // later, at 2.51. In the second pause row the object moves for 0.2 s and then from 0.4 to
    // 0.55, 0.35 s in all or 0.7 of the way, and the end still comes at 0.5 + 0.2 = 0.7 s. In the
    // last row the second move starts at 0.25 and has run 0.26 s, a share of 0.52, when the first
    // one's end cuts it off.
    const Scenario rows[] = {
        {"plain move at the default speed", {}, {{0.51, 1.0f}}, 1.0f},
        {"a pause in the first wait delays the end by its length",
         {{0.1, Event::Pause}, {2.1, Event::Play}}, {{2.51, 1.0f}}, 1.0f},
        {"a pause in the second wait does not delay the end, which leaves the object short",
         {{0.2, Event::Pause}, {0.4, Event::Play}, {0.55, Event::Pause}}, {{0.7, 0.7f}}, 0.7f},
        {"DoneNow runs the action at once and again at the end", {{0.2, Event::DoneNow}}, {{0.2, 0.4f}, {0.51, 1.0f}}, 1.0f},
        {"MoveDone stops where it is and no action runs", {{0.2, Event::MoveDone}}, {}, 0.4f},
        // The first move's routine ends the second move early and runs the second move's action;
        // the second routine then finds the move over.
        {"a move started during a move is ended by the earlier routine", {{0.25, Event::Chain}}, {{0.51, 0.52f}}, 0.52f},
    };
    for (const Scenario& row : rows) {
        World world;
        engine::GameObject* o = world.CreateObject("Walker");
        auto* m = o->AddComponent<ui::Movement>();
        std::vector<Fire> fires;
        const Vec2 from{0, 0}, to{100, 0};
        Vec2 legFrom = from;
        // Measured from the current leg's start, which the Chain event moves; the actions read now
        // and legFrom at the moment they run.
        auto progress = [&] { return (o->LocalPosition().x - legFrom.x) / (to.x - legFrom.x); };
        double now = 0;
        m->MoveStart(from, to, [&] { fires.push_back({now, progress()}); });
        size_t next = 0;
        for (int frame = 1; frame <= 300; ++frame) {
            now = frame * kStep;
            // The small margin catches an event whose time and frame * kStep differ in the last
            // bits. Events are applied before the frame's step.
            while (next < row.events.size() && row.events[next].at <= now + 1e-9) {
                switch (row.events[next].op) {
                    case Event::Pause: m->Pause(); break;
                    case Event::Play: m->Play(); break;
                    case Event::DoneNow: m->DoneNow(); break;
                    case Event::MoveDone: m->MoveDone(); break;
                    case Event::Chain:
                        legFrom = o->LocalPosition();
                        m->MoveStart(legFrom, to, [&] { fires.push_back({now, progress()}); });
                        break;
                }
                ++next;
            }
            world.Step(kStep);
        }
        ASSERT_EQ(fires.size(), row.fires.size()) << row.name;
        for (size_t i = 0; i < fires.size(); ++i) {
            EXPECT_NEAR(fires[i].at, row.fires[i].at, kStep * 2.5) << row.name << " (action " << i << ")";
            EXPECT_NEAR(fires[i].progress, row.fires[i].progress, 0.03) << row.name << " (action " << i << ")";
        }
        EXPECT_NEAR(progress(), row.finalProgress, 0.03) << row.name;
    }
}

TEST(Movement, ChainedMovesStartFromThePreviousAction) {
    World world;
    engine::GameObject* o = world.CreateObject("Walker");
    auto* m = o->AddComponent<ui::Movement>();
    std::vector<Vec2> legs = {{100, 0}, {100, 100}, {0, 100}};
    size_t leg = 0;
    // A std::function, because the action has to name itself to hand itself on. leg is raised
    // first, so the third action makes it 3 and starts nothing.
    std::function<void()> nextLeg = [&] {
        if (++leg < legs.size()) m->MoveStart(o->LocalPosition(), legs[leg], nextLeg);
    };
    m->MoveStart({-20, 0}, legs[0], nextLeg);
    EXPECT_EQ(o->LocalPosition(), (Vec2{-20, 0}));  // placed at the start at once
    for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(leg, 3u);
    EXPECT_EQ(o->LocalPosition(), (Vec2{0, 100}));
}

// Two walkers take the same legs, one chaining MoveStart actions, the other a routine awaiting
// MoveTo: the routine resumes on the frame of each action and the two stand at the same place on
// every frame, whatever the frame times and pauses.
TEST(Movement, AnAwaitedMoveEndsOnTheFrameOfMoveStartsAction) {
    struct Pause {
        int from, to;  // frames pausing both movements, [from, to)
    };
    struct Row {
        const char* name;
        std::vector<double> steps;  // frame times, repeated
        std::vector<LegWalker::Leg> legs;
        std::vector<Pause> pauses;
        bool routineElsewhere;  // the awaiting routine belongs to another object's component
    };
    const std::vector<LegWalker::Leg> threeLegs{{{100, 0}, 2.0f}, {{100, 100}, 3.0f}, {{-50, 40}, 0.7f}};
    const Row rows[] = {
        {"one move at a fixed step", {1.0 / 60}, {{{100, 0}, 2.0f}}, {}, false},
        {"three legs at a fixed step", {1.0 / 60}, threeLegs, {}, false},
        {"uneven frame times", {1.0 / 60, 1.0 / 25, 0.007, 1.0 / 90, 0.05}, threeLegs, {}, false},
        {"steps longer than a leg", {0.25}, threeLegs, {}, false},
        {"a leg of almost no length", {1.0 / 60}, {{{0, 1}, 402.9f}, {{0, 2}, 402.9f}}, {}, false},
        {"a pause in a first wait", {1.0 / 60}, threeLegs, {{10, 70}}, false},
        {"a pause over the end of a first wait", {1.0 / 60}, threeLegs, {{25, 40}, {60, 61}}, false},
        {"a pause in a last wait", {1.0 / 60}, {{{100, 0}, 2.0f}}, {{31, 33}}, false},
        {"awaited from another object", {1.0 / 60, 0.03}, threeLegs, {{45, 52}}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World world;
        engine::GameObject* chained = world.CreateObject("Chained");
        engine::GameObject* awaited = world.CreateObject("Awaited");
        engine::GameObject* director = row.routineElsewhere ? world.CreateObject("Director") : awaited;
        auto* a = chained->AddComponent<ui::Movement>();
        auto* b = awaited->AddComponent<ui::Movement>();
        auto* walker = director->AddComponent<LegWalker>();
        walker->legs = row.legs;
        world.Step(row.steps[0]);  // both movements have started

        std::vector<uint64_t> actions;
        size_t leg = 0;
        // The counterpart of LegWalker::Walk: it notes the frame first, then starts the next leg
        // from where the object stands.
        std::function<void()> next = [&] {
            actions.push_back(world.FrameCount());
            if (++leg < row.legs.size()) a->MoveStart(chained->LocalPosition(), row.legs[leg].dest, next, row.legs[leg].speed);
        };
        a->MoveStart(chained->LocalPosition(), row.legs[0].dest, next, row.legs[0].speed);
        walker->StartRoutine(walker->Walk(b));
        for (int frame = 1; frame <= 400; ++frame) {
            // Both movements are paused and resumed before the same step, so a range such as {60,
            // 61} holds back just one frame.
            for (const Pause& p : row.pauses) {
                if (frame == p.from) a->Pause(), b->Pause();
                if (frame == p.to) a->Play(), b->Play();
            }
            world.Step(row.steps[static_cast<size_t>(frame) % row.steps.size()]);
            // Compared on every frame, so a failure names the first frame on which the two part.
            ASSERT_EQ(awaited->LocalPosition(), chained->LocalPosition()) << "frame " << frame;
            ASSERT_EQ(b->isStarted, a->isStarted) << "frame " << frame;
        }
        ASSERT_EQ(actions.size(), row.legs.size());
        EXPECT_EQ(walker->frames, actions);
        EXPECT_EQ(walker->results, std::vector<bool>(row.legs.size(), true));
    }
}

// What stops a move early resumes the awaiting routine with false, once, and leaves the object
// where it stands; the routine's own end leaves the move running.
TEST(Movement, AnAwaitedMoveThatCannotEndResumesItsRoutineWithFalse) {
    // Ways to interrupt the move or the routine that waits for it; None is the control that runs
    // to its end.
    enum class Cut { HideMover, DestroyMover, MoveDone, MoveStart, MoveTo, HideRoutine, None };
    struct Row {
        const char* name;
        Cut cut;
        bool resumes;   // the routine resumes (with false) after the cut
        bool keepsGoing;  // the object still reaches its destination
    };
    const Row rows[] = {
        {"the moving object hidden", Cut::HideMover, true, false},
        {"the moving object destroyed", Cut::DestroyMover, true, false},
        {"MoveDone", Cut::MoveDone, true, false},
        {"replaced by MoveStart", Cut::MoveStart, true, true},
        {"replaced by another MoveTo", Cut::MoveTo, true, true},
        {"the awaiting routine hidden", Cut::HideRoutine, false, true},
        {"nothing", Cut::None, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World world;
        engine::GameObject* mover = world.CreateObject("Mover");
        engine::GameObject* director = world.CreateObject("Director");
        auto* m = mover->AddComponent<ui::Movement>();
        auto* walker = director->AddComponent<LegWalker>();
        walker->legs = {{{100, 0}, 2.0f}};
        world.Step(kStep);
        walker->StartRoutine(walker->Walk(m));
        for (int i = 0; i < 20; ++i) world.Step(kStep);  // 0.2 s of a 0.5 s move
        // About (40, 0), since 0.2 s of 0.5 s is 0.4 of the way. A stopped object must still stand
        // here at the end.
        const Vec2 at = mover->LocalPosition();
        ASSERT_GT(at.x, 0);
        switch (row.cut) {
            case Cut::HideMover: mover->SetActive(false); break;
            case Cut::DestroyMover: world.Destroy(mover); break;
            case Cut::MoveDone: m->MoveDone(); break;
            case Cut::MoveStart: m->MoveStart(at, {100, 0}); break;
            // Nobody awaits this second move, yet the object is expected to reach its destination:
            // calling MoveTo is enough to start it.
            case Cut::MoveTo: (void)m->MoveTo({100, 0}); break;
            case Cut::HideRoutine: director->SetActive(false); break;
            case Cut::None: break;
        }
        world.Step(kStep);  // a destroyed object goes at the end of this frame
        world.Step(kStep);
        // Only about 0.22 s have passed, so the move cannot have ended by itself and any result
        // here comes from the cut.
        if (row.resumes) {
            EXPECT_EQ(walker->results, std::vector<bool>{false});
        } else {
            EXPECT_TRUE(walker->results.empty());
        }
        // One more second completes a move restarted at the cut, and would show a routine that is
        // resumed a second time.
        for (int i = 0; i < 100; ++i) world.Step(kStep);
        EXPECT_LE(walker->results.size(), 1u);
        if (row.cut == Cut::None) {
            EXPECT_EQ(walker->results, std::vector<bool>{true});
        }
        // The destroyed object is gone, so its pointer must not be read below.
        if (row.cut == Cut::DestroyMover) continue;
        const Vec2 expected = row.keepsGoing ? Vec2{100, 0} : at;
        EXPECT_EQ(mover->LocalPosition(), expected);
    }
}

TEST(Movement, AMoveToOnAHiddenObjectResumesAtOnceWithFalse) {
    World world;
    engine::GameObject* mover = world.CreateObject("Mover");
    engine::GameObject* director = world.CreateObject("Director");
    auto* m = mover->AddComponent<ui::Movement>();
    auto* walker = director->AddComponent<LegWalker>();
    walker->legs = {{{100, 0}, 2.0f}};
    world.Step(kStep);
    mover->SetActive(false);
    walker->StartRoutine(walker->Walk(m));
    // No step lies between starting the routine and this check: StartRoutine runs it up to the
    // wait, and the wait is refused within the same call.
    EXPECT_EQ(walker->results, std::vector<bool>{false});
    EXPECT_EQ(walker->frames, std::vector<uint64_t>{world.FrameCount()});
}

TEST(TouchGone, IgnoresTouchesInItsFirstSecondThenShowsTheNextPanel) {
    World world;
    engine::GameObject* page1 = world.CreateObject("Page1");
    engine::GameObject* page2 = world.CreateObject("Page2");
    page2->SetActive(false);
    auto* gone = page1->AddComponent<ui::TouchGone>();
    gone->next = page2->Id();
    // A tap is tried before its own 0.1 s passes, so the first five fall at 0 to 0.4 s.
    auto tap = [&] {
        world.PointerDown(page1->WorldPosition());
        world.PointerUp(page1->WorldPosition());
        world.Step(0.1);
    };
    for (int i = 0; i < 5; ++i) tap();  // 0.5 s
    EXPECT_TRUE(page1->ActiveSelf());
    // Showing the page again restarts the guard. Had the time gone on counting, the tap after nine
    // more steps would come at 1.4 s and close the page.
    page1->SetActive(false);  // hidden before its second was up, then shown again
    page1->SetActive(true);
    for (int i = 0; i < 9; ++i) world.Step(0.1);
    tap();  // 0.9 s after it was shown again: still guarded
    EXPECT_TRUE(page1->ActiveSelf());
    world.Step(0.1);
    // Now 1.1 s after the page was shown again: 0.9 s, the refused tap's own step and one more.
    tap();
    EXPECT_FALSE(page1->ActiveSelf());
    EXPECT_TRUE(page2->ActiveSelf());
}
