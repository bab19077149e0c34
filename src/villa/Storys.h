#pragma once
// A friend's story chapters as its story file holds them: a JSON array of {"story": n, "content": text}.

#include <optional>
#include <string>
#include <vector>

namespace villa {

struct Story {
    int story = 0;        // the chapter, 0 to 3
    std::string content;  // its text; "" when the file leaves it out
};

struct Storys {
    std::vector<Story> storys;

    // Reads the file's text, wrapped as {"storys": TEXT}. Nothing, with `error` set to what is wrong and
    // where, when it is not such an array.
    static std::optional<Storys> Parse(const std::string& text, std::string& error);
    // The first chapter object of that index, or null.
    const Story* Find(int story) const;
    // The indexes 0 to 3 that no chapter object holds.
    std::vector<int> MissingChapters() const;
};

}  // namespace villa
