#pragma once
// A part of a screen that writes texts of its own in the player's language (a price with its word, a
// box's offer): told when the settings switch the language, it writes them again in the new one.
// The labels that read their words from the scene (TextSetting, LocalText) need no such part.

namespace ui {

class LanguageListener {
public:
    virtual ~LanguageListener() = default;
    // Called on every listener of the scene, shown or hidden, after the language has changed.
    virtual void LanguageChanged() = 0;
};

}  // namespace ui
