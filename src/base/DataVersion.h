#pragma once
// The data version a saved record was created with: major, minor and patch.

#include <cstdint>

namespace game {

struct DataVersion {
    int32_t MAJOR = 0;
    int32_t MINOR = 0;
    int32_t PATCH = 0;

    DataVersion() = default;
    DataVersion(int32_t major, int32_t minor, int32_t patch) : MAJOR(major), MINOR(minor), PATCH(patch) {}

    // True when all three numbers equal those of `version`.
    bool Check(const DataVersion& version) const {
        return MAJOR == version.MAJOR && MINOR == version.MINOR && PATCH == version.PATCH;
    }
    bool operator==(const DataVersion&) const = default;
};

// The data version of this build.
struct CurrentVersion {
    static constexpr int32_t MAJOR = 1;
    static constexpr int32_t MINOR = 0;
    static constexpr int32_t PATCH = 1;

    static DataVersion Build() { return DataVersion(MAJOR, MINOR, PATCH); }
};

}  // namespace game
