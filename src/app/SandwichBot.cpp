/*
 * Plays the sandwich game through the pointer alone and checks the board as it goes. Act first
 * presses on the paper and then, on later calls, slides the held finger towards the lane that
 * Target picks from the falling ingredients, or towards a lane chosen by mistake. Check compares
 * the board's counters with the objects on the paper and lets go once there is a result. The
 * finger's position and the holding flag are shared by Act, Check and LetGo, so a press is
 * released where the finger last was.
 */
#include "app/SandwichBot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "parttime/SandwichBoard.h"
#include "ui/Movement.h"

namespace app {

using engine::GameObject;

namespace {

constexpr float kFingerSpeed = 4000;  // screen pixels per second the finger slides

}  // namespace

SandwichBot::SandwichBot(engine::World& w, ScriptDriver& f, double s, uint64_t seed)
    : JobGameBot(w, f, s, seed, game::Parttime::Sandwich, kDefaultSkill) {}

parttime::SandwichBoard* SandwichBot::Board() const {
    GameObject* o = Find("Sandwich/Board");
    return o ? o->GetComponent<parttime::SandwichBoard>() : nullptr;
}

void SandwichBot::Begin() {
    holding = false;
    misjudged.reset();
    lastLevel = 0;
    levelSince = 0;
}

// Does nothing unless the paper is held, so it can be called at any moment. The flag is cleared
// before the frame runs, which keeps a second release from being sent.
void SandwichBot::LetGo() {
    if (!holding) return;
    world.PointerUp({fingerX, fingerY});
    holding = false;
    Frames(step);
}

std::optional<parttime::JobGameResult> SandwichBot::Result() const {
    const parttime::SandwichBoard* b = Board();
    return b ? b->result : std::nullopt;
}

int SandwichBot::Level() const {
    const parttime::SandwichBoard* b = Board();
    return b ? b->level : 0;
}

// A win has one fixed result, while a loss depends on the level reached. Level() gives 0 once the
// board is gone, so a loss has to be asked for while the board is still there.
parttime::JobGameResult SandwichBot::Expected(bool won) const {
    if (won) return {game::Parttime::Sandwich, true, 3, 40};
    return parttime::SandwichBoard::FailResult(Level());
}

bool SandwichBot::InPlay() const {
    const parttime::SandwichBoard* b = Board();
    return b && !b->isNew && !b->levelClear && !b->isPause && !b->result;
}

// A one-line snapshot: the time left, the stack count, then each active moving ingredient with its
// height, such as "time 12, stack 2" followed by name@310. Heights are cut to whole units, so a
// smaller movement may not show. Ingredients at -990 or lower are left out.
std::string SandwichBot::Frozen() const {
    const parttime::SandwichBoard* b = Board();
    GameObject* ing = Find("Sandwich/Board/Ingredient");
    if (!b || !ing) return "";
    std::string s = "time " + std::to_string(b->timeLeft) + ", stack " + std::to_string(b->stackN);
    for (int i = 0; i < ing->ChildCount(); ++i) {
        GameObject* c = ing->Child(i);
        auto* m = c->GetComponent<ui::Movement>();
        if (c->ActiveSelf() && m && c->LocalPosition().y > -990) s += " " + c->Name() + "@" + std::to_string(static_cast<int>(c->LocalPosition().y));
    }
    return s;
}

// Gives nothing when the board is missing or the recipe is complete, since stackN is also the
// index of the next letter wanted and must stay inside the recipe.
std::optional<float> SandwichBot::Target() const {
    const parttime::SandwichBoard* b = Board();
    GameObject* ing = Find("Sandwich/Board/Ingredient");
    GameObject* bowl = Find("Sandwich/Board/Play");
    if (!b || !ing || !bowl || b->Recipe().empty() || static_cast<size_t>(b->stackN) >= b->Recipe().size()) return std::nullopt;
    const char wanted = b->Recipe()[static_cast<size_t>(b->stackN)];
    // The drop number of the last ingredient caught, or -1 when there is none, so that at the
    // start any number from 0 up counts as later.
    const int after = b->prevIng ? parttime::SandwichBoard::DropNumber(*b->prevIng) : -1;
    // The height at which what falls meets the top of the stack.
    float catchY = bowl->WorldPosition().y;
    if (GameObject* top = bowl->LastChild()) catchY = std::max(catchY, top->WorldPosition().y);
    // For each lane: when its next wanted and its next wrong ingredient reach the stack's top.
    const float mid = world.ScreenSize().x / 2;
    // Stands for a lane with nothing on its way. It is larger than any height on the screen, so
    // such a lane loses as a good one and wins as one free of wrong ingredients.
    constexpr float kNever = 1e9f;
    std::array<float, parttime::SandwichBoard::kLanes> good{}, bad{};
    good.fill(kNever);
    bad.fill(kNever);
    for (int i = 0; i < ing->ChildCount(); ++i) {
        GameObject* c = ing->Child(i);
        auto* m = c->GetComponent<ui::Movement>();
        if (!c->ActiveSelf() || !m || !m->isStarted) continue;
        const engine::Vec2 p = c->WorldPosition();
        if (p.y < catchY - 80) continue;  // gone past the top of the stack
        size_t lane = 0;
        // Lanes are offsets from the middle of the screen; the ingredient belongs to the one
        // nearest to its x.
        for (size_t l = 1; l < b->dropPos.size(); ++l)
            if (std::fabs(mid + b->dropPos[l] - p.x) < std::fabs(mid + b->dropPos[lane] - p.x)) lane = l;
        // The right letter is not enough: an ingredient numbered no later than the last one caught
        // is filed with the wrong ones. Each slot keeps the lowest height, which is the ingredient
        // that arrives first.
        const bool catchable = parttime::SandwichBoard::DropNumber(c->Name()) > after;
        float& slot = catchable && c->Name()[0] == wanted ? good[lane] : bad[lane];
        slot = std::min(slot, p.y);
    }
    // The lane whose wanted ingredient comes first with nothing wrong before it; else the lane
    // whose next wrong one comes last, staying put when that is this one.
    std::optional<size_t> best;
    // With a wanted ingredient at 500 and a wrong one at 300 in the same lane, the wrong one lands
    // first and the lane is passed over. An empty lane fails too, as both its heights are equal.
    for (size_t l = 0; l < good.size(); ++l)
        if (good[l] < bad[l] && (!best || good[l] < good[*best])) best = l;
    if (!best) {
        const float at = bowl->WorldPosition().x;
        size_t here = 0;
        for (size_t l = 1; l < b->dropPos.size(); ++l)
            if (std::fabs(mid + b->dropPos[l] - at) < std::fabs(mid + b->dropPos[here] - at)) here = l;
        best = here;
        // The margin of 1 stops the paper from changing lanes over a tie or a tiny difference.
        for (size_t l = 0; l < bad.size(); ++l)
            if (bad[l] > bad[*best] + 1) best = l;
    }
    return mid + b->dropPos[*best];
}

void SandwichBot::Act() {
    GameObject* bowl = Find("Sandwich/Board/Play");
    parttime::SandwichBoard* b = Board();
    if (!bowl || !b) return;
    if (!holding) {
        // Take the paper: press on it and slide a little, which makes the press a drag.
        const engine::Vec2 at = bowl->WorldRect().Center();
        // Something may be covering the paper; nothing is pressed then, and the next call tries
        // again.
        if (!world.TouchReaches(*bowl, at)) return;
        world.PointerDown(at);
        Frames(step);
        fingerX = at.x + 20;
        fingerY = at.y;
        world.PointerMove({fingerX, fingerY});
        holding = true;
        return;
    }
    std::optional<float> target = Target();
    // Now and then it misjudges and heads for another lane for a moment.
    if (time >= misjudgedUntil) {
        misjudged.reset();
        // At the default skill of 0.6 the first threshold is 0.64; at skill 1 it is 1. A mistake
        // lasts 0.4 on the bot's clock, and until then no new one is drawn.
        if (Chance() > skill * 0.9 + 0.1 && Chance() < 0.25) {
            const float lanes[] = {-394, -142, 134, 403};
            misjudged = world.ScreenSize().x / 2 + lanes[static_cast<size_t>(Chance() * 3.999)];
            misjudgedUntil = time + 0.4;
        }
    }
    if (misjudged) target = misjudged;
    if (!target) return;
    // The reach of one call grows with the thinking time and the skill: at skill 0.6 and a Think()
    // of 0.1 it is 4000 * 0.1 * 1.1 = 440 pixels. A farther target is approached over several
    // calls.
    const float maxMove = kFingerSpeed * static_cast<float>(Think()) * static_cast<float>(0.5 + skill);
    const float dx = std::clamp(*target - fingerX, -maxMove, maxMove);
    // One pixel is kept free at either edge, so the finger stays on the screen.
    fingerX = std::clamp(fingerX + dx, 1.0f, world.ScreenSize().x - 1);
    world.PointerMove({fingerX, fingerY});
}

void SandwichBot::Check() {
    parttime::SandwichBoard* b = Board();
    GameObject* bowl = Find("Sandwich/Board/Play");
    if (!b || !bowl) return;
    if (b->result) {
        if (holding) {
            world.PointerUp({fingerX, fingerY});
            holding = false;
        }
        return;
    }
    if (b->level < 0 || b->level > b->maxLevel) Fail("level " + std::to_string(b->level) + " out of range");
    if (b->timeLeft < 0 || b->timeLeft > b->timeout) Fail("time left " + std::to_string(b->timeLeft));
    // Levels may only rise one at a time, so 0 to 2 is a failure. The new level's start is noted
    // for the check of its duration below.
    if (b->level != lastLevel) {
        if (b->level != lastLevel + 1) Fail("the level went from " + std::to_string(lastLevel) + " to " + std::to_string(b->level));
        lastLevel = b->level;
        levelSince = time;
    }
    if (time - levelSince > b->timeout + 10) Fail("level " + std::to_string(b->level + 1) + " outlasts its clock");
    // The stack is the recipe's first layers, and only its top (or the empty paper) catches.
    const std::string& recipe = b->Recipe();
    std::string stacked;
    int catchers = 0;
    for (int i = 0; i < bowl->ChildCount(); ++i) {
        GameObject* c = bowl->Child(i);
        // A layer on its way out can still be among the children and must not be counted.
        if (c->IsDestroying()) continue;
        if (c->Tag() == "stack") ++catchers;
        // The paper itself, named Bg, may catch but is no layer. The other children add their
        // first letter, in child order, to be held against the recipe's letters.
        if (c->Name() != "Bg") stacked += c->Name()[0];
    }
    if (!b->levelClear && stacked.size() != static_cast<size_t>(b->stackN))
        Fail("the stack holds " + std::to_string(stacked.size()) + " layers, the board counts " + std::to_string(b->stackN));
    // A stack longer than the recipe fails here as well, because the compared part of the recipe
    // is then shorter than the stack.
    if (recipe.compare(0, stacked.size(), stacked) != 0 && !b->levelClear)
        Fail("the stack " + stacked + " is not the start of the recipe " + recipe);
    if (catchers > 1) Fail(std::to_string(catchers) + " layers catch at once");
    if (InPlay() && catchers != 1) Fail("nothing catches during play");
    if (b->levelClear && catchers != 0) Fail("the stack catches while the level's banner shows");
    // The clock's text says the time left.
    if (GameObject* t = Find("Sandwich/Board/Time"); t && !b->isNew)
        if (auto* text = t->GetComponent<engine::Text>()) {
            // Seconds are padded to two digits: 9 gives "00:09" and 10 gives "00:10".
            const std::string want = (b->timeLeft <= 9 ? "00:0" : "00:") + std::to_string(b->timeLeft);
            if (text->GetText() != want && !b->levelClear) Fail("the clock shows " + text->GetText() + " with " + want + " left");
        }
}

}  // namespace app
