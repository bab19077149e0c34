#include "app/Gallery.h"

#include <iostream>

#include "core/CataloguePictures.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/sdl/SdlHeadlessBackend.h"

namespace app {
namespace {

constexpr int kColumns = 16;
constexpr int kRowsPerSheet = 8;
constexpr float kCellW = 240, kCellH = 290, kPicture = 200, kMargin = 20;

// One sheet: pictures [first, last) of `paths`.
bool WriteSheet(const std::vector<std::string>& paths, size_t first, size_t last, const std::string& file) {
    const int rows = static_cast<int>((last - first + kColumns - 1) / kColumns);
    const engine::Vec2 size{kColumns * kCellW + 2 * kMargin, rows * kCellH + 2 * kMargin};
    engine::sdl::SdlHeadlessBackend backend(size);
    engine::World world(size);
    world.SetTextMetrics(&backend.GetTextMetrics());
    for (size_t i = first; i < last; ++i) {
        const size_t at = i - first;
        const float x = kMargin + static_cast<float>(at % kColumns) * kCellW;
        const float top = size.y - kMargin - static_cast<float>(at / kColumns) * kCellH;
        engine::GameObject* picture = world.CreateObject(paths[i]);
        picture->SetAnchors({0, 0}, {0, 0});
        picture->SetPivot({0.5f, 1});
        picture->SetAnchoredPos({x + kCellW / 2, top - 10});
        picture->SetSize({kPicture, kPicture});
        auto* image = picture->AddComponent<engine::Image>();
        image->SetSprite(paths[i]);
        image->SetPreserveAspect(true);
        engine::GameObject* label = world.CreateObject("Label");
        label->SetAnchors({0, 0}, {0, 0});
        label->SetPivot({0.5f, 1});
        label->SetAnchoredPos({x + kCellW / 2, top - kPicture - 16});
        label->SetSize({kCellW - 12, kCellH - kPicture - 24});
        auto* text = label->AddComponent<engine::Text>();
        text->SetText(paths[i].substr(4));  // without the common "img/"
        text->SetFontSize(18);
        text->SetColor({90, 61, 43, 255});
        text->SetAlign(engine::TextAlign::UpperCenter);
    }
    backend.GetCanvas().Clear({250, 246, 240, 255});
    world.Render(backend.GetCanvas());
    return backend.SaveScreenshot(file);
}

}  // namespace

int Gallery::Write(const std::string& pngPath) {
    const std::vector<std::string> paths = game::CataloguePictures::All();
    const std::string stem = pngPath.size() > 4 && pngPath.ends_with(".png") ? pngPath.substr(0, pngPath.size() - 4) : pngPath;
    const size_t perSheet = static_cast<size_t>(kColumns * kRowsPerSheet);
    for (size_t first = 0, sheet = 1; first < paths.size(); first += perSheet, ++sheet) {
        const std::string file = sheet == 1 ? pngPath : stem + "-" + std::to_string(sheet) + ".png";
        if (!WriteSheet(paths, first, std::min(paths.size(), first + perSheet), file)) {
            std::cerr << "berrycafe: could not write the contact sheet " << file << "\n";
            return 1;
        }
        std::cout << file << "\n";
    }
    std::cout << "contact sheets of " << paths.size() << " pictures\n";
    return 0;
}

}  // namespace app
