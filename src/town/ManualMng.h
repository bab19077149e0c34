#pragma once
// The illustrated manual: its pages are the children of `contents`, turned one at a time.

#include "engine/Component.h"

namespace game {

class ManualMng : public engine::ComponentOf<ManualMng> {
public:
    engine::ObjectId contents;  // whose children are the pages
    int32_t prevPage = -1;      // the page shown; -1 before the manual is first opened

    void ManualOn();
    void ToPage(int page);
    // From the last page back to the first, and the other way round.
    void ToNext();
    void ToPrev();
    void ManualOff();
    int PageCount() const;
    void Configure(const engine::ComponentData& data) override;
    void RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) override { contents = copyOf(contents); }
};

}  // namespace game
