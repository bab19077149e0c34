#pragma once
// One started SDL subsystem (video, audio), stopped again when it goes; SDL counts nested starts.

#include <cstdint>
#include <string>

namespace engine::sdl {

class SdlSubsystem {
public:
    explicit SdlSubsystem(uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool Ok() const { return ok; }
    // SDL's reason when it did not start.
    const std::string& Error() const { return error; }

private:
    uint32_t flags;
    bool ok;
    std::string error;
};

}  // namespace engine::sdl
