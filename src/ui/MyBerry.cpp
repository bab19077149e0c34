/*
 * Shows the wallet total and the last change in texts looked up again at each call, so a missing
 * child or text just shows nothing. The change is cleared by a one-second routine.
 */
#include "ui/MyBerry.h"

#include <algorithm>
#include <string>

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace ui {
namespace {

engine::Text* TextOf(engine::GameObject& o, int child) {
    engine::GameObject* c = o.Child(child);
    return c ? c->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

void MyBerry::ShowBerry() {
    const int berry = std::min(game::Singleton<game::InventoryMng>::Instance().Value().Berry(), 99999);
    if (engine::Text* t = TextOf(Object(), 0)) t->SetText(std::to_string(berry));
}

void MyBerry::ShowDiff(int berry) {
    if (engine::Text* t = TextOf(Object(), 1)) t->SetText(berry > 0 ? "+" + std::to_string(berry) : std::to_string(berry));
    // On a hidden counter the text simply stays, and OnEnable starts its clearing once the counter
    // is shown.
    if (Object().ActiveInHierarchy()) StartRoutine(WaitSeconds(1, [this] { ShowNull(); }));
}

void MyBerry::OnEnable() {
    engine::Text* t = TextOf(Object(), 1);
    // An empty text means no change is waiting to be cleared.
    if (t && !t->GetText().empty()) StartRoutine(WaitSeconds(1, [this] { ShowNull(); }));
}

void MyBerry::ShowNull() {
    if (engine::Text* t = TextOf(Object(), 1)) t->SetText("");
}

engine::Routine MyBerry::WaitSeconds(double seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    action();
}

}  // namespace ui
