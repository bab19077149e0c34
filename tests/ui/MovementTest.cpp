#include "ui/Movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/World.h"
#include "ui/TouchGone.h"

using engine::Vec2;
using engine::World;

namespace {

constexpr double kStep = 0.01;  // a fixed step that makes seconds easy to read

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

}  // namespace

TEST(Movement, CompletionFollowsThePauseRules) {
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
        auto progress = [&] { return (o->LocalPosition().x - legFrom.x) / (to.x - legFrom.x); };
        double now = 0;
        m->MoveStart(from, to, [&] { fires.push_back({now, progress()}); });
        size_t next = 0;
        for (int frame = 1; frame <= 300; ++frame) {
            now = frame * kStep;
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
    std::function<void()> nextLeg = [&] {
        if (++leg < legs.size()) m->MoveStart(o->LocalPosition(), legs[leg], nextLeg);
    };
    m->MoveStart({-20, 0}, legs[0], nextLeg);
    EXPECT_EQ(o->LocalPosition(), (Vec2{-20, 0}));  // placed at the start at once
    for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(leg, 3u);
    EXPECT_EQ(o->LocalPosition(), (Vec2{0, 100}));
}

TEST(TouchGone, IgnoresTouchesInItsFirstSecondThenShowsTheNextPanel) {
    World world;
    engine::GameObject* page1 = world.CreateObject("Page1");
    engine::GameObject* page2 = world.CreateObject("Page2");
    page2->SetActive(false);
    auto* gone = page1->AddComponent<ui::TouchGone>();
    gone->next = page2->Id();
    auto tap = [&] {
        world.PointerDown(page1->WorldPosition());
        world.PointerUp(page1->WorldPosition());
        world.Step(0.1);
    };
    for (int i = 0; i < 5; ++i) tap();  // 0.5 s
    EXPECT_TRUE(page1->ActiveSelf());
    page1->SetActive(false);  // hidden before its second was up, then shown again
    page1->SetActive(true);
    for (int i = 0; i < 9; ++i) world.Step(0.1);
    tap();  // 0.9 s after it was shown again: still guarded
    EXPECT_TRUE(page1->ActiveSelf());
    world.Step(0.1);
    tap();
    EXPECT_FALSE(page1->ActiveSelf());
    EXPECT_TRUE(page2->ActiveSelf());
}
