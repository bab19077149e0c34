#pragma once
// The kitchen: the current cafe's materials with their stock, a touch puts one into the bowl, and the submit
// button serves the bowl to the head customer and pays for it.

#include <string>
#include <vector>

#include "content/MenuTypes.h"
#include "ui/Board.h"
#include "ui/Ref.h"

namespace ui {
class MaterialUI;
class Movement;
class MyBerry;
}  // namespace ui

namespace cafe {

class Barista;
class CafeMng;
class OrderBoard;

class MakeBoard : public ui::Board {
public:
    static inline const std::string prefabPath = "prefab/cafe/PagesMake";
    static inline const std::string imagePath = "img/background/barista";
    // From scene data, each by default where the kitchen has it.
    engine::ObjectId panel;            // "panel": the kitchen, shown and hidden with the board, ".."
    engine::ObjectId tuto;             // "tuto": the kitchen's help panel, "../Tuto1"
    ui::Ref<OrderBoard> orderBoard;    // "orderBoard": the order display, "../Order"
    ui::Ref<Barista> barista;          // "barista": the barista picture, "../BaristaObj"
    ui::Ref<ui::MyBerry> myBerry;      // "myBerry": the kitchen's berry counter, "MyBerry"
    engine::ObjectId submit;           // "submit": the submit button, "Submit"
    engine::ObjectId submitPush;       // "submitPush": the button held down, "SubmitPush"
    std::vector<ui::Ref<ui::MaterialUI>> materials;
    std::vector<game::MaterialType> selected;
    // The materials on their way into the bowl.
    std::vector<ui::Ref<ui::Movement>> moveMats;
    bool isClicked = false;
    bool isSubmit = false;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MakeBoard>(*this); }

    void Configure(const engine::ComponentData& data) override;
    void Init();
    void Load();
    bool OnClick(engine::GameObject& hit) override;
    void Prev() override;
    void Next() override;
    void Submit();
    void Close() override;
    void ChangeMatCnt();
    bool CheckMaterial();
    // What one submission pays for a menu of that price at that grade.
    static int Payment(int price, int grade);

private:
    void UseMaterial(ui::MaterialUI& cell);
    void HurryMaterials();
    void TagCells();
    void ShowSubmit(bool ready);
    engine::Routine SubmitLock();
    ui::Ref<CafeMng> cafeMng;
    bool initDone = false;
};

}  // namespace cafe
