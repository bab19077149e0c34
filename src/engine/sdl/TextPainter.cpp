/*
 * Turns a styled text into one white texture and remembers it. Render builds a key from whatever
 * changes the pixels and asks the cache first. On a miss it lays the text out, renders a surface
 * per line, merges them into one block and uploads it. Colour is left out of the key because
 * tinting happens at draw time.
 */
#include "engine/sdl/TextPainter.h"

#include "engine/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Whichever limit is reached first applies: a 1000x100 block counts as 400,000 bytes, so about 167
// of those fill the byte budget well before the entry limit.
constexpr size_t kTextBudgetBytes = 64u << 20;
constexpr size_t kTextBudgetEntries = 512;

// Horizontal alignment only; the block's vertical place is the canvas's business.
TextAlign RowAlign(TextAlign align) {
    // Styles that differ only in vertical alignment end up with the same cache key and share a
    // block.
    switch (align) {
        case TextAlign::UpperLeft: case TextAlign::MiddleLeft: case TextAlign::LowerLeft: return TextAlign::UpperLeft;
        case TextAlign::UpperCenter: case TextAlign::MiddleCenter: case TextAlign::LowerCenter: return TextAlign::UpperCenter;
        default: return TextAlign::UpperRight;
    }
}

// Lays the line's coverage onto the block; where lines overlap the stronger coverage wins.
void MergeCoverage(SDL_Surface* block, SDL_Surface* line, int left, int top) {
    for (int y = 0; y < line->h; ++y) {
        const int by = top + y;
        if (by < 0 || by >= block->h) continue;
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(line->pixels) + y * line->pitch);
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(block->pixels) + by * block->pitch);
        for (int x = 0; x < line->w; ++x) {
            const int bx = left + x;
            if (bx < 0 || bx >= block->w) continue;
            // Both surfaces must be ARGB8888, with alpha in the top byte. Taking the maximum keeps
            // one line's transparent pixels from erasing the descenders of the line above.
            const uint32_t a = std::max(src[x] >> 24, dst[bx] >> 24);
            dst[bx] = (a << 24) | 0x00FFFFFFu;
        }
    }
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, SdlTextMetrics& metrics)
    : renderer(renderer), metrics(metrics), blocks(kTextBudgetBytes, kTextBudgetEntries) {}

TextPainter::Block TextPainter::Render(const std::string& utf8, const TextStyle& style, float width) {
    TTF_Font* font = metrics.Font(style);
    if (!font || utf8.empty()) return {};
    const int lineSkip = TTF_FontLineSkip(font);
    // Glyphs may be taller than the step between lines, so the last line needs extra room. With
    // height 50 and skip 46, three lines make a texture 142 high but a layoutHeight of 138.
    const int overhang = std::max(0, TTF_FontHeight(font) - lineSkip);
    auto finish = [&](SDL_Texture* texture) {
        Block b;
        b.texture = texture;
        SDL_QueryTexture(texture, nullptr, nullptr, &b.width, &b.height);
        b.layoutHeight = static_cast<float>(b.height - overhang);
        return b;
    };

    const TextAlign rowAlign = RowAlign(style.align);
    // The wrap width is keyed in quarter pixels, so 300.1 and 300 share a block. Unwrapped text
    // uses -1, because its lines do not depend on the width.
    const std::string key = style.font + '\x1f' + std::to_string(SdlTextMetrics::PixelSize(style)) + '\x1f' +
                            std::to_string(style.wrap ? std::lround(width * 4) : -1) + '\x1f' +
                            std::to_string(static_cast<int>(rowAlign)) + '\x1f' + utf8;
    if (SDL_Texture* cached = blocks.Find(key)) return finish(cached);

    const TextLayout layout = metrics.Layout(utf8, style, width, style.wrap);
    std::vector<SurfacePtr> rows;
    int blockWidth = 1;
    for (const TextLayout::Line& line : layout.Lines()) {
        SurfacePtr row;
        // An empty line still adds a null row, so that row indexes match line indexes and the line
        // keeps its height.
        if (!line.text.empty()) {
            row.reset(TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255}));
            if (row && row->format->format != SDL_PIXELFORMAT_ARGB8888)
                row.reset(SDL_ConvertSurfaceFormat(row.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        }
        // The measured width may exceed the surface's; covering both keeps the alignment offset
        // from going negative.
        if (row) blockWidth = std::max({blockWidth, row->w, static_cast<int>(std::ceil(line.width))});
        rows.push_back(std::move(row));
    }
    const int blockHeight = std::max(1, lineSkip * static_cast<int>(rows.size()) + overhang);
    SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, blockWidth, blockHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return {};
    // Transparent white rather than transparent black, so linear scaling does not blend dark
    // fringes into the glyph edges.
    SDL_FillRect(block.get(), nullptr, 0x00FFFFFFu);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        const float left = TextLayout::AlignLeft(layout.Lines()[i].width, static_cast<float>(blockWidth), rowAlign);
        MergeCoverage(block.get(), rows[i].get(), static_cast<int>(std::lround(left)), lineSkip * static_cast<int>(i));
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, block.get()));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The cache owns the texture; the returned block only borrows it, until the next Insert at the
    // latest or until Clear.
    return finish(blocks.Insert(key, std::move(texture)));
}

}  // namespace engine::sdl
