#pragma once
// Owns the first-visit flags and their save file.

#include <optional>

#include "core/TraceInfo.h"

namespace game {

class TraceMng {
public:
    // The record; throws before Load.
    TraceInfo& Value();
    bool IsLoaded() const { return trace.has_value(); }
    // Reads the file, or starts with every flag false, written at once.
    void Load();
    // Does nothing before Load.
    void Save();

private:
    std::optional<TraceInfo> trace;
};

}  // namespace game
