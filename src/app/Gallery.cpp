/*
 * Draws lists of picture paths as labelled grids and saves them as PNG contact sheets. Write makes
 * the catalogue sheets first and the salon sheets after them; both go through WriteSheets, which
 * cuts a list into sheets and has WriteSheet lay out, render and save each one. The first sheet
 * that cannot be saved ends the work with result 1, and the files written before it stay.
 */
#include "app/Gallery.h"

#include <iostream>

#include "core/CataloguePictures.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/sdl/SdlHeadlessBackend.h"
#include "parttime/SalonPictures.h"

namespace app {
namespace {

constexpr int kColumns = 16;
constexpr int kRowsPerSheet = 8;
// Has to match the number of pictures AllFriendPictures gives per friend, or the rows no longer
// hold one friend each.
constexpr int kSalonColumns = 13;  // the salon pictures of one friend
constexpr float kCellW = 240, kCellH = 290, kPicture = 200, kMargin = 20;

// One sheet: pictures [first, last) of `paths`.
bool WriteSheet(const std::vector<std::string>& paths, size_t first, size_t last, const std::string& file, int columns) {
    const size_t perRow = static_cast<size_t>(columns);
    // Rounds up: 20 pictures in 16 columns need (20 + 15) / 16 = 2 rows.
    const int rows = static_cast<int>((last - first + perRow - 1) / perRow);
    const engine::Vec2 size{static_cast<float>(columns) * kCellW + 2 * kMargin, rows * kCellH + 2 * kMargin};
    engine::sdl::SdlHeadlessBackend backend(size);
    engine::World world(size);
    // The world is given a pointer into the backend, so the backend is declared first and outlives
    // it.
    world.SetTextMetrics(&backend.GetTextMetrics());
    for (size_t i = first; i < last; ++i) {
        const size_t at = i - first;
        const float x = kMargin + static_cast<float>(at % perRow) * kCellW;
        // y grows upwards, so row 0 starts just under the top margin and each further row 290
        // lower.
        const float top = size.y - kMargin - static_cast<float>(at / perRow) * kCellH;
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
        // The label starts 216 below the cell's top and is 66 high, which leaves 8 before the next
        // row.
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

// Sheets FILE.png, FILE-2.png, ... of `paths` (the stem is FILE without ".png"); false when one cannot be written.
bool WriteSheets(const std::vector<std::string>& paths, const std::string& pngPath, int columns) {
    const std::string stem = pngPath.size() > 4 && pngPath.ends_with(".png") ? pngPath.substr(0, pngPath.size() - 4) : pngPath;
    const size_t perSheet = static_cast<size_t>(columns * kRowsPerSheet);
    // 130 paths in 16 columns make sheets of 128 and 2; an empty list writes nothing and counts as
    // success.
    for (size_t first = 0, sheet = 1; first < paths.size(); first += perSheet, ++sheet) {
        const std::string file = sheet == 1 ? pngPath : stem + "-" + std::to_string(sheet) + ".png";
        if (!WriteSheet(paths, first, std::min(paths.size(), first + perSheet), file, columns)) {
            std::cerr << "berrycafe: could not write the contact sheet " << file << "\n";
            return false;
        }
        std::cout << file << "\n";
    }
    return true;
}

}  // namespace

int Gallery::Write(const std::string& pngPath) {
    const std::vector<std::string> paths = game::CataloguePictures::All();
    if (!WriteSheets(paths, pngPath, kColumns)) return 1;
    // The friends' salon looks on sheets of their own (FILE-salon.png, ...), one friend to a row.
    const std::vector<std::string> salon = parttime::SalonPictures::AllFriendPictures();
    // out.png gives out-salon.png, then out-salon-2.png.
    const std::string stem = pngPath.size() > 4 && pngPath.ends_with(".png") ? pngPath.substr(0, pngPath.size() - 4) : pngPath;
    if (!WriteSheets(salon, stem + "-salon.png", kSalonColumns)) return 1;
    std::cout << "contact sheets of " << paths.size() + salon.size() << " pictures\n";
    return 0;
}

}  // namespace app
