#pragma once
// A facility cell: the shop picture of a facility of one cafe, or a shop offer built from a template.

#include <memory>
#include <string>

#include "content/FacilityInfo.h"
#include "ui/UIItem.h"

namespace ui {

class FacilityUI : public UIItem {
public:
    std::shared_ptr<game::FacilityInfo> info;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<FacilityUI>(*this); }

    // `cafe` is "cafe0", "cafe1" or "cafe2".
    static FacilityUI* Build(const std::shared_ptr<game::FacilityInfo>& info, const std::string& cafe);
    // From the template (which carries the FacilityUI) under `parent` at `pos`: its child "Img" shows the
    // shop picture and its first text the price with "berry" or "베리".
    static FacilityUI* BuildShop(const std::shared_ptr<game::FacilityInfo>& info, const std::string& cafe, engine::Vec2 pos,
                                 engine::GameObject* parent, const std::string& prefabPath);
};

}  // namespace ui
