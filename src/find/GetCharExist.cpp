/*
 * Plays the talk for a friend the player already has, using process as both state and page index.
 * Touches lead through pages 0 to 3; the present is drawn on page 2 and put in the inventory on
 * page 3, with item carrying it between the two. The last page leaves by itself after
 * kLeaveSeconds.
 */
#include "find/GetCharExist.h"

#include "base/Singleton.h"
#include "content/EnumNames.h"
#include "content/PathBuilder.h"
#include "core/Friend.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "find/FindConChk.h"

namespace find {

using game::Singleton;

engine::GameObject* GetCharExist::Step(int i) const {
    engine::GameObject* steps = Object().Find("Conver");
    return steps && i >= 0 && i < steps->ChildCount() ? steps->Child(i) : nullptr;
}

void GetCharExist::Conver(std::shared_ptr<game::Friend> found) {
    if (!found) return;
    Init();
    if (engine::GameObject* c = Object().Find("Char"))
        if (auto* image = c->GetComponent<engine::Image>()) image->SetSprite("img/friend/base/" + std::string(game::Name(found->Type())));
    OpenConver();
}

void GetCharExist::Init() {
    Object().SetActive(true);
    if (engine::GameObject* steps = Object().Find("Conver"))
        for (int i = 0; i < steps->ChildCount(); ++i) steps->Child(i)->SetActive(false);
    StopRoutine(waitRoutine);
    process = 0;
    // Cleared so that a draw that fails in this talk cannot hand over the present of an earlier
    // one.
    item.reset();
    canNext = isClicked = false;
}

void GetCharExist::OpenConver() {
    canNext = false;
    if (engine::GameObject* before = Step(process - 1)) before->SetActive(false);
    engine::GameObject* step = Step(process);
    if (step) step->SetActive(true);
    if (process == kItemShown) {
        auto meta = Singleton<game::ItemMng>::Instance().RandomCharItem();
        // A failed draw leaves item empty: the talk goes on, the picture keeps its sprite and page
        // 3 adds nothing.
        if (!meta) engine::Log::Error("find_scene: no friend item to give at this star level");
        else item = meta->type;
        engine::GameObject* picture = step && step->ChildCount() > 0 ? step->Child(0) : nullptr;
        if (auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr; image && item)
            image->SetSprite(game::PathBuilder::BuildPath(game::ItemOption::friend_, *item));
    }
    if (process == kItemGiven) {
        if (item) Singleton<game::InventoryMng>::Instance().Value().Add(*item);
        if (FindConChk* find = Object().GetComponentInParent<FindConChk>())
            find->After(kLeaveSeconds, [this, find] {
                find->ChkCon(false);
                Close();
            });
        // Returning before the wait starts leaves canNext false, so touches change nothing while
        // the return to the lake is pending.
        return;
    }
    waitRoutine = StartRoutine(AllowNext());
}

engine::Routine GetCharExist::AllowNext() {
    co_await engine::WaitSeconds(kStepSeconds);
    canNext = true;
}

bool GetCharExist::OnClick(engine::GameObject&) {
    // A touch is swallowed until AllowNext has run for the current page, so a quick double tap
    // cannot skip one.
    if (isClicked || !canNext || process >= kItemGiven) return true;
    StopRoutine(waitRoutine);
    ++process;
    OpenConver();
    return true;
}

void GetCharExist::Close() {
    if (engine::GameObject* s = Step(kItemGiven)) s->SetActive(false);
}

}  // namespace find
