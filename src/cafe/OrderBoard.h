#pragma once
// The kitchen's order display: one card per ordered menu, and for the head menu a hint of its materials with
// a check mark for each one already in the bowl. Grades the bowl when it is submitted.

#include <optional>
#include <string>
#include <vector>

#include "content/MaterialMeta.h"
#include "content/MenuTypes.h"
#include "engine/Atlas.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace cafe {

class CafeMng;
class OrderMng;

class OrderBoard : public engine::ComponentOf<OrderBoard> {
public:
    engine::Atlas stuff{"img/cafe/order"};
    const std::string matPath = "img/material/diff/";
    engine::Vec3 nextMenuPos{0, 0, 0};
    // From scene data, each by default where the kitchen has it.
    engine::ObjectId panel;  // "panel": the kitchen, which shows new orders only while open, ".."
    engine::ObjectId hint;   // "hint": the head menu's materials, one layout per count, "Hint"
    // The check marks of the hint layout in use.
    engine::ObjectId check;
    bool isSubmit = false;
    int menuCnt = 0;
    int matGet = 0;
    // The order cards, head first.
    std::vector<engine::ObjectId> orderedMenu;
    std::vector<game::MaterialType> mats;
    std::optional<game::MenuType> menu;
    // Which of `mats` are already in the bowl.
    std::vector<bool> checked;

    OrderBoard() = default;
    OrderBoard(const OrderBoard& o) : engine::ComponentOf<OrderBoard>(o), stuff(o.stuff) {}

    void Configure(const engine::ComponentData& data) override;

    void Load();
    void AddOrder(game::MenuType type);
    void CheckHint(game::MaterialType type);
    // 2 perfect, 1 one fault (still served), 0 wrong; pops the head bill.
    int WhenSubmit();
    // Grade from the score and the number of materials the menu needs.
    static int Grade(int matGet, int needed);
    void HintCheckInActive();
    void SubClose();
    void Clear();
    void Close();

private:
    // The scene's order queue; null outside a cafe scene.
    OrderMng* Orders();
    void SetHint();
    void Mark(int done);
    engine::Routine WaitSeconds(double sec, std::function<void()> action);
    ui::Ref<CafeMng> cafe;
};

}  // namespace cafe
