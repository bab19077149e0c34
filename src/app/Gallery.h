#pragma once
// The contact sheets: every catalogue picture in a grid with its path under it, drawn headless
// into PNGs of 128 pictures (FILE.png, FILE-2.png, ...), so a person can look at all of them; the
// friends' salon looks follow on FILE-salon.png, FILE-salon-2.png, ..., one friend to a row.

#include <string>

namespace app {

class Gallery {
public:
    // Returns the process's exit status.
    static int Write(const std::string& pngPath);
};

}  // namespace app
