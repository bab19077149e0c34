/*
 * Serves the chosen menus one by one through a tapping game. AddMenu queues the filled slots and
 * starts the round; StartGame takes the front of the queue and lets SmileGo send smiles, while
 * ClickSmile counts the hits in oneDone. A full gauge leads through ServeAfter to Serve, which
 * puts the menu on the table and calls StartGame again. An empty queue leads to SuccessGame, which
 * starts the talk in TreeBubble and hides the game.
 */
#include "tree/TreeGame.h"

#include <algorithm>
#include <string>

#include "content/PathBuilder.h"
#include "engine/Button.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "tree/TreeBubble.h"
#include "ui/Movement.h"
#include "ui/SceneField.h"

namespace tree {

using engine::GameObject;

namespace {

void SetInteractable(engine::ObjectId id, bool on) {
    if (GameObject* o = id.Get())
        if (auto* b = o->GetComponent<engine::Button>()) b->SetInteractable(on);
}

}  // namespace

void TreeGame::Configure(const engine::ComponentData& data) {
    if (data.Has("stuffs")) stuffs = engine::Atlas(data.String("stuffs", stuffs.Folder()));
    treeBubble = ui::RefField<TreeBubble>(data, "treeBubble", "../Bubble");
    middle = ui::IdField(data, "middle", "Middle");
}

void TreeGame::FindChildren() {
    auto id = [](GameObject* o) { return o ? o->Id() : engine::ObjectId{}; };
    GameObject* parent = Object().Parent();
    table = id(parent ? parent->Find("Table") : nullptr);
    menu = id(Object().Find("Menu"));
    info = id(Object().Find("Info"));
    smiles = id(Object().Find("Smiles"));
    gauge = id(Object().Find("Gauge"));
    clickSmile = id(Object().Find("ClickSmile"));
    btnBasket = id(parent ? parent->Find("BtnBasket") : nullptr);
}

// Slots are queued in order with their index, which Serve later uses as the child number under
// "Table". With no slot filled after a Close, isReady stays false and no game starts.
void TreeGame::AddMenu(const std::array<std::optional<game::MenuInfo>, 6>& slots) {
    validMenu.clear();
    for (int t = 0; t < 6; ++t)
        if (slots[t] && slots[t]->meta) {
            isReady = true;
            validMenu.emplace_back(slots[t]->meta->type, t);
        }
    if (isReady) Load();
}

void TreeGame::Load() {
    Object().SetActive(true);
    FindChildren();
    SetInteractable(btnBasket, false);
    Show(menu, true);
    Show(info, true);
    StartGame();
}

void TreeGame::ShowGauge() { SetSprite(gauge, stuffs.Get(std::to_string(oneDone))); }

void TreeGame::StartGame() {
    oneDone = 0;
    ShowGauge();
    if (validMenu.empty()) {
        SuccessGame();
        return;
    }
    next = validMenu.front().first;
    SetSprite(menu, game::PathBuilder::BuildPath(*next));
    // Only one sender may run, or smiles would come about twice as often.
    StopRoutine(smileGo);
    smileGo = StartRoutine(SmileGo());
}

engine::Routine TreeGame::SmileGo() {
    SetInteractable(clickSmile, true);
    while (oneDone < kHits) {
        co_await engine::WaitSeconds(engine::Random::Range(0.3f, 1.2f));
        GameObject* track = smiles.Get();
        if (!track) co_return;
        GameObject* smile = engine::World::Get().Instantiate("prefab/tree/Smile", track);
        if (!smile) co_return;
        auto* move = smile->GetComponent<ui::Movement>();
        if (!move) move = smile->AddComponent<ui::Movement>();
        const engine::Vec2 from = smile->LocalPosition();
        const engine::ObjectId id = smile->Id();
        // The callback holds the id, as the smile may be destroyed before its flight ends.
        move->MoveStart(from, {kSmileEnd, from.y}, [id] {
            if (GameObject* s = id.Get()) engine::World::Get().Destroy(s);
        }, kSmileSpeed);
    }
}

// Both x values are local, so the smiles and the mark have to be measured from the same origin.
// The bounds are strict: with the mark at 0, a smile at 199 counts and one at 200 does not. Smiles
// being destroyed can still be listed as children, so they are passed over.
bool TreeGame::SmileInReach() const {
    GameObject* track = smiles.Get();
    GameObject* mark = middle.Get();
    if (!track || !mark) return false;
    const float mid = mark->LocalPosition().x;
    for (int i = 0; i < track->ChildCount(); ++i) {
        GameObject* s = track->Child(i);
        if (s->IsDestroying() || !s->ActiveSelf()) continue;
        const float x = s->LocalPosition().x;
        if (x > mid - kReach && x < mid + kReach) return true;
    }
    return false;
}

// One tap counts once, however many smiles are in reach. A miss at 3 gives 2, and at 0 it stays 0.
// Once the gauge is full, taps are ignored until oneDone is reset.
void TreeGame::ClickSmile() {
    Show(info, false);
    if (oneDone >= kHits) return;
    if (!SmileInReach()) {
        oneDone = std::max(0, oneDone - 1);
        ShowGauge();
        return;
    }
    ++oneDone;
    ShowGauge();
    if (oneDone == kHits) {
        // SmileGo checks the count only before its wait, so left running it would send one more
        // smile.
        StopRoutine(smileGo);
        SetInteractable(clickSmile, false);
        StartRoutine(ServeAfter(1.5));
    }
}

engine::Routine TreeGame::ServeAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    Serve();
}

void TreeGame::Serve() {
    if (!next) return;
    auto it = std::find_if(validMenu.begin(), validMenu.end(), [&](const auto& e) { return e.first == *next; });
    if (it == validMenu.end()) return;
    SetSprite(menu, stuffs.Get("null"));
    if (GameObject* slots = table.Get())
        if (GameObject* slot = slots->Child(it->second)) {
            if (auto* img = slot->GetComponent<engine::Image>()) img->SetSprite(game::PathBuilder::BuildPath(*next));
            slot->SetActive(true);
        }
    // Removed before StartGame, which would otherwise take the same menu from the front again.
    validMenu.erase(it);
    StartGame();
}

void TreeGame::SuccessGame() {
    Show(menu, false);
    StartRoutine(SucceedAfter(1));
}

engine::Routine TreeGame::SucceedAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    // Hiding the game ends this routine: the talk is started first.
    if (TreeBubble* b = treeBubble.Get()) b->ShowBubbles();
    Object().SetActive(false);
}

void TreeGame::RemoveAllSmiles() {
    GameObject* track = smiles.Get();
    if (!track) return;
    for (int i = 0; i < track->ChildCount(); ++i) {
        GameObject* s = track->Child(i);
        if (auto* m = s->GetComponent<ui::Movement>()) m->MoveDone();
        engine::World::Get().Destroy(s);
    }
}

void TreeGame::Close() {
    // Close may come before any Load, when the ids are still empty.
    if (!table.Get()) FindChildren();
    if (btnBasket.Get()) SetInteractable(btnBasket, true);
    isReady = false;
    RemoveAllSmiles();
    Object().SetActive(false);
    if (GameObject* slots = table.Get())
        for (int i = 0; i < slots->ChildCount(); ++i) slots->Child(i)->SetActive(false);
    validMenu.clear();
    // With next empty, a Serve that still comes returns at once.
    next.reset();
    oneDone = 0;
}

}  // namespace tree
