#pragma once
// The cross-promotion server's answers as the game reads them: the version page (one bounded decimal
// number) and the list of games (a header line, then "label,key,picture address,store address" per
// game). Server text is never trusted: a list whose keys are not 0, 1, 2 … in line order is refused
// as a whole, and a key is kept only as a number, so no file name is ever made of server text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class PromoList {
public:
    struct Entry {
        int key = 0;
        std::string picture;  // picture address
        std::string store;    // store page address
    };

    static constexpr std::size_t kMaxVersionBytes = 64;
    static constexpr std::size_t kMaxListBytes = 64 * 1024;
    static constexpr int kMaxVersion = 999999999;
    static constexpr std::size_t kMaxEntries = 100;

    // The version page's number (one line break at its end allowed); nothing, with the reason in
    // `error`, for anything else.
    static std::optional<int> ParseVersion(std::string_view body, std::string& error);
    // The list's entries; nothing, with the line and reason in `error`, when the list is refused.
    static std::optional<std::vector<Entry>> Parse(std::string_view text, std::string& error);
    // The cached picture's file name for a key ("3.jpg").
    static std::string PictureName(int key);
};

}  // namespace services
