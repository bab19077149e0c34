/*
 * Draws the star level from the store's star and, where there is an "Info" child, its friend count
 * and progress. Init sets the picture and then calls ShowStatus, so after a level change Init
 * alone is enough.
 */
#include "ui/StarShow.h"

#include "base/Singleton.h"
#include "core/MyFrdMng.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace ui {
namespace {

}  // namespace

void StarShow::Init() {
    const auto& star = game::Singleton<game::StoreMng>::Instance().Value().Star();
    // Level 2 loads "img/star/2".
    if (auto* image = Object().GetComponent<engine::Image>()) image->SetSprite(path + std::to_string(static_cast<int>(star.Level())));
    ShowStatus();
}

void StarShow::ShowStatus() {
    if (Object().ChildCount() != 1) return;
    engine::GameObject* info = Object().Find("Info");
    if (!info) return;
    const auto& star = game::Singleton<game::StoreMng>::Instance().Value().Star();
    engine::SetText(info->Child(0), std::to_string(game::Singleton<game::MyFrdMng>::Instance().Value().Count()) + "/" + std::to_string(star.limit));
    engine::SetText(info->Child(1), star.StatusText());
}

void StarShow::ShowInfo() {
    // Flips the child's own active flag, so each call reverses the last.
    if (engine::GameObject* info = Object().Find("Info")) info->SetActive(!info->ActiveSelf());
}

}  // namespace ui
