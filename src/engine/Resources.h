#pragma once
// The game's built-in resources, found by path without extension under the assets folder:
// "img/menu/Americano0" resolves to img/menu/Americano0.svg, .png or .jpg.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/RegularFile.h"

namespace engine {

class Resources {
public:
    static void SetRoot(const std::filesystem::path& assetsDir);
    static const std::filesystem::path& Root();

    // The image file for a sprite path, or nothing. An absolute path to an existing file (pictures
    // downloaded into the data folder) is taken as it is.
    static std::optional<std::filesystem::path> FindImage(const std::string& path);
    // The file with one of the given extensions (".json", ".txt"), or nothing.
    static std::optional<std::filesystem::path> Find(const std::string& path, std::initializer_list<const char*> extensions);
    // The font file for a font path ("font/NanumSquareRoundB"), also looking in the system's font folders.
    static std::optional<std::filesystem::path> FindFont(const std::string& path);
    // A text asset's contents; nothing, with one logged error per path, when it is missing.
    static std::optional<std::string> LoadText(const std::string& path);
    // A picture's own size: an SVG's declared width and height, a PNG's or JPEG's pixels. Nothing
    // when missing or unreadable.
    static std::optional<Vec2> NativeSize(const std::string& path);
    // The same for a picture file by its name on disk (not cached), and for its bytes with its
    // extension (".svg", ".png", ".jpg").
    static std::optional<Vec2> NativeSizeOfFile(const std::filesystem::path& file);
    static std::optional<Vec2> NativeSizeOfData(std::string_view data, const std::string& extension);
    // Whether the bytes of a PNG or JPEG decode as a whole picture, by the decoder the backend installs
    // (null: none, in tests without a backend; then only the header is read). Checked after the size.
    using PictureCheck = bool (*)(std::string_view data);
    static void SetPictureCheck(PictureCheck check);
    static bool DecodesWhole(std::string_view data);
    // A picture file's bytes: a regular file only, never waited on, at most 32 MiB.
    static RegularFile::Result ReadPicture(const std::filesystem::path& file);

    // Logs a missing resource once per path; later calls for the same path stay quiet.
    static void ReportMissing(const std::string& kind, const std::string& path);
};

}  // namespace engine
