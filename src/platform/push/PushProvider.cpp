/*
 * Turns the result of a dependency check into text. Other, and a value outside the enum, leave the
 * switch and get "UnavailableOther", so the pointer is never null.
 */
#include "platform/push/PushProvider.h"

namespace platform {

const char* PushProvider::NameOf(Dependencies result) {
    switch (result) {
        case Dependencies::Available: return "Available";
        case Dependencies::Missing: return "UnavailableMissing";
        case Dependencies::Outdated: return "UnavailableUpdateRequired";
        case Dependencies::Disabled: return "UnavailableDisabled";
        case Dependencies::Other: break;
    }
    return "UnavailableOther";
}

}  // namespace platform
