#pragma once
// The talks a friend can have under the berry tree: three for each story chapter, each with the
// friend's lines, the player's two answers and the friend's replies to each. A friend's talks are
// one JSON array per language, "tree/Korean/<FriendType>" and "tree/English/<FriendType>".

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/FriendTypes.h"
#include "core/Language.h"

namespace tree {

struct Talk {
    static constexpr int kLevels = 3;   // story chapters 0 to 2
    static constexpr int kOptions = 3;  // talks per chapter

    int key = 0;
    int level = 0;   // the chapter the talk belongs to
    int option = 0;  // which of the chapter's three talks
    std::array<std::string, 5> talk;   // "talk0".."talk4": the friend's lines
    std::array<std::string, 2> answ;   // "answ0", "answ1": the two answers offered
    std::array<std::string, 5> reply0;  // "answ00".."answ04": the replies after answer 0
    std::array<std::string, 4> reply1;  // "answ10".."answ13": the replies after answer 1

    // The lines that are there, in order (an empty string marks one that is not).
    std::vector<std::string> Lines() const;
    std::vector<std::string> Replies(int answer) const;
};

class TreeTalk {
public:
    // Where a friend's talks are, by the language the game shows (English, else Korean).
    static std::string PathOf(game::FriendType type, game::Language language);

    // Reads a talk file's text. Every fault goes into `errors` as "FILE: talk N: ...": text that is no
    // JSON array, a talk that is no object, a field the talk does not have, a field of the wrong type, a
    // level or option out of range. A talk with a fault is left out; the others are kept. A string field
    // left out reads as "".
    static std::vector<Talk> Read(std::string_view text, const std::string& file, std::vector<std::string>& errors);

    // What a complete talk file holds, beyond what Read checks: exactly one talk for each chapter 0 to 2
    // and each option 0 to 2, every talk with a first line, both answers and a first reply to each.
    // Each fault is one line "FILE: ...".
    static std::vector<std::string> Check(const std::vector<Talk>& talks, const std::string& file);

    // The friend's talks in that language; with no file or a file that cannot be read, one logged line
    // and nothing.
    static std::vector<Talk> Load(game::FriendType type, game::Language language);

    // The talk of the chapter a friend with `story` stories read has now (a friend past the third story
    // takes a chapter 1 to 3 at random), option `option`; null when the file has none.
    static const Talk* Choose(const std::vector<Talk>& talks, int story, int option);
    // The chapter index (0 to 2) that Choose looks up for `story`; draws for a story past 3.
    static int ChapterOf(int story);
};

}  // namespace tree
