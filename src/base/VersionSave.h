#pragma once
// The base of every versioned saved record: the data version of the build that created it.
// A record read from a file keeps the version it was written with; nothing migrates it.

#include "base/DataVersion.h"

namespace game {

struct VersionSave {
    DataVersion version = CurrentVersion::Build();

    // True when the record was created by a build of another data version.
    bool VersionUpgrade() const { return !version.Check(CurrentVersion::Build()); }

    bool operator==(const VersionSave&) const = default;
};

}  // namespace game
