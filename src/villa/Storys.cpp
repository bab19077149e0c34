/*
 * Turns a story file's text into a checked list of chapters and answers lookups on it. Parse stops
 * at the first fault and returns nothing, so one bad entry rejects the whole file. Absent chapters
 * are no fault: an empty list parses, and MissingChapters then names 0, 1, 2 and 3.
 */
#include "villa/Storys.h"

#include <nlohmann/json.hpp>

namespace villa {

std::optional<Storys> Storys::Parse(const std::string& text, std::string& error) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse("{\"storys\":" + text + "}");
    } catch (const nlohmann::json::parse_error& e) {
        // The wrapper adds 10 bytes in front of the file's own.
        const long at = static_cast<long>(e.byte) - 10;
        // Counted in the file's own bytes: a fault at wrapped byte 25 is reported as 15, and one
        // inside the wrapper as 0.
        error = "not JSON near byte " + std::to_string(at < 0 ? 0 : at);
        return std::nullopt;
    }
    const nlohmann::json& list = doc["storys"];
    if (!list.is_array()) {
        error = "not a list of chapters";
        return std::nullopt;
    }
    Storys read;
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string where = "entry " + std::to_string(i);
        if (!entry.is_object()) {
            error = where + " is not a chapter object";
            return std::nullopt;
        }
        Story s;
        // An entry without "story" keeps the default and so stands for chapter 0.
        if (auto it = entry.find("story"); it != entry.end()) {
            if (!it->is_number_integer()) {
                error = where + ": \"story\" is not a whole number";
                return std::nullopt;
            }
            const auto n = it->get<long long>();
            // Checked while still a long long: 4294967296 is refused here, where narrowing it
            // first could have turned it into 0.
            if (n < 0 || n > 3) {
                error = where + ": chapter " + std::to_string(n) + " is not 0 to 3";
                return std::nullopt;
            }
            s.story = static_cast<int>(n);
        }
        if (auto it = entry.find("content"); it != entry.end()) {
            if (!it->is_string()) {
                error = where + ": \"content\" is not text";
                return std::nullopt;
            }
            s.content = it->get<std::string>();
        }
        read.storys.push_back(std::move(s));
    }
    return read;
}

// On duplicates the earlier entry wins. The pointer leads into `storys` and lasts only while that
// vector is unchanged.
const Story* Storys::Find(int story) const {
    for (const Story& s : storys)
        if (s.story == story) return &s;
    return nullptr;
}

std::vector<int> Storys::MissingChapters() const {
    std::vector<int> missing;
    for (int i = 0; i < 4; ++i)
        if (!Find(i)) missing.push_back(i);
    return missing;
}

}  // namespace villa
