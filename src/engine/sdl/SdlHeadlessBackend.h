#pragma once
// The backend with no window: frames are drawn by SDL's software renderer into a canvas-sized picture
// in memory, so screenshots and pixel checks work on machines without a display. It reports no
// platform events (the script driver makes its own input) and plays no sound.

#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "engine/sdl/SilentMusic.h"

namespace engine::sdl {

class SdlHeadlessBackend : public Backend {
public:
    // Throws std::runtime_error when SDL cannot make the picture or its renderer.
    explicit SdlHeadlessBackend(Vec2 canvasSize = {1080, 1920});

    Canvas& GetCanvas() override { return canvas; }
    TextMetrics& GetTextMetrics() override { return metrics; }
    MusicPlayer& GetMusic() override { return music; }
    std::vector<PlatformEvent> PollEvents() override { return {}; }
    void Present() override {}
    bool SaveScreenshot(const std::string& pngPath) override;
    void ShowNotice(const std::string& title, const std::string& text) override;

    // The drawn colour of the canvas pixel whose lower-left corner is (x, y), y up; black outside.
    Color Pixel(int x, int y);
    SdlCanvas& GetSdlCanvas() { return canvas; }
    SilentMusic& GetSilentMusic() { return music; }

private:
    SurfacePtr frame;
    RendererPtr renderer;
    SdlTextMetrics metrics;
    SdlCanvas canvas;
    SilentMusic music;
};

}  // namespace engine::sdl
