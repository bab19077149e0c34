#pragma once
// The presentation backend seen from the engine's frame loop: it pumps platform events into
// `PlatformEvent`s, presents frames and takes screenshots.

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"

namespace engine {

struct PlatformEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, BackDown, BackUp, Quit, Pause, Resume };
    Kind kind;
    Vec2 pos;  // canvas pixels, y up (pointer events only)
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual Canvas& GetCanvas() = 0;
    virtual TextMetrics& GetTextMetrics() = 0;
    virtual MusicPlayer& GetMusic() = 0;
    // Platform events since the last call, in order.
    virtual std::vector<PlatformEvent> PollEvents() = 0;
    // Shows what was drawn since the last Clear.
    virtual void Present() = 0;
    // Writes what was drawn since the last Clear to a PNG file; false with a logged reason on failure.
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
    // Tells the player something the game cannot go on well without (a save file it cannot read):
    // a message box over the window until dismissed; headless, a logged warning "notice: ...".
    virtual void ShowNotice(const std::string& title, const std::string& text) = 0;
};

}  // namespace engine
