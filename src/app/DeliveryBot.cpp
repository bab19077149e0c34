/*
 * Loads parcels by pressing the button of the truck shown on the lowest one, and checks how the
 * board answers. The board's clearCnt ties it together: loaded parcels stay in the column as
 * hidden children, so the child at that index is the lowest one left. Act presses and tests the
 * outcome at once, while Check tests the whole belt and compares the lowest parcel's position with
 * the one kept from its previous call.
 */
#include "app/DeliveryBot.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "parttime/DeliveryBoard.h"
#include "ui/Movement.h"

namespace app {

using engine::GameObject;

DeliveryBot::DeliveryBot(engine::World& w, ScriptDriver& f, double s, uint64_t seed)
    : JobGameBot(w, f, s, seed, game::Parttime::Delivery, kDefaultSkill) {}

parttime::DeliveryBoard* DeliveryBot::Board() const {
    GameObject* o = Find("Delivery/Board");
    return o ? o->GetComponent<parttime::DeliveryBoard>() : nullptr;
}

// Forgets the parcel of the previous game, so the first check does not measure movement from its
// position.
void DeliveryBot::Begin() {
    lastLowest = {};
    lastLowestY = 0;
}

std::optional<parttime::JobGameResult> DeliveryBot::Result() const {
    const parttime::DeliveryBoard* b = Board();
    return b ? b->result : std::nullopt;
}

int DeliveryBot::Level() const {
    const parttime::DeliveryBoard* b = Board();
    return b ? b->level : 0;
}

parttime::JobGameResult DeliveryBot::Expected(bool won) const {
    // A win has one fixed result, while a loss depends on the level, which is read from the board
    // at the time of the call.
    if (won) return {game::Parttime::Delivery, true, 3, 40};
    return parttime::DeliveryBoard::FailResult(Level());
}

bool DeliveryBot::InPlay() const {
    const parttime::DeliveryBoard* b = Board();
    return b && !b->boxes.empty() && !b->isPause && !b->result;
}

// The text changes when a parcel is loaded or the lowest one slides, so two equal texts show that
// the belt stood still.
std::string DeliveryBot::Frozen() const {
    const parttime::DeliveryBoard* b = Board();
    GameObject* column = Find("Delivery/Board/Box");
    if (!b || !column) return "";
    std::string s = "loaded " + std::to_string(b->clearCnt) + " of " + std::to_string(b->needClear);
    if (GameObject* lowest = column->Child(b->clearCnt)) s += ", lowest at " + std::to_string(lowest->LocalPosition().y);
    return s;
}

void DeliveryBot::Act() {
    parttime::DeliveryBoard* b = Board();
    if (!b || b->boxes.empty()) return;
    GameObject* column = Find("Delivery/Board/Box");
    GameObject* lowest = column ? column->Child(b->clearCnt) : nullptr;
    if (!lowest) return;
    // It reads the truck off the parcel's picture, as a player does.
    auto* picture = lowest->GetComponent<engine::Image>();
    if (!picture || picture->Sprite().empty()) return;
    // The last character of the picture's name is the truck's digit: a name ending in 2 means
    // truck 2.
    const int rightTruck = picture->Sprite().back() - '0';
    int truck = rightTruck;
    // If Chance is even over 0 to 1, a skill of 0.5 gives a limit of 0.97, or about 3 wrong taps
    // in 100; a skill of 1 gives none.
    const bool wrong = Chance() > 0.94 + 0.06 * skill;
    // Turns 1 into 2, 2 into 3 and 3 into 1, so the result is always another truck.
    if (wrong) truck = truck % 3 + 1;
    GameObject* button = Find("Delivery/Board/Btns/Btn" + std::to_string(truck));
    auto* press = button ? button->GetComponent<engine::Button>() : nullptr;
    if (!press || !press->Interactable()) return;
    const int before = b->clearCnt;
    if (!Tap(button)) {
        Fail("the truck button " + std::to_string(truck) + " cannot be pressed");
        return;
    }
    // The press or its frame may have ended the game, and the checks below hold only for a running
    // one.
    if (b->result) return;
    if (wrong) {
        ++wrongTaps;
        GameObject* block = Find("Delivery/Board/Block");
        if (b->clearCnt != before) Fail("a wrong truck loaded the parcel");
        if (!block || !block->ActiveInHierarchy()) Fail("a wrong tap does not block the buttons");
        // A tap on the right truck during the block does nothing.
        GameObject* right = Find("Delivery/Board/Btns/Btn" + std::to_string(rightTruck));
        if (right) {
            // Sent straight to the world so that the press is made even with the block in front of
            // the button.
            world.PointerDown(right->WorldRect().Center());
            world.PointerUp(right->WorldRect().Center());
            Frames(step);
            if (b->clearCnt != before && !b->result) Fail("a button worked during the block");
        }
    } else if (b->clearCnt != before + 1 && !b->result) {
        Fail("the right truck did not load the lowest parcel");
    }
}

void DeliveryBot::Check() {
    parttime::DeliveryBoard* b = Board();
    GameObject* column = Find("Delivery/Board/Box");
    if (!b || !column) return;
    if (b->result) {
        if (!b->result->success) {
            GameObject* lowest = column->Child(b->clearCnt);
            // Heights fall as parcels slide, so a loss is right only when the lowest one is at or
            // below the bottom line.
            if (!lowest || lowest->LocalPosition().y > parttime::DeliveryBoard::kBottom)
                Fail("the game was lost with no parcel at the bottom");
        }
        return;
    }
    // With 10 needed and 4 loaded, 6 must still be queued.
    if (static_cast<int>(b->boxes.size()) != b->needClear - b->clearCnt)
        Fail(std::to_string(b->boxes.size()) + " parcels queued, " + std::to_string(b->needClear - b->clearCnt) + " on the belt");
    if (column->ChildCount() != b->needClear) Fail("the belt holds " + std::to_string(column->ChildCount()) + " parcels of " + std::to_string(b->needClear));
    const float v = parttime::DeliveryBoard::SpeedOf(b->level);
    GameObject* prev = nullptr;
    for (int i = 0; i < column->ChildCount(); ++i) {
        GameObject* p = column->Child(i);
        // Exactly the parcels before clearCnt must be hidden.
        if (p->ActiveSelf() != (i >= b->clearCnt)) Fail("parcel " + std::to_string(i) + " is " + (p->ActiveSelf() ? "shown after loading" : "hidden before loading"));
        if (i < b->clearCnt) continue;
        if (i == b->clearCnt) {
            auto* picture = p->GetComponent<engine::Image>();
            if (picture && picture->Sprite().back() - '0' != b->boxes.front()) Fail("the lowest parcel is not for the truck queued first");
        }
        // Allows half a unit of rounding, and skips the pair once its lower parcel has reached the
        // bottom line.
        if (prev && std::fabs(p->LocalPosition().y - prev->LocalPosition().y - parttime::DeliveryBoard::kSpacing) > 0.5f &&
            prev->LocalPosition().y > parttime::DeliveryBoard::kBottom)
            Fail("parcels " + std::to_string(i - 1) + " and " + std::to_string(i) + " are not 180 apart");
        prev = p;
    }
    // The lowest parcel slides at its level's speed while the game runs.
    GameObject* lowest = column->Child(b->clearCnt);
    // Movement is measured only on the same parcel as last time; after a loading, another one is
    // lowest and its position is just noted.
    if (lowest && lowest->Id() == lastLowest && !b->isPause) {
        auto* m = lowest->GetComponent<ui::Movement>();
        const float moved = lastLowestY - lowest->LocalPosition().y;
        const float want = v * static_cast<float>(step);
        // The allowance is 5% plus 0.01: for an expected 4 units, up to 0.21 off passes. One step
        // is expected, so Check must run once per frame.
        if (m && m->isStarted && lowest->LocalPosition().y > parttime::DeliveryBoard::kBottom && std::fabs(moved - want) > 0.05f * want + 0.01f)
            Fail("the lowest parcel moved " + std::to_string(moved) + " in a frame at level " + std::to_string(b->level + 1) +
                 ", not " + std::to_string(want));
    }
    // Noted during a pause as well, so the first frame after it is measured from where the parcel
    // stood.
    lastLowest = lowest ? lowest->Id() : engine::ObjectId{};
    lastLowestY = lowest ? lowest->LocalPosition().y : 0;
}

}  // namespace app
