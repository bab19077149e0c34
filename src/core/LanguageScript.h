#pragma once
// The interface texts of the chosen language, written into the preference store one entry per
// text key, where every labelled widget reads its text by its own object name.

#include <string>

namespace game {

class LanguageScript {
public:
    std::string returnWord;  // the last text looked up

    // Settles the language (an unsettled one follows the device: Korean, else English; saved) and
    // writes every text of that language into the preference store.
    void Init();
    // The stored text under `word`; empty when there is none.
    std::string ReturnWord(const std::string& word);
};

}  // namespace game
