#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary file in the
// same folder, are flushed to disk, and the temporary file is renamed over the old one.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // False, with the reason in `error`, when the file could not be written; the old file is then untouched.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error);
};

}  // namespace engine
