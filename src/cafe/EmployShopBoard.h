#pragma once
// The employee shop: a carousel of the four employees behind their doors (closed) and in the open with
// their description, and hiring the one shown.

#include "engine/Component.h"
#include "ui/Ref.h"

namespace ui {
class MyBerry;
}

namespace cafe {

class EmployShopBoard : public engine::ComponentOf<EmployShopBoard> {
public:
    static constexpr int kCount = 4;
    // From scene data, each by default where the employee shop has it.
    ui::Ref<ui::MyBerry> myBerry;  // "myBerry": the panel's berry counter, "../MyBerry"
    engine::ObjectId closed;       // "closed": the closed-door view, "Closed" (child "Image")
    engine::ObjectId open;         // "open": the open view, "Open" (children "Image", "Info", "BtnEmploy" with "Label")
    int empIdx = 0;                // the employee shown, an EmployeeType value

    void Configure(const engine::ComponentData& data) override;
    void Load();
    void ClosePrev();
    void CloseNext();
    void OpenPrev();
    void OpenNext();
    void OpenOpen();
    void OpenImage();
    void OpenInfo();
    void OpenClose();
    // Hires the employee shown; it does not become the barista (the barista choice does that).
    void Employ();
    // From the open view back to the doors; from the doors the panel closes.
    void Close();

private:
    void Step(int by);
    void ShowClosed();
    void ShowOpen();
    void SetInfo(const std::string& text);
};

}  // namespace cafe
