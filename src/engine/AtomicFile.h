#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary file in the
// same folder, are flushed to disk, and the temporary file is renamed over the old one.
//
// The temporary file is created new under a name no one else uses ("NAME.tmp-PID-N", exclusively,
// never through a link), so a link or a folder planted beside the file is neither followed nor in the
// way: the write goes on under the next name.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // False, with the reason in `error`, when the file could not be written; the old file is then untouched.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error);
    // Removes the temporary files a killed run left in the folder (regular files and links, never what a
    // link points to); how many. Call only while holding the folder, so no other run is writing there.
    static int RemoveStale(const std::filesystem::path& folder);
    // Whether a file name is one of the temporary names Write uses (or the plain "NAME.tmp" of older runs).
    static bool IsTemporaryName(const std::string& name);
};

}  // namespace engine
