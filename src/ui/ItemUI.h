#pragma once
// An item cell: the picture of an item the player holds, optionally with its count.

#include "core/ItemInfo.h"
#include "ui/UIItem.h"

namespace ui {

class ItemUI : public UIItem {
public:
    game::ItemInfo info;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ItemUI>(*this); }

    // Keeps the new object's default size.
    static ItemUI* Build(const game::ItemInfo& info);
    // `size` x `size`, with a "count" label at `textPos`, aligned middle-right.
    static ItemUI* BuildCount(const game::ItemInfo& info, float size, engine::Vec2 textPos);
};

}  // namespace ui
