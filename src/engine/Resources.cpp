/*
 * Maps resource paths to files under one root folder, reads texts and pictures with a size cap,
 * and finds a picture's dimensions from its header without decoding it. A sprite path goes through
 * the file lookup, then the capped read, then the SVG, PNG or JPEG parser chosen by extension, and
 * the answer is cached by path. The root, the set of missing files already logged and the
 * installed picture check are state shared by the whole process.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <mutex>
#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Scenes, templates and stories are tens of kilobytes; a file this large is not one of ours.
constexpr std::size_t MaxTextBytes = 16u * 1024 * 1024;

fs::path& RootSlot() {
    static fs::path root = "assets";
    return root;
}

// The files already reported missing, each reported once.
struct Reported {
    std::mutex mutex;
    std::set<std::string> paths;
};
Reported& TheReported() {
    static Reported reported;
    return reported;
}

// Pictures are at most a few megabytes; a file this large is not one of ours.
constexpr std::size_t MaxPictureBytes = 32u * 1024 * 1024;

// Reads the size from the opening svg tag, which has to start within the first 4096 bytes. A
// positive width and height win; otherwise the last two numbers of the viewBox are used, so a
// viewBox of "0 0 48 24" gives 48 by 24. When neither works the result is empty.
std::optional<Vec2> SvgSize(std::string_view data) {
    const std::string head(data.substr(0, 4096));
    const size_t open = head.find("<svg");
    if (open == std::string::npos) return {};
    const size_t close = head.find('>', open);
    const std::string tag = head.substr(open, close == std::string::npos ? std::string::npos : close - open);
    // The value of name="..." in the tag, as text.
    auto attr = [&](const std::string& name) -> std::optional<std::string> {
        for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
            // Whitespace must come before the name, otherwise the search for "width" would stop at
            // "stroke-width".
            if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
            size_t i = at + name.size();
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i >= tag.size() || tag[i] != '=') continue;
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
            const size_t end = tag.find(tag[i], i + 1);
            if (end == std::string::npos) return {};
            return tag.substr(i + 1, end - i - 1);
        }
        return {};
    };
    auto number = [](const std::string& text) -> std::optional<float> {
        char* end = nullptr;
        // strtof stops at the first character that is not part of the number, so "24px" gives 24.
        // Writing the test as !(v > 0) also turns away NaN.
        const float v = std::strtof(text.c_str(), &end);
        if (end == text.c_str() || !(v > 0)) return {};
        return v;
    };
    auto w = attr("width"), h = attr("height");
    if (w && h)
        if (auto wn = number(*w), hn = number(*h); wn && hn) return Vec2{*wn, *hn};
    if (auto box = attr("viewBox")) {
        std::string text = *box;
        for (char& c : text)
            if (c == ',') c = ' ';
        float x, y, bw, bh;
        if (std::sscanf(text.c_str(), "%f %f %f %f", &x, &y, &bw, &bh) == 4 && bw > 0 && bh > 0) return Vec2{bw, bh};
    }
    return {};
}

// Joins n bytes with the most significant first: 0x01 0x02 gives 258. The caller makes sure that n
// bytes are there, and n is at most 4 to fit the result.
uint32_t BigEndian(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// In a PNG the 8-byte signature is followed by the header chunk's length and type, 4 bytes each,
// so the width sits at byte 16 and the height at byte 20. That is why 24 bytes are enough.
std::optional<Vec2> PngSize(std::string_view data) {
    if (data.size() < 24) return {};
    const auto* h = reinterpret_cast<const unsigned char*>(data.data());
    if (h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {};
    return Vec2{static_cast<float>(BigEndian(h + 16, 4)), static_cast<float>(BigEndian(h + 20, 4))};
}

// Walks the segments after the two-byte start marker until a frame header, which stores the height
// before the width. A segment's length counts its own two bytes but not the marker: one at offset
// 2 with length 16 is followed by the next at 2 + 2 + 16 = 20.
std::optional<Vec2> JpegSize(std::string_view data) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    size_t i = 2, n = data.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return {};
    while (i + 9 < n) {
        if (p[i] != 0xFF) return {};
        const unsigned char marker = p[i + 1];
        const size_t len = BigEndian(p + i + 2, 2);
        // C4, C8 and CC lie in the same range but are not frame headers, so their bytes would be
        // misread as a size.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return Vec2{static_cast<float>(BigEndian(p + i + 7, 2)), static_cast<float>(BigEndian(p + i + 5, 2))};
        if (len < 2) return {};
        i += 2 + len;
    }
    return {};
}

}  // namespace

void Resources::SetRoot(const fs::path& assetsDir) {
    RootSlot() = assetsDir;
    // What is missing under one folder may be there under another: each is reported afresh.
    Reported& r = TheReported();
    std::lock_guard lock(r.mutex);
    r.paths.clear();
}
const fs::path& Resources::Root() { return RootSlot(); }

// The order of the extensions is the priority: the first regular file wins. Each is appended to
// the path, so a dot already in the name is kept. A file system error counts as not found because
// of the error code overload.
std::optional<fs::path> Resources::Find(const std::string& path, std::initializer_list<const char*> extensions) {
    if (path.empty()) return {};
    std::error_code ec;
    for (const char* ext : extensions) {
        fs::path candidate = Root() / (path + ext);
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::optional<fs::path> Resources::FindImage(const std::string& path) {
    std::error_code ec;
    if (fs::path(path).is_absolute()) {
        if (fs::is_regular_file(path, ec)) return fs::path(path);
        return {};
    }
    return Find(path, {".svg", ".png", ".jpg", ".jpeg"});
}

std::optional<fs::path> Resources::FindFont(const std::string& path) {
    if (auto own = Find(path, {".ttf", ".otf"})) return own;
    // The system folders are searched by file name alone: "font/NanumSquareRoundB" becomes
    // "NanumSquareRoundB.ttf" there.
    const std::string file = fs::path(path).filename().string() + ".ttf";
    std::error_code ec;
    for (const char* dir : {"/usr/share/fonts/truetype/nanum", "/usr/share/fonts/truetype", "/usr/local/share/fonts"}) {
        fs::path candidate = fs::path(dir) / file;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Find(path, {".json", ".txt", ""});
    if (!file) {
        ReportMissing("text", path);
        return {};
    }
    RegularFile::Result read = RegularFile::Read(*file, MaxTextBytes);
    if (!read) {
        Log::Error("cannot read " + file->string() + ": " + read.error);
        return {};
    }
    return std::move(read.bytes);
}

std::optional<Vec2> Resources::NativeSize(const std::string& path) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::optional<Vec2>> cache;
    // Held during the file read too, so two threads asking for the same path read it once. An
    // empty result is cached as well, and a missing picture is not searched for again.
    std::lock_guard lock(mutex);
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<Vec2> size;
    if (auto file = FindImage(path)) size = NativeSizeOfFile(*file);
    cache[path] = size;
    return size;
}

std::optional<Vec2> Resources::NativeSizeOfFile(const fs::path& file) {
    const RegularFile::Result read = ReadPicture(file);
    if (!read) return {};
    return NativeSizeOfData(read.bytes, file.extension().string());
}

namespace {
Resources::PictureCheck pictureCheck = nullptr;
}  // namespace

void Resources::SetPictureCheck(PictureCheck check) { pictureCheck = check; }

// With no check installed, every picture passes.
bool Resources::DecodesWhole(std::string_view data) { return !pictureCheck || pictureCheck(data); }

// Whatever is neither ".svg" nor ".png" is tried as a JPEG, whose start marker test gives nothing
// for other data.
std::optional<Vec2> Resources::NativeSizeOfData(std::string_view data, const std::string& extension) {
    if (extension == ".svg") return SvgSize(data);
    if (extension == ".png") return PngSize(data);
    return JpegSize(data);
}

RegularFile::Result Resources::ReadPicture(const fs::path& file) { return RegularFile::Read(file, MaxPictureBytes); }

void Resources::ReportMissing(const std::string& kind, const std::string& path) {
    Reported& r = TheReported();
    std::lock_guard lock(r.mutex);
    // The insert succeeds only for a new key. The kind is part of it, so one path missing both as
    // a scene and as a text is logged once for each.
    if (r.paths.insert(kind + ":" + path).second) Log::Error("missing " + kind + " '" + path + "' (looked under " + Root().string() + ")");
}

}  // namespace engine
