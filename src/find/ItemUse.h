#pragma once
// The find screen's item board: opened from the start panel, it charges the game's cost and lists the
// friend items the player holds; ten items of one friend choose who comes up the rope, and a cell
// with fewer than ten is greyed out.

#include <optional>
#include <string>
#include <vector>

#include "core/ItemInfo.h"
#include "ui/Board.h"
#include "ui/Ref.h"

namespace ui {
class ItemUI;
}

namespace find {

class FindGame;

class ItemUse : public ui::Board {
public:
    static inline const std::string prefabPath = "prefab/find/PagesItem";
    static constexpr int useCnt = 10;

    std::vector<ui::Ref<ui::ItemUI>> items;
    engine::ObjectId selected;  // the selection frame, made at the first choice
    std::optional<game::ItemInfo> item;
    ui::Ref<FindGame> findGame;
    engine::ObjectId myBerry, needSelect, none, pages, tuto;
    bool isClicked = false;
    bool isTutorial = false;
    bool isRe = false;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ItemUse>(*this); }

    void Init();
    // Opens the board. Outside the tutorial it first takes the game's cost from the wallet; when the
    // wallet refuses, the short-of-berries notice shows and nothing starts.
    void Load();
    void SetSelected(engine::GameObject& parent);
    void TutorialSelect();
    void UseItem();
    void UnUseItem();
    void Close() override;

    bool OnClick(engine::GameObject& hit) override;

private:
    void Choose(ui::ItemUI& cell);
};

}  // namespace find
