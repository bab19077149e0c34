/*
 * Runs the hiring panel, which shows one employee at a time in either of two views, `closed` or
 * `open`. Both share `empIdx`, so paging in one carries over to the other; the index also selects
 * the employee type and the description. The open view in turn switches between a picture and an
 * info text. Employ takes the payment before it adds the employee to the store, then redraws the
 * button and the berry counters from the new state.
 */
#include "cafe/EmployShopBoard.h"

#include <string>

#include "base/Singleton.h"
#include "cafe/CafeMng.h"
#include "cafe/GameState.h"
#include "content/EmployeeMng.h"
#include "content/EnumNames.h"
#include "core/InventoryMng.h"
#include "core/StoreMng.h"
#include "engine/Button.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"

namespace cafe {
namespace {

using engine::GameObject;
using game::Singleton;

// Indexed by `empIdx`, so the order must follow the values of EmployeeType. The prices here are
// only text: Employ charges what the employee's info says, and a changed price has to be changed
// in both languages too.
const char* const kEnglish[EmployShopBoard::kCount] = {
    "0berry\nSincere Worker\n\na cup of coffee/60min",
    "2000berry\nFriendly Worker\n\na cup of coffee/30min",
    "3000berry\nAdmirable Worker\n\nbrings back a gift",
    "4000berry\nReliable Worker\n\na cup of coffee/20min",
};
const char* const kKorean[EmployShopBoard::kCount] = {
    "0베리\n성실한 알바생\n\n커피 1잔 판매/60분",
    "2000베리\n친근한 알바생\n\n커피 1잔 판매/30분",
    "3000베리\n기특한 알바생\n\n물건을 얻어온다",
    "4000베리\n든든한 알바생\n\n커피 1잔 판매/20분",
};

game::EmployeeType TypeOf(int idx) { return static_cast<game::EmployeeType>(idx); }

void SetSprite(GameObject* o, const std::string& path) {
    if (auto* image = o ? o->GetComponent<engine::Image>() : nullptr) image->SetSprite(path);
}

}  // namespace

void EmployShopBoard::Configure(const engine::ComponentData& data) {
    myBerry = ui::RefField<ui::MyBerry>(data, "myBerry", "../MyBerry");
    closed = ui::IdField(data, "closed", "Closed");
    open = ui::IdField(data, "open", "Open");
}

void EmployShopBoard::Load() {
    // Close hides the parent, so reopening has to show it as well as the panel itself.
    if (GameObject* parent = Object().Parent()) parent->SetActive(true);
    Object().SetActive(true);
    empIdx = 0;
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowBerry();
    ShowClosed();
}

// Wraps at both ends. In C++ the remainder of a negative number is negative, hence the added
// `kCount`: with four employees, stepping back from 0 gives -1, then 3, and stepping on from 3
// gives 0.
void EmployShopBoard::Step(int by) { empIdx = ((empIdx + by) % kCount + kCount) % kCount; }

void EmployShopBoard::ClosePrev() {
    Step(-1);
    ShowClosed();
}

void EmployShopBoard::CloseNext() {
    Step(1);
    ShowClosed();
}

void EmployShopBoard::OpenPrev() {
    Step(-1);
    OpenOpen();
}

void EmployShopBoard::OpenNext() {
    Step(1);
    OpenOpen();
}

void EmployShopBoard::ShowClosed() {
    if (GameObject* o = open.Get()) o->SetActive(false);
    GameObject* view = closed.Get();
    if (!view) return;
    view->SetActive(true);
    SetSprite(view->Find("Image"), "img/cafe/employ/closed/" + std::string(game::Name(TypeOf(empIdx))));
}

// Ends with OpenImage so that paging to another employee starts at the picture, even if the info
// was open for the one before.
void EmployShopBoard::OpenOpen() {
    if (GameObject* o = closed.Get()) o->SetActive(false);
    if (GameObject* o = open.Get()) o->SetActive(true);
    ShowOpen();
    OpenImage();
}

void EmployShopBoard::ShowOpen() {
    GameObject* view = open.Get();
    if (!view) return;
    SetSprite(view->Find("Image"), "img/cafe/employ/open/" + std::string(game::Name(TypeOf(empIdx))));
    // Read from the store on each call, which is why Employ calls this again after a hire to turn
    // the button off.
    const bool hired = Singleton<game::StoreMng>::Instance().Value().Has(TypeOf(empIdx));
    const bool english = GameState::English();
    if (GameObject* button = view->Find("BtnEmploy")) {
        if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(!hired);
        if (GameObject* label = button->Find("Label"))
            if (auto* t = label->GetComponent<engine::Text>())
                t->SetText(hired ? (english ? "Hired" : "고용완료") : (english ? "Hire" : "고용하기"));
        SetSprite(button, hired ? "img/ui/btn_plain_off" : "img/ui/btn_yes");
    }
}

void EmployShopBoard::OpenImage() {
    GameObject* view = open.Get();
    if (!view) return;
    if (GameObject* o = view->Find("Image")) o->SetActive(true);
    if (GameObject* o = view->Find("Info")) o->SetActive(false);
}

void EmployShopBoard::OpenInfo() {
    GameObject* view = open.Get();
    if (!view) return;
    if (GameObject* o = view->Find("Image")) o->SetActive(false);
    if (GameObject* o = view->Find("Info")) o->SetActive(true);
    // Written on each opening, because Employ may have left its message about missing berries in
    // the same text.
    SetInfo(GameState::English() ? kEnglish[empIdx] : kKorean[empIdx]);
}

// Does nothing when the open view, its text object or the text component is absent.
void EmployShopBoard::SetInfo(const std::string& text) {
    GameObject* view = open.Get();
    GameObject* info = view ? view->Find("Info/Text") : nullptr;
    if (auto* t = info ? info->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

void EmployShopBoard::OpenClose() { ShowClosed(); }

void EmployShopBoard::Employ() {
    const auto employee = Singleton<game::EmployeeMng>::Instance().GetEmployeeInfo(TypeOf(empIdx));
    auto& store = Singleton<game::StoreMng>::Instance().Value();
    if (!employee || store.Has(employee->Type())) return;  // hired once only
    const int price = employee->Price();
    // The wallet decides: when it refuses the payment nothing else changes.
    if (!Singleton<game::InventoryMng>::Instance().Value().Sub(price)) {
        // OpenInfo comes first because it fills in the employee's description, which the message
        // then replaces.
        OpenInfo();
        SetInfo(GameState::English() ? "Not enough Berry" : "베리가\n부족해요.");
        return;
    }
    // Added before ShowOpen, which asks the store whether the employee is hired.
    store.Add(employee);
    ShowOpen();
    if (ui::MyBerry* counter = myBerry.Get()) {
        counter->ShowBerry();
        // Negative for a payment: a hire at 2000 shows a difference of -2000.
        counter->ShowDiff(-price);
    }
    if (CafeMng* mng = CafeMng::Of(Object())) mng->ShowBerry();  // the cafe's counter behind the panel too
}

// Works in two steps. From the open view it only goes back to the closed one; called again there,
// it clears the panel's counter, hides the parent and refreshes the cafe's own counter.
void EmployShopBoard::Close() {
    if (GameObject* o = open.Get(); o && o->ActiveSelf()) {
        ShowClosed();
        return;
    }
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowNull();
    if (GameObject* parent = Object().Parent()) parent->SetActive(false);
    if (CafeMng* mng = CafeMng::Of(Object())) mng->ShowBerry();
}

}  // namespace cafe
