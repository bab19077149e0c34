#pragma once
// The kitchen: the current cafe's materials with their stock, a touch puts one into the bowl, and the submit
// button serves the bowl to the head customer and pays for it.

#include <string>
#include <vector>

#include "content/MenuTypes.h"
#include "ui/Board.h"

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
    engine::GameObject* submit = nullptr;
    engine::GameObject* submitPush = nullptr;
    static inline const std::string prefabPath = "prefab/cafe/PagesMake";
    static inline const std::string imagePath = "img/background/barista";
    std::vector<ui::MaterialUI*> materials;
    std::vector<game::MaterialType> selected;
    std::vector<ui::Movement*> moveMats;
    OrderBoard* orderBoard = nullptr;
    Barista* barista = nullptr;
    ui::MyBerry* myBerry = nullptr;
    CafeMng* cafeMng = nullptr;
    bool isClicked = false;
    bool isSubmit = false;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MakeBoard>(*this); }

    void Init();
    void Load();
    bool OnClick(engine::GameObject& hit) override;
    void Prev() override;
    void Next() override;
    void Submit();
    void Close() override;
    void ChangeMatCnt();
    bool CheckMaterial() const;
    // What one submission pays for a menu of that price at that grade.
    static int Payment(int price, int grade);

private:
    void UseMaterial(ui::MaterialUI& cell);
    void HurryMaterials();
    void TagCells();
    engine::Routine SubmitLock();
    bool initDone = false;
};

}  // namespace cafe
