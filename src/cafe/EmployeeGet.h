#pragma once
// The panel that pays what the barista earned while the cafe was closed: berries for the coffees
// sold, or a gift the level-3 barista brought instead.

#include <memory>

#include "content/EmployeeInfo.h"
#include "engine/Component.h"

namespace cafe {

class EmployeeGet : public engine::ComponentOf<EmployeeGet> {
public:
    std::shared_ptr<const game::EmployeeInfo> info;  // the barista
    engine::ObjectId getText;                        // child "GetText"
    engine::ObjectId image;                          // child "Image"
    engine::ObjectId item;                           // child "Item"

    // Shows and pays `berry` (as GetBerry works it out: berries, or -1 for a gift), opening on the
    // barista's picture; a touch on it shows the text and the gift. The earnings are
    // then settled: the barista's time away starts again from now, so they are never paid twice.
    void Load(int berry);
    void OpenImage();
    void OpenText();
    void Close();
    void SetText(const std::string& text);
};

}  // namespace cafe
