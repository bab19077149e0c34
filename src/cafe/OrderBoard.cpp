/*
 * Shows the queued orders as cards and scores the bowl against the first of them. Load rebuilds
 * the cards from the queue, and the first menu added becomes the head, whose materials SetHint
 * lays out. CheckHint then adjusts the score for each material reported to it, and WhenSubmit
 * turns the score into a grade and pops the bill. Half a second later the ticks and the score are
 * reset and the cards are rebuilt for the next head.
 */
#include "cafe/OrderBoard.h"

#include <string>

#include "base/Singleton.h"
#include "cafe/CafeMng.h"
#include "content/MenuMng.h"
#include "content/PathBuilder.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "ui/SceneField.h"

namespace cafe {

using engine::GameObject;

namespace {

// Anchor and pivot are both the top left corner, so x runs right from it and a negative y runs
// down. The picture takes no touches.
GameObject* NewPicture(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vec2 size, engine::Vec2 pos) {
    GameObject* o = engine::World::Get().CreateObject(name, parent);
    o->SetAnchors({0, 1}, {0, 1});
    o->SetPivot({0, 1});
    o->SetSize(size);
    o->SetAnchoredPos(pos);
    auto* img = o->AddComponent<engine::Image>();
    img->SetSprite(sprite);
    img->SetTakesHits(false);
    return o;
}

}  // namespace

OrderMng* OrderBoard::Orders() {
    CafeMng* mng = CafeMng::Of(Object(), cafe);
    return mng ? &mng->Orders() : nullptr;
}

void OrderBoard::Configure(const engine::ComponentData& data) {
    stuff = engine::Atlas(data.String("stuff", stuff.Folder()));
    panel = ui::IdField(data, "panel", "..");
    hint = ui::IdField(data, "hint", "Hint");
}

void OrderBoard::AddOrder(game::MenuType type) {
    GameObject* kitchen = panel.Get();
    // Nothing is drawn while the kitchen is closed; Load draws the queue when it opens.
    if (!kitchen || !kitchen->ActiveInHierarchy()) return;
    // menu is empty only until the first order after a reset, so later orders leave the head's
    // hint alone.
    if (!menu) {
        menu = type;
        SetHint();
    }
    // At most five cards fit, at x 0, 208, 416, 624 and 832; further queued orders appear when
    // Load rebuilds the row.
    if (menuCnt >= 5) return;
    ++menuCnt;
    GameObject* card = NewPicture("order" + std::to_string(menuCnt), &Object(), stuff.Get("order"), {208, 340},
                                  {nextMenuPos.x, nextMenuPos.y});
    NewPicture(std::string(game::Name(type)), card, game::PathBuilder::BuildPath(type), {200, 200}, {4, -100});
    orderedMenu.push_back(card->Id());
    nextMenuPos.x += 208;
}

void OrderBoard::Load() {
    Close();
    // Close keeps the head menu, so it is emptied here to let the first bill become the new head.
    menu.reset();
    OrderMng* orders = Orders();
    if (orders)
        for (const Bill& b : orders->GetOrder())
            if (b.menu) AddOrder(b.menu->type);
    GameObject* layouts = hint.Get();
    // With an empty queue SetHint never runs, so the last hint has to be hidden here.
    if ((!orders || orders->Count() == 0) && layouts)
        for (int i = 0; i < layouts->ChildCount(); ++i) layouts->Child(i)->SetActive(false);
}

void OrderBoard::SetHint() {
    mats.clear();
    check = {};
    GameObject* layouts = hint.Get();
    if (!menu || !layouts) return;
    if (auto meta = game::Singleton<game::MenuMng>::Instance().Get(*menu)) mats = meta->materials;
    const int count = static_cast<int>(mats.size());
    // Layouts are ordered by size: three materials show child 2 and hide the others. A count
    // outside 1 to 4 hides them all and leaves check empty, while scoring still works.
    for (int i = 0; i < layouts->ChildCount(); ++i) layouts->Child(i)->SetActive(count >= 1 && count <= 4 && i == count - 1);
    if (count < 1 || count > 4) return;
    // The layout for `count` materials: its pictures, then its check marks.
    GameObject* layout = layouts->Child(count - 1);
    if (!layout) return;
    GameObject* marks = layout->Find("Check");
    check = marks ? marks->Id() : engine::ObjectId{};
    int picture = 0;
    for (int i = 0; i < layout->ChildCount() && picture < count; ++i) {
        GameObject* c = layout->Child(i);
        // The check mark group is a sibling of the pictures and must not use up a material.
        if (c == marks) continue;
        const std::string sprite = matPath + std::string(game::Name(mats[picture]));
        if (auto* img = c->GetComponent<engine::Image>()) img->SetSprite(sprite);
        // The height is fixed at 200 and the width comes from the sprite, or is 200 when its size
        // is unknown.
        const auto native = engine::Resources::NativeSize(sprite);
        c->SetSize({native ? native->x : 200.0f, 200});
        ++picture;
    }
}

// Ticks the first unticked match, so a material needed twice must come twice. A wrong or surplus
// one costs a point: three right and one wrong out of three needed score 2.
void OrderBoard::CheckHint(game::MaterialType type) {
    checked.resize(mats.size(), false);
    for (size_t i = 0; i < mats.size(); ++i) {
        if (mats[i] != type || checked[i]) continue;
        checked[i] = true;
        ++matGet;
        GameObject* marks = check.Get();
        if (GameObject* mark = marks ? marks->Child(static_cast<int>(i)) : nullptr) mark->SetActive(true);
        return;
    }
    --matGet;
}

// With three needed, 3 gives grade 2, 2 gives grade 1, and anything lower gives 0. One missing
// material and one extra material therefore weigh the same.
int OrderBoard::Grade(int score, int needed) {
    if (score == needed) return 2;
    if (score + 1 == needed) return 1;
    return 0;
}

int OrderBoard::WhenSubmit() {
    isSubmit = true;
    const int grade = Grade(matGet, static_cast<int>(mats.size()));
    // The bill leaves the queue now, but its card stays on display until the delayed Load, so the
    // mark has a card to sit on.
    if (OrderMng* orders = Orders()) orders->Pop(grade != 0);
    Mark(grade);
    return grade;
}

void OrderBoard::Mark(int done) {
    if (GameObject* head = orderedMenu.empty() ? nullptr : orderedMenu.front().Get())
        NewPicture("Mark", head, stuff.Get(std::to_string(done)), {200, 200}, {4, -100});
    if (Object().ActiveInHierarchy())
        StartRoutine(WaitSeconds(0.5, [this] {
            // The reset must come before Load, because Load can point check at another layout and
            // the old ticks would then stay visible.
            HintCheckInActive();
            Load();
        }));
    else {
        // A hidden board does not wait for the mark to be seen; it resets at once and leaves the
        // cards to the next Load.
        HintCheckInActive();
    }
}

void OrderBoard::HintCheckInActive() {
    if (GameObject* marks = check.Get())
        for (int i = 0; i < marks->ChildCount(); ++i) marks->Child(i)->SetActive(false);
    checked.assign(mats.size(), false);
    isSubmit = false;
    matGet = 0;
}

void OrderBoard::SubClose() {
    // Finishes a reset still pending after a submission; otherwise the ticks and the score of a
    // half-filled bowl are kept.
    if (isSubmit) HintCheckInActive();
}

void OrderBoard::Clear() {
    Close();
    if (OrderMng* orders = Orders()) orders->Init();
}

// Removes the cards and restarts the row at the left; the head menu, its hint and the score stay.
void OrderBoard::Close() {
    for (engine::ObjectId card : orderedMenu)
        if (GameObject* o = card.Get()) engine::World::Get().Destroy(o);
    orderedMenu.clear();
    nextMenuPos = {0, 0, 0};
    menuCnt = 0;
}

// The action is held by value so that it outlives the caller's temporary during the wait.
engine::Routine OrderBoard::WaitSeconds(double sec, std::function<void()> action) {
    co_await engine::WaitSeconds(sec);
    action();
}

}  // namespace cafe
