/*
 * Turns the text of the version page and of the game list into numbers and entries, or into a
 * reason for refusing it. Both parsers check the size first, then cut the text into views without
 * copying, and let PlainNumber judge each number. Parse stops at the first bad line and returns no
 * partial list; only accepted addresses are copied into strings.
 */
#include "services/PromoList.h"

namespace services {
namespace {

// A plain decimal number of at most nine digits, nothing else.
std::optional<int> PlainNumber(std::string_view s) {
    // Nine digits give at most 999999999, which fits a 32-bit int, so the loop below needs no
    // overflow check. Leading zeros pass: "007" gives 7.
    if (s.empty() || s.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Empty parts are kept: "a,,b" gives three parts and an empty line gives one. The parts are views
// into the line's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view line, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = line.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view DropCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::optional<int> PromoList::ParseVersion(std::string_view body, std::string& error) {
    if (body.size() > kMaxVersionBytes) {
        error = "the version page is longer than " + std::to_string(kMaxVersionBytes) + " bytes";
        return std::nullopt;
    }
    // The line feed goes first, so that the carriage return of "12\r\n" is then at the end and can
    // be dropped. Only one break is removed: "12\n\n" is refused.
    if (!body.empty() && body.back() == '\n') body.remove_suffix(1);
    body = DropCarriageReturn(body);
    const std::optional<int> v = PlainNumber(body);
    if (!v) error = "the version page is not a decimal number of at most 9 digits";
    return v;
}

std::optional<std::vector<PromoList::Entry>> PromoList::Parse(std::string_view text, std::string& error) {
    if (text.size() > kMaxListBytes) {
        error = "the list is longer than " + std::to_string(kMaxListBytes) + " bytes";
        return std::nullopt;
    }
    std::vector<Entry> entries;
    const std::vector<std::string_view> lines = Split(text, '\n');
    // Index 0 is the header line, which is skipped unchecked.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> columns = Split(DropCarriageReturn(lines[i]), ',');
        // A line without a comma is passed over, which covers blank lines and the empty part after
        // a final line feed.
        if (columns.size() <= 1) continue;
        const std::string place = "line " + std::to_string(i + 1) + ": ";
        if (columns.size() < 4) {
            error = place + "fewer than 4 columns";
            return std::nullopt;
        }
        const std::optional<int> key = PlainNumber(columns[1]);
        if (!key) {
            error = place + "the key is not a plain decimal number";
            return std::nullopt;
        }
        // The key must equal the number of entries so far, which rules out gaps, repeats and
        // reordering at once. After keys 0 and 1, a key of 3 is refused with "key 3 where 2 was
        // due". Skipped lines use up no key.
        if (*key != static_cast<int>(entries.size())) {
            error = place + "key " + std::to_string(*key) + " where " + std::to_string(entries.size()) + " was due";
            return std::nullopt;
        }
        // Tested before the entry is added, so 100 games are accepted and the 101st refuses the
        // whole list.
        if (entries.size() == kMaxEntries) {
            error = place + "more than " + std::to_string(kMaxEntries) + " games";
            return std::nullopt;
        }
        // The label in column 0 is not kept, and columns after the fourth are ignored.
        entries.push_back({*key, std::string(columns[2]), std::string(columns[3])});
    }
    if (entries.empty()) {
        error = "the list holds no game";
        return std::nullopt;
    }
    return entries;
}

std::string PromoList::PictureName(int key) { return std::to_string(key) + ".jpg"; }

}  // namespace services
