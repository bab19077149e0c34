/*
 * Makes facility cells in two ways: Build creates an object from scratch and sizes it to its
 * picture, while BuildShop fills in a template with picture and price. Build accepts a null `info`
 * and uses AboveCounter00 for name and picture; BuildShop returns null without one.
 */
#include "ui/FacilityUI.h"

#include "base/Singleton.h"
#include "content/PathBuilder.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace ui {

FacilityUI* FacilityUI::Build(const std::shared_ptr<game::FacilityInfo>& info, const std::string& cafe) {
    const game::FacilityType type = info ? info->type : game::FacilityType::AboveCounter00;
    engine::GameObject* o = NewCellObject(std::string(game::Name(type)), game::PathBuilder::BuildPath(type, cafe));
    // Takes the size from the sprite, so it has to follow NewCellObject, which is given the
    // picture's path.
    o->GetComponent<engine::Image>()->SetNativeSize();
    auto* cell = o->AddComponent<FacilityUI>();
    cell->info = info;
    return cell;
}

FacilityUI* FacilityUI::BuildShop(const std::shared_ptr<game::FacilityInfo>& info, const std::string& cafe, engine::Vec2 pos,
                                  engine::GameObject* parent, const std::string& prefabPath) {
    engine::GameObject* o = engine::World::Get().Instantiate(prefabPath, parent);
    if (!o || !info) return nullptr;
    o->SetName(std::string(game::Name(info->type)));
    o->SetAnchoredPos(pos);
    if (engine::GameObject* img = o->Find("Img"))
        if (auto* image = img->GetComponent<engine::Image>()) image->SetSprite(game::PathBuilder::BuildPath(info->type, cafe));
    // Read once while building: the price text keeps this language until something writes it
    // again. A price of 300 reads "300berry", with no space.
    const bool english = game::Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English;
    if (auto* text = o->GetComponentInChildren<engine::Text>(true))
        text->SetText(std::to_string(info->price) + (english ? "berry" : "베리"));
    FacilityUI* cell = o->GetComponent<FacilityUI>();
    // Added only when the template has none, so the object does not end up with two.
    if (!cell) cell = o->AddComponent<FacilityUI>();
    cell->info = info;
    return cell;
}

}  // namespace ui
