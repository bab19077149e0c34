#pragma once
// The player's material stock inside the material shop.

#include <map>
#include <string>
#include <vector>

#include "content/MenuTypes.h"
#include "ui/Board.h"
#include "ui/Ref.h"

namespace ui {
class MaterialUI;
}

namespace cafe {

class MyMatsBoard : public ui::Board {
public:
    static inline const std::string prefabPath = "prefab/matshop/PagesMymat";
    std::vector<ui::Ref<ui::MaterialUI>> mats;
    std::map<game::MaterialType, ui::Ref<ui::MaterialUI>> items;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MyMatsBoard>(*this); }

    // Opens the page holding `last` when it is a material type.
    void Load(int last = -1);
    void Buy(game::MaterialType type);
    void Close() override;
};

}  // namespace cafe
