#pragma once
// Runs the Mono peer (NrbfPeer.exe) from a test and collects what it prints.

#include <cstdint>
#include <string>
#include <vector>

namespace peer {

struct Output {
    int status = -1;
    std::string text;  // standard output, then standard error
};

// Empty when the build found Mono and compiled the peer; otherwise why the interop tests cannot run.
std::string Missing();
Output Run(const std::vector<std::string>& args);

std::string TempPath(const std::string& name);
std::vector<uint8_t> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace peer
