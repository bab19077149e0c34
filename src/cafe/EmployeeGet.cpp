#include "cafe/EmployeeGet.h"

#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "content/MenuMng.h"
#include "content/PathBuilder.h"
#include "core/EmployeeDataMng.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace cafe {
namespace {

using game::Singleton;

engine::ObjectId IdOf(engine::GameObject* o) { return o ? o->Id() : engine::ObjectId{}; }

}  // namespace

void EmployeeGet::Load(int berry) {
    Object().SetActive(true);
    getText = IdOf(Object().Find("GetText"));
    image = IdOf(Object().Find("Image"));
    item = IdOf(Object().Find("Item"));
    game::EmployeeData& employees = Singleton<game::EmployeeDataMng>::Instance().Value();
    info = employees.LastBarista();
    if (info) SetSprite(image, "img/cafe/employ/open/" + std::string(game::Name(info->type)));
    SetSprite(item, "");  // a gift of an earlier payout is not shown again
    if (berry == 0) berry = employees.GetBerry();
    if (berry == 0) {
        // Nothing was earned after all: there is nothing to show or give.
        Close();
        return;
    }
    const bool english = GameState::English();
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    if (berry < 0) {
        Show(item, true);
        if (auto gift = Singleton<game::ItemMng>::Instance().RandomStatItem()) {
            SetSprite(item, game::PathBuilder::BuildPath(game::ItemOption::stat, gift->type));
            inventory.Add(gift->type);
        }
        SetText(english ? "\n\n\nI got this!" : "\n\n\n를 얻어왔어요!");
    } else {
        Show(item, false);
        const auto americano = Singleton<game::MenuMng>::Instance().Get(game::MenuType::Americano0);
        const int price = americano && americano->price > 0 ? americano->price : 1;
        const int cups = berry / price;
        SetText(english ? "Get " + std::to_string(berry) + "berry by selling " + std::to_string(cups) + "cups of coffee"
                        : "커피 " + std::to_string(cups) + "개를\n팔아\n" + std::to_string(berry) + "베리를\n벌었어요!");
        inventory.Add(berry);
    }
    employees.ChangeCafeCloseTime(engine::Clock::Now());
    // The barista shows up first; a touch on the picture turns it to what was earned (and the gift).
    if (info) OpenImage();
    else OpenText();
}

void EmployeeGet::OpenImage() {
    Show(image, true);
    Show(item, false);
    Show(getText, false);
}

void EmployeeGet::OpenText() {
    Show(image, false);
    // The item picture only means something when the barista brought a gift.
    engine::GameObject* gift = item.Get();
    auto* picture = gift ? gift->GetComponent<engine::Image>() : nullptr;
    Show(item, picture && !picture->Sprite().empty());
    Show(getText, true);
}

void EmployeeGet::Close() { Object().SetActive(false); }

void EmployeeGet::SetText(const std::string& text) {
    if (engine::GameObject* o = getText.Get())
        if (auto* label = o->GetComponent<engine::Text>()) label->SetText(text);
}

}  // namespace cafe
