#pragma once
// A material cell: the picture of a kitchen material, in the "same" or the "diff" art set, with its stock.

#include "core/MaterialInfo.h"
#include "ui/UIItem.h"

namespace ui {

class MaterialUI : public UIItem {
public:
    game::MaterialInfo info;
    bool isDis = false;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MaterialUI>(*this); }

    static MaterialUI* BuildSame(const game::MaterialInfo& info);
    // With the count label "Count".
    static MaterialUI* BuildSameCnt(const game::MaterialInfo& info);
    // At the sprite's own size under `parent` at `pos`, with the discount badge when `dis`.
    static MaterialUI* BuildDiff(const std::shared_ptr<const game::MaterialMeta>& meta, engine::Vec2 pos, engine::GameObject* parent,
                                 bool dis);
    // At 0.9 times the sprite's size, with the count label "Count".
    static MaterialUI* BuildDiffCnt(const game::MaterialInfo& info);
    // The "Count" label's text, or null.
    engine::Text* CountText() const;

    // Sets the stock the cell shows and its look: with none left its picture is faded and its count
    // turns berry red, so an empty material never looks like one on the shelf. A cell without a count
    // (the shop's shelf) only keeps the number.
    void SetCount(int cnt);
};

}  // namespace ui
