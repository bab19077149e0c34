/*
 * Chooses the panel that greets the player on the find screen. Init looks up the panels and must
 * run before ChkCon, which hides everything, settles the cost and then shows the wait, the
 * shortage or the start panel. A wait ends by running ChkCon again. The cost field is shared by
 * the panels' labels, so a language change can rewrite them without drawing a new price.
 */
#include "find/FindConChk.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Singleton.h"
#include "content/ItemTypes.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "ui/MyBerry.h"

namespace find {

using game::Singleton;

namespace {

// A missing child is logged and gives an empty id, so the screen can still open without that
// panel.
engine::ObjectId Child(engine::GameObject& o, const char* name) {
    engine::GameObject* c = o.Find(name);
    if (!c) engine::Log::Error("find_scene: no '" + std::string(name) + "' under '" + o.Path() + "'");
    return c ? c->Id() : engine::ObjectId{};
}

void SetLabel(engine::ObjectId panel, const std::string& text) {
    engine::GameObject* o = panel.Get();
    // The panel's number sits on its card.
    engine::GameObject* label = o ? o->Find("Card/Text") : nullptr;
    // Panels without a card keep their label directly beneath them.
    if (!label && o) label = o->Find("Text");
    if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

std::string CostText(int cost) {
    const bool english = Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English;
    return std::to_string(cost) + (english ? "berry" : "베리");
}

}  // namespace

void FindConChk::Init() {
    // Read once; a later change of the setting is not seen until Init runs again.
    isTutorial = Singleton<game::SettingMng>::Instance().Value().IsTutorial();
    engine::GameObject& o = Object();
    timeLimit = Child(o, "TimeLimit");
    needBerry = Child(o, "NeedBerry");
    ropeBuy = Child(o, "RopeBuy");
    myBerry = Child(o, "MyBerry");
    btnMap = Child(o, "BtnMap");
    star = Child(o, "Star");
    tuto = Child(o, "Tutorial");
    giveUp = Child(o, "GiveUp");
    if (engine::GameObject* b = myBerry.Get())
        if (auto* counter = b->GetComponent<ui::MyBerry>()) counter->ShowBerry();
}

void FindConChk::Off() {
    engine::GameObject& o = Object();
    for (int i = 0; i < o.ChildCount(); ++i) o.Child(i)->SetActive(false);
    Show(myBerry, true);
    Show(btnMap, true);
    Show(star, true);
}

void FindConChk::ChkCon(bool re) {
    Off();
    // Ends a wait left from an earlier pass, so its timer cannot rebuild the screen later.
    StopRoutine(waitRoutine);
    if (re) {
        cost = 0;
        Show(tuto, true);
        // The count check guards index 6, the seventh child.
        if (engine::GameObject* t = tuto.Get(); t && t->ChildCount() > 6) t->Child(6)->SetActive(true);
        ShowPanel(ropeBuy);
        return;
    }
    game::TimeInfo& time = Singleton<game::TimeMng>::Instance().Value();
    if (isTutorial) {
        cost = 0;
        // The tutorial's two friends are met again, each called by ten of its items.
        auto& inventoryMng = Singleton<game::InventoryMng>::Instance();
        for (game::ItemType type : {game::ItemType::Dog, game::ItemType::Rabbit}) {
            const int held = inventoryMng.Value().CountItem(type);
            // Tops up to ten rather than adding ten: a player holding 3 gets 7.
            if (held < 10) inventoryMng.Value().Add(type, 10 - held);
        }
        auto& roster = Singleton<game::MyFrdMng>::Instance();
        roster.Value().Remove(game::FriendType::Dog);
        roster.Value().Remove(game::FriendType::Rabbit);
        roster.Save();
    } else {
        cost = time.FindCost();
        // -1 means no cost has been drawn yet. A stored cost is reused, so reopening the screen
        // does not reroll the price.
        if (cost == -1) PickCost();
        if (!time.CheckFindTime()) {
            const double seconds = time.FindWaitTime().TotalSeconds();
            Show(timeLimit, true);
            // Whole minutes plus one, so 125 seconds show as 3 and the last minute shows as 1, not
            // 0.
            SetLabel(timeLimit, std::to_string(static_cast<long long>(std::floor(seconds / 60)) + 1));
            waitRoutine = StartRoutine(AfterWait(seconds));
            return;
        }
    }
    const int berry = Singleton<game::InventoryMng>::Instance().Value().Berry();
    // A balance equal to the cost is enough to start.
    ShowPanel(berry < cost ? needBerry : ropeBuy);
}

void FindConChk::ShowPanel(engine::ObjectId panel) {
    Show(panel, true);
    SetLabel(panel, CostText(cost));
}

void FindConChk::LanguageChanged() {
    for (engine::ObjectId panel : {ropeBuy, needBerry})
        if (panel.Get()) SetLabel(panel, CostText(cost));
}

void FindConChk::ShowNeedBerry() {
    Show(ropeBuy, false);
    ShowPanel(needBerry);
}

void FindConChk::PickCost() {
    const int level = static_cast<int>(Singleton<game::StoreMng>::Instance().Value().Star().Level());
    // Levels outside the table use its nearest end. Level 2 has base 2000, so the drawn offset
    // gives a cost from 1750 to 2250.
    const int base = findCostByLevel[std::clamp(level, 0, static_cast<int>(findCostByLevel.size()) - 1)];
    cost = base + findCostList[engine::Random::Range(0, static_cast<int>(findCostList.size()))];
    Singleton<game::TimeMng>::Instance().Value().ChangeFindCost(cost);
}

engine::Routine FindConChk::AfterWait(double seconds) {
    co_await engine::WaitSeconds(seconds);
    // The time is checked afresh, so waking a little early only starts another wait.
    ChkCon(false);
}

// The action is taken by value, so the coroutine holds its own copy while it is suspended.
engine::Routine FindConChk::Delayed(double seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    action();
}

// The handle is not kept, so ChkCon, which stops only waitRoutine, leaves these delayed actions
// running.
void FindConChk::After(double seconds, std::function<void()> action) { StartRoutine(Delayed(seconds, std::move(action))); }

}  // namespace find
