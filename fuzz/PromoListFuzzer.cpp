// libFuzzer entry: any bytes go through the cross-promotion list and version readers; what they accept
// must hold keys 0..n-1 in order, within the caps, and make only "<digits>.jpg" picture names.
#include "services/PromoList.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto list = services::PromoList::Parse(text, error)) {
        if (list->empty() || list->size() > services::PromoList::kMaxEntries || size > services::PromoList::kMaxListBytes) std::abort();
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].key != static_cast<int>(i)) std::abort();
            const std::string name = services::PromoList::PictureName((*list)[i].key);
            if (name.find_first_not_of("0123456789") != name.size() - 4 || name.substr(name.size() - 4) != ".jpg") std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    error.clear();
    if (const auto v = services::PromoList::ParseVersion(text, error)) {
        if (*v < 0 || *v > services::PromoList::kMaxVersion) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
