// The pointing hand of every tutorial page of every shipped scene leaves the screen's labels readable:
// shown over the button its page asks for, as the game shows it, the hand covers no label of the
// screen beneath but the pointed-at button's own. A hand over a neighbour's name reads as pointing
// at the neighbour.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShippedGameTest.h"
#include "cafe/GameState.h"
#include "cafe/TutorialSpot.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace {

class TutorialHandTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        cafe::GameState::SkipCafeHelp();
    }
};

constexpr const char* kHand = "img/ui/hand";

// The tutorial page a hand belongs to: its highest ancestor that was hidden before the page showed.
engine::GameObject* PageOf(engine::GameObject& hand, const std::vector<engine::ObjectId>& shown) {
    return shown.empty() ? hand.Parent() : shown.front().Get();
}

// The labels of the screen the hand lies over, each with its path, when it covers any.
std::vector<std::string> Covered(engine::World& world, engine::GameObject& hand, engine::GameObject* page,
                                 engine::GameObject* pointedAt) {
    std::vector<std::string> out;
    const engine::Rect h = hand.WorldRect();
    // A couple of pixels of touch are the hand's outline meeting a plate's; no word is under them.
    const engine::Rect inner{h.x + 3, h.y + 3, h.w - 6, h.h - 6};
    for (engine::Text* label : world.FindAll<engine::Text>(false)) {
        engine::GameObject& o = label->Object();
        if (label->GetText().empty() || !o.ActiveInHierarchy()) continue;
        if (page && (page == &o || page->IsAncestorOf(o))) continue;
        if (pointedAt && (pointedAt == &o || pointedAt->IsAncestorOf(o))) continue;
        if (inner.Overlaps(o.WorldRect())) out.push_back("'" + o.Path() + "' \"" + label->GetText() + "\"");
    }
    return out;
}

TEST_F(TutorialHandTest, NoTutorialHandCoversAnotherLabel) {
    int hands = 0;
    ForEachScene([&](const std::string&, engine::World& world) {
        std::vector<engine::ObjectId> found;
        for (engine::Image* image : world.FindAll<engine::Image>(true))
            if (image->Sprite() == kHand) found.push_back(image->Object().Id());
        for (engine::ObjectId id : found) {
            engine::GameObject* hand = id.Get();
            if (!hand) continue;
            ++hands;
            // The button a spot points at is on the screen when its page asks for it, so it is shown
            // first; the page then lies over it.
            engine::GameObject* pointedAt = nullptr;
            for (engine::GameObject* o = hand; o && !pointedAt; o = o->Parent())
                if (auto* spot = o->GetComponent<cafe::TutorialSpot>()) pointedAt = world.FindPath(spot->target);
            const std::vector<engine::ObjectId> shown = pointedAt ? ShowWithAncestors(pointedAt) : std::vector<engine::ObjectId>{};
            const std::vector<engine::ObjectId> page = ShowWithAncestors(hand);
            world.Step(1.0 / 60);
            if ((hand = id.Get())) {
                for (const std::string& label : Covered(world, *hand, PageOf(*hand, page), pointedAt))
                    ADD_FAILURE() << "the hand '" << hand->Path() << "' covers " << label;
            }
            Hide(page);
            Hide(shown);
        }
    });
    // The cafe, the lake and the villa each point with a hand; none found means the pages did not build.
    EXPECT_GE(hands, 6);
}

}  // namespace
