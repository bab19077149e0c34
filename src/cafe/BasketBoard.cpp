#include "cafe/BasketBoard.h"

#include <map>

#include "base/Singleton.h"
#include "cafe/CafeMng.h"
#include "cafe/MakeBoard.h"
#include "content/MenuMng.h"
#include "content/PathBuilder.h"
#include "core/InventoryMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/MenuUI.h"

namespace cafe {

using engine::GameObject;
using game::Singleton;

bool BasketBoard::CanMake(const std::vector<game::MaterialType>& recipe) {
    std::map<game::MaterialType, int> need;
    for (game::MaterialType m : recipe) ++need[m];
    const game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    for (const auto& [m, n] : need)
        if (inventory.CountMat(m) < n) return false;
    return true;
}

void BasketBoard::Load() {
    Object().SetActive(true);
    if (!needMats) {
        if (GameObject* panel = Object().Parent())
            if (GameObject* o = panel->Find("MakeBoard")) makeBoard = o->GetComponent<MakeBoard>();
        needMats = Object().Find("NeedMats");
        selected = Object().Find("Selected");
        cafeMng = engine::World::Get().FindFirst<CafeMng>(true);
    }
    isClicked = false;
    if (needMats) needMats->SetActive(false);
    Close();
    Object().SetActive(true);
    const game::CafeType cafeType = Singleton<game::StoreMng>::Instance().Value().CurrentCafeType();
    const game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    std::vector<GameObject*> cells;
    Singleton<game::MenuMng>::Instance().ForEach(cafeType, [&](const std::shared_ptr<const game::MenuMeta>& meta) {
        const game::MenuInfo* held = inventory.Get(meta->type);
        ui::MenuUI* cell = ui::MenuUI::BuildCnt(held ? *held : game::MenuInfo{meta, 0});
        menus.push_back(cell);
        cells.push_back(cell->ObjectPtr());
    });
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    if (!setting.BasketTuto()) {
        if (GameObject* tuto = Object().Find("Tuto")) tuto->SetActive(true);
        setting.BasketTutoDone();
    }
    GameObject* pages = Object().Find("PagesBasket");
    Board::Load(cells, basketPath, 20, 0, pages ? pages : ObjectPtr());
}

bool BasketBoard::OnClick(GameObject& hit) {
    if (isClicked) return false;
    auto* cell = hit.GetComponent<ui::MenuUI>();
    if (!cell) return false;
    isClicked = true;
    SetSelected(*cell);
    isClicked = false;
    return true;
}

void BasketBoard::SetSelected(ui::MenuUI& parent) {
    menu = &parent;
    if (!selected || !parent.info.meta) return;
    selected->SetActive(true);
    if (needMats) needMats->SetActive(false);
    const auto& mats = parent.info.meta->materials;
    const int count = static_cast<int>(mats.size());
    if (GameObject* pic = selected->Find("Menu"))
        if (auto* img = pic->GetComponent<engine::Image>()) img->SetSprite(game::PathBuilder::BuildPath(parent.info.meta->type));
    for (int row = 1; row <= 4; ++row) {
        GameObject* r = selected->Child(row);
        if (!r) continue;
        r->SetActive(row == count);
        if (row != count) continue;
        for (int i = 0; i < count && i < r->ChildCount(); ++i)
            if (auto* img = r->Child(i)->GetComponent<engine::Image>())
                img->SetSprite(game::PathBuilder::BuildPath(mats[count - 1 - i], "same"));
    }
}

void BasketBoard::ClickClose() {
    if (selected) selected->SetActive(false);
}

void BasketBoard::ClickGet() {
    if (selected) selected->SetActive(false);
    if (!menu || !menu->info.meta) return;
    const auto& meta = menu->info.meta;
    if (!CanMake(meta->materials)) {
        if (needMats) needMats->SetActive(true);
        return;
    }
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    inventory.Add(meta->type);
    for (game::MaterialType m : meta->materials) inventory.Sub(m, 1);
    if (const game::MenuInfo* held = inventory.Get(meta->type)) menu->info = *held;
    if (GameObject* label = menu->Object().Find("Count"))
        if (auto* t = label->GetComponent<engine::Text>()) t->SetText(std::to_string(menu->info.cnt));
    if (makeBoard) makeBoard->ChangeMatCnt();
}

void BasketBoard::Close() {
    DestroyAllPages();
    Object().SetActive(false);
    menus.clear();
    menu = nullptr;
}

}  // namespace cafe
