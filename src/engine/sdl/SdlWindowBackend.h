#pragma once
// The desktop and phone backend: a resizable window showing the portrait canvas scaled to fit, with
// bars where the proportions differ; mouse and touch as the pointer; music through SDL_mixer.
// Frames are drawn into a canvas-sized texture first, so screenshots have the canvas's own pixels
// whatever the window's size.

#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/sdl/SdlMusic.h"
#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/SdlSubsystem.h"
#include "engine/sdl/SdlTextMetrics.h"

namespace engine::sdl {

class SdlWindowBackend : public Backend {
public:
    // Opens the window; throws std::runtime_error when there is no display or no renderer at all.
    // Only one may exist at a time.
    explicit SdlWindowBackend(Vec2 canvasSize = {1080, 1920}, const std::string& title = "Berry Cafe");

    Canvas& GetCanvas() override { return *canvas; }
    TextMetrics& GetTextMetrics() override { return metrics; }
    MusicPlayer& GetMusic() override { return music; }
    std::vector<PlatformEvent> PollEvents() override;
    void Present() override;
    bool SaveScreenshot(const std::string& pngPath) override;
    void ShowNotice(const std::string& title, const std::string& text) override;

    uint32_t WindowId() const;
    // The renderer's name ("opengl", "software", ...).
    std::string RendererName() const;

private:
    void MakeFrameTexture();

    Vec2 canvasSize;
    SdlSubsystem video;
    WindowPtr window;
    RendererPtr renderer;
    TexturePtr frame;
    SdlTextMetrics metrics;
    std::unique_ptr<SdlCanvas> canvas;
    SdlMusic music;
    SdlEventTranslator events;
};

}  // namespace engine::sdl
