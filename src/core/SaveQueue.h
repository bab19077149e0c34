#pragma once
// The save files waiting to be written. A record that changes asks for its file; the file is written
// once at the end of the frame, however often the record changed in it, and at once at a pause, a
// quit or before the managers are dropped (a restart in tests and tools). A crash loses at most the
// frame it happened in, and each file is still replaced whole.

#include <functional>
#include <string_view>

namespace game {

class SaveQueue {
public:
    // Asks for `file` to be written by `write`, which saves the record as it is at that time. A file
    // already waiting keeps its place and its writer.
    static void Mark(std::string_view file, std::function<void()> write);
    // Writes every file waiting, in the order they were asked for.
    static void Flush();
    static bool Pending();
};

}  // namespace game
