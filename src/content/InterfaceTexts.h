#pragma once
// The fixed interface texts (labels, buttons, tutorial lines, hints) in Korean and English.
// A text widget shows the entry whose key is its own object name; the language switch picks the column.

#include <string_view>
#include <vector>

namespace game {

struct InterfaceText {
    const char* key;
    const char* korean;   // UTF-8
    const char* english;  // UTF-8
};

class InterfaceTexts {
public:
    // Every key once, in the order the texts are written into the preference store.
    static const std::vector<InterfaceText>& All();
    // The entry of `key`, or nullptr when no widget text has that key. Keys are case-sensitive.
    static const InterfaceText* Find(std::string_view key);
};

}  // namespace game
