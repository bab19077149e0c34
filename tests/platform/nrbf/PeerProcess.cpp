/*
 * Runs the Mono peer through a shell and moves whole files between disk and memory for the interop
 * tests. The peer's path is compiled in; without it Run starts nothing and returns the reason as
 * its text.
 */
#include "PeerProcess.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace peer {

std::string Missing() {
#if defined(BERRY_MONO) && defined(BERRY_NRBF_PEER)
    return {};
#else
    return "Mono was not found when the build was configured: install mono-mcs and mono-runtime, then re-run cmake";
#endif
}

Output Run(const std::vector<std::string>& args) {
    // The status stays -1 unless the peer exits normally, so a caller that expects 0 also notices
    // a peer that never started.
    Output out;
#if defined(BERRY_MONO) && defined(BERRY_NRBF_PEER)
    std::string cmd = std::string("'") + BERRY_MONO + "' '" + BERRY_NRBF_PEER + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    // Sends error output into the same pipe, so the peer's messages show up in the failing
    // assertion.
    cmd += " 2>&1";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.text.append(buf, n);
        int status = pclose(p);
        out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
#else
    (void)args;
    out.text = Missing();
#endif
    return out;
}

std::string TempPath(const std::string& name) {
    // The process id in the directory name keeps test processes running at the same time from
    // overwriting each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("berry-nrbf-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty vector, not as an error.
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace peer
