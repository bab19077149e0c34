/*
 * Turns a friend's JSON talk file into Talk values and picks the one that fits the stories read.
 * Load finds the file, passes its text to Read and logs a summary of the faults; Choose then
 * searches the vector Load returned. The pointer from Choose points into that vector, so the
 * caller must keep the vector alive and unchanged while using it. Load does not run Check, so a
 * loaded set can have gaps and Choose can return null.
 */
#include "tree/TreeTalk.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace tree {
namespace {

using Json = nlohmann::json;

// Skips empty entries wherever they stand, so "a", "", "b" gives two lines: a gap does not end the
// list.
template <size_t N>
std::vector<std::string> Present(const std::array<std::string, N>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (!l.empty()) out.push_back(l);
    return out;
}

// The string fields of a talk, by name, and where each is kept.
std::map<std::string, std::string*> StringFields(Talk& t) {
    // The pointers lead into `t`, so the map is usable only while that talk stays in place. One
    // digit after "answ" names an answer and two name a reply: "answ1" is the second answer,
    // "answ10" the first reply to it. The loop bounds must match the array sizes in Talk.
    std::map<std::string, std::string*> f;
    for (int i = 0; i < 5; ++i) f["talk" + std::to_string(i)] = &t.talk[i];
    for (int i = 0; i < 2; ++i) f["answ" + std::to_string(i)] = &t.answ[i];
    for (int i = 0; i < 5; ++i) f["answ0" + std::to_string(i)] = &t.reply0[i];
    for (int i = 0; i < 4; ++i) f["answ1" + std::to_string(i)] = &t.reply1[i];
    return f;
}

}  // namespace

std::vector<std::string> Talk::Lines() const { return Present(talk); }

// Any answer other than 0 gets the replies to answer 1.
std::vector<std::string> Talk::Replies(int answer) const { return answer == 0 ? Present(reply0) : Present(reply1); }

// The path has no extension: Load gives ".json" to Find separately and adds it by hand only for
// messages.
std::string TreeTalk::PathOf(game::FriendType type, game::Language language) {
    return std::string("tree/") + (language == game::Language::English ? "English/" : "Korean/") + std::string(game::Name(type));
}

std::vector<Talk> TreeTalk::Read(std::string_view text, const std::string& file, std::vector<std::string>& errors) {
    std::vector<Talk> talks;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        errors.push_back(file + ": not JSON");
        return talks;
    }
    if (!doc.is_array()) {
        errors.push_back(file + ": not a JSON array of talks");
        return talks;
    }
    // n counts rejected entries too, so the number in a message is the talk's zero-based place in
    // the file.
    for (size_t n = 0; n < doc.size(); ++n) {
        const Json& item = doc[n];
        const std::string where = file + ": talk " + std::to_string(n) + ": ";
        if (!item.is_object()) {
            errors.push_back(where + "not an object");
            continue;
        }
        Talk t;
        auto strings = StringFields(t);
        // A fault only clears this flag and the loop goes on, so one pass reports all the faults
        // of a talk.
        bool good = true;
        std::set<std::string> seen;
        for (auto it = item.begin(); it != item.end(); ++it) {
            const std::string& name = it.key();
            const Json& v = it.value();
            // Noted before the value is checked, so a level of the wrong type is not reported as
            // missing as well.
            seen.insert(name);
            if (name == "key" || name == "level" || name == "option") {
                // A number written with a fraction, such as 1.0, counts as floating point and is
                // refused.
                if (!v.is_number_integer()) {
                    errors.push_back(where + "'" + name + "' is not a whole number");
                    good = false;
                    continue;
                }
                const int64_t i = v.get<int64_t>();
                // A key outside the int range is pinned to the nearest limit: 3000000000 becomes
                // 2147483647. No fault is recorded for it.
                if (name == "key") t.key = static_cast<int>(std::clamp<int64_t>(i, INT32_MIN, INT32_MAX));
                else if (i < 0 || i > 2) {
                    errors.push_back(where + "'" + name + "' is " + std::to_string(i) + ", not 0 to 2");
                    good = false;
                } else (name == "level" ? t.level : t.option) = static_cast<int>(i);
            } else if (auto s = strings.find(name); s != strings.end()) {
                // A null is accepted and leaves the field empty, just as leaving it out does.
                if (v.is_string()) *s->second = v.get<std::string>();
                else if (!v.is_null()) {
                    errors.push_back(where + "'" + name + "' is not a string");
                    good = false;
                }
            } else {
                errors.push_back(where + "no such field '" + name + "'");
                good = false;
            }
        }
        // "key" is not required and stays 0 when absent.
        for (const char* required : {"level", "option"})
            if (!seen.count(required)) {
                errors.push_back(where + "'" + required + "' is missing");
                good = false;
            }
        // The move comes after the last use of `strings`, whose pointers lead into `t`.
        if (good) talks.push_back(std::move(t));
    }
    return talks;
}

std::vector<std::string> TreeTalk::Check(const std::vector<Talk>& talks, const std::string& file) {
    std::vector<std::string> faults;
    std::map<std::pair<int, int>, int> count;
    for (const Talk& t : talks) {
        // Counted before its texts are checked, so a talk with empty lines is reported for those
        // and not also as missing.
        ++count[{t.level, t.option}];
        const std::string where =
            file + ": talk of chapter " + std::to_string(t.level) + " option " + std::to_string(t.option) + ": ";
        if (t.talk[0].empty()) faults.push_back(where + "no first line (talk0)");
        for (int a = 0; a < 2; ++a)
            if (t.answ[a].empty()) faults.push_back(where + "no answer " + std::to_string(a) + " (answ" + std::to_string(a) + ")");
        if (t.reply0[0].empty()) faults.push_back(where + "no reply to answer 0 (answ00)");
        if (t.reply1[0].empty()) faults.push_back(where + "no reply to answer 1 (answ10)");
    }
    for (int level = 0; level < Talk::kLevels; ++level)
        for (int option = 0; option < Talk::kOptions; ++option) {
            // Indexing adds a zero for a pair that was never counted, which is how an absent talk
            // shows up as n == 0.
            const int n = count[{level, option}];
            const std::string which = "chapter " + std::to_string(level) + " option " + std::to_string(option);
            if (n == 0) faults.push_back(file + ": no talk for " + which);
            else if (n > 1) faults.push_back(file + ": " + std::to_string(n) + " talks for " + which);
        }
    return faults;
}

std::vector<Talk> TreeTalk::Load(game::FriendType type, game::Language language) {
    const std::string path = PathOf(type, language);
    if (!engine::Resources::Find(path, {".json"})) {
        engine::Log::Error("tree talk: no talk file " + path + ".json for " + std::string(game::Name(type)) +
                           "; the talk ends without a reward");
        return {};
    }
    const auto text = engine::Resources::LoadText(path);
    if (!text) return {};  // logged by the loader
    std::vector<std::string> errors;
    std::vector<Talk> talks = Read(*text, path + ".json", errors);
    // Faults do not discard the sound talks. Three faults give one log line: the first in full,
    // then "(and 2 more faults)".
    if (!errors.empty()) {
        std::string line = errors.front();
        if (errors.size() > 1) line += " (and " + std::to_string(errors.size() - 1) + " more faults)";
        engine::Log::Error("tree talk: " + line);
    }
    return talks;
}

// Stories count from 1 and chapters from 0, so story 3 gives chapter 2. Past 3, a fresh draw is
// made on each call, so two calls for the same friend can differ. Story 0 gives -1, which matches
// no talk that Read accepts.
int TreeTalk::ChapterOf(int story) {
    if (story > 3) story = engine::Random::Range(1, 4);
    return story - 1;
}

const Talk* TreeTalk::Choose(const std::vector<Talk>& talks, int story, int option) {
    // Taken once before the loop, so every talk is compared with the same drawn chapter. If two
    // talks share a chapter and option, the first in the file wins.
    const int level = ChapterOf(story);
    for (const Talk& t : talks)
        if (t.level == level && t.option == option) return &t;
    return nullptr;
}

}  // namespace tree
