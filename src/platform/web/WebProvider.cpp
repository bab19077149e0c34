#include "platform/web/WebProvider.h"

#include <string_view>

namespace platform {
namespace {

// The address starts with `scheme` (lower case, as sent) and has something printable after it, with no
// space or control character anywhere.
bool HasScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

bool WebProvider::IsFetchable(const std::string& url) { return HasScheme(url, "http://") || HasScheme(url, "https://"); }

bool WebProvider::IsOpenable(const std::string& url) { return IsFetchable(url) || HasScheme(url, "market://"); }

}  // namespace platform
