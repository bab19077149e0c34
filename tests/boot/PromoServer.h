/*
 * The constructor starts the script as a child process and blocks until it prints its port on a
 * pipe; the destructor ends that child and waits for it.
 */
#pragma once
// The development promotion server (tools/promo/promo_server.py) on a free port of 127.0.0.1,
// serving a folder, for as long as the object lives.

#include <filesystem>
#include <string>

#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace game::test {

class PromoServer {
public:
    explicit PromoServer(const std::filesystem::path& root) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string script = std::string(BERRY_TEST_DATA) + "/../../tools/promo/promo_server.py";
        std::string python = "python3", rootFlag = "--root", rootArg = root.string(), portFlag = "--port", port0 = "0";
        // The arguments point into the named strings above, which must outlive the spawn call.
        char* argv[] = {python.data(), script.data(), rootFlag.data(), rootArg.data(), portFlag.data(), port0.data(), nullptr};
        if (posix_spawnp(&pid, "python3", &actions, nullptr, argv, environ) != 0) pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent's write end must close before the read: otherwise a child that exits without
        // printing would never cause end of file, and fscanf would hang.
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        int port = 0;
        if (pid > 0 && fscanf(in, "port %d", &port) == 1) base = "http://127.0.0.1:" + std::to_string(port);
        fclose(in);
    }
    ~PromoServer() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    // "http://127.0.0.1:PORT", or empty when the server did not start.
    std::string base;

private:
    // Zero means no child; without the destructor's check, kill(0) would signal the test's own
    // process group.
    pid_t pid = 0;
};

}  // namespace game::test
