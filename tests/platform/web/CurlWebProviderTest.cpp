/*
 * Starts a real HTTP server as a child process and checks how the curl client turns replies,
 * failures and refused addresses into a status, a body and an error text. SetUp fills a temporary
 * folder, spawns the server on it and reads the chosen port from the child's standard output, and
 * the tests build their URLs from that. Fetch makes the callback interface blocking. The address
 * test needs no server, so it runs outside the fixture.
 */
#include "platform/web/CurlWebProvider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program. It is handed to posix_spawnp so
// that the child gets the same environment as the test.
extern char** environ;

namespace platform::test {
namespace {

namespace fs = std::filesystem;
using Status = WebProvider::Response::Status;

// The development promotion server on a free port of 127.0.0.1, serving a temporary folder.
class CurlWebProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string that ends in them.
        std::string pattern = (fs::temp_directory_path() / "berry-web-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "moregames");
        std::ofstream(root / "moregames" / "ver.html") << "7\n";
        // 5000 bytes is five times the default cap of 1000 in Fetch, so this file can't be
        // delivered whole.
        std::ofstream(root / "big.jpg") << std::string(5000, 'x');

        int out[2];
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string script = std::string(BERRY_TEST_DATA) + "/../../tools/promo/promo_server.py";
        std::string python = "python3", rootArg = root.string(), portFlag = "--port", port0 = "0", rootFlag = "--root";
        char* argv[] = {python.data(), const_cast<char*>(script.c_str()), rootFlag.data(), rootArg.data(), portFlag.data(), port0.data(), nullptr};
        ASSERT_EQ(posix_spawnp(&server, "python3", &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its copy of the write end. Otherwise a server that dies before
        // printing its port would leave fscanf waiting forever instead of seeing the end of the
        // file.
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        int port = 0;
        ASSERT_EQ(fscanf(in, "port %d", &port), 1);
        fclose(in);
        base = "http://127.0.0.1:" + std::to_string(port);
    }
    void TearDown() override {
        // The id is still 0 when SetUp failed before the spawn, and kill with 0 would signal the
        // test's own process group.
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        fs::remove_all(root);
    }
    // Waits until the callback has filled the promise. The promise is a local captured by
    // reference, so the callback must run exactly once: with no call this blocks forever, and a
    // second set_value would throw.
    static WebProvider::Response Fetch(WebProvider& web, const std::string& url, std::size_t max = 1000) {
        std::promise<WebProvider::Response> answer;
        web.Get(url, max, [&answer](WebProvider::Response r) { answer.set_value(std::move(r)); });
        return answer.get_future().get();
    }

    fs::path root;
    std::string base;
    pid_t server = 0;
};

}  // namespace

TEST_F(CurlWebProviderTest, AnswersAreSortedIntoBodiesAndErrors) {
    CurlWebProvider web(CurlWebProvider::Limits{2, 2}, "true");
    struct Row {
        std::string url;
        Status status;
        std::string body;
    };
    const Row rows[] = {
        {base + "/moregames/ver.html", Status::Ok, "7\n"},
        {base + "/moregames/adsinfo_7.csv", Status::ServerError, ""},  // 404
        {base + "/big.jpg", Status::NetworkError, ""},                 // over the cap
        {base + "/drop", Status::NetworkError, ""},
        {base + "/stall", Status::NetworkError, ""},                   // cut off by the transfer time-out
        {"file://" + (root / "moregames" / "ver.html").string(), Status::NetworkError, ""},
        {"http://127.0.0.1:1/", Status::NetworkError, ""},            // nothing listens
    };
    for (const Row& r : rows) {
        const WebProvider::Response got = Fetch(web, r.url);
        EXPECT_EQ(got.status, r.status) << r.url << ": " << got.error;
        EXPECT_EQ(got.body, r.body) << r.url;
        if (r.status != Status::Ok) {
            EXPECT_FALSE(got.error.empty()) << r.url;
        }
    }
}

TEST_F(CurlWebProviderTest, DroppingTheClientAnswersWhatIsStillWaiting) {
    // Declared outside the inner block because the callbacks hold references to them and may run
    // as late as the client's destructor.
    std::promise<WebProvider::Response> stalled, queued;
    {
        CurlWebProvider web(CurlWebProvider::Limits{2, 30}, "true");
        web.Get(base + "/stall", 1000, [&](WebProvider::Response r) { stalled.set_value(std::move(r)); });
        // This file exists and would normally be answered with Ok. Expecting NetworkError shows
        // that the request was still waiting behind the stalled one when the client went away.
        web.Get(base + "/moregames/ver.html", 1000, [&](WebProvider::Response r) { queued.set_value(std::move(r)); });
    }
    EXPECT_EQ(stalled.get_future().get().status, Status::NetworkError);
    EXPECT_EQ(queued.get_future().get().status, Status::NetworkError);
}

TEST(WebAddressTest, OnlyWebAndStoreAddressesPass) {
    for (const char* ok : {"http://a.test/x", "https://a.test/x?y=1"}) {
        EXPECT_TRUE(WebProvider::IsFetchable(ok)) << ok;
        EXPECT_TRUE(WebProvider::IsOpenable(ok)) << ok;
    }
    EXPECT_TRUE(WebProvider::IsOpenable("market://details?id=a.b"));
    EXPECT_FALSE(WebProvider::IsFetchable("market://details?id=a.b"));
    // The scheme is matched in lower case and a host must follow it. A space or line break
    // anywhere, even in front, rejects the address.
    for (const char* bad : {"", "http://", "HTTP://a.test", "file:///etc/passwd", "javascript:alert(1)", "intent://x#Intent;end",
                            "ftp://a.test", "http://a.test/ x", "http://a.test/\nx", " https://a.test"}) {
        EXPECT_FALSE(WebProvider::IsFetchable(bad)) << bad;
        EXPECT_FALSE(WebProvider::IsOpenable(bad)) << bad;
    }
    CurlWebProvider web(CurlWebProvider::Limits{1, 1}, "true");
    EXPECT_FALSE(web.Open("javascript:alert(1)"));
    EXPECT_TRUE(web.Open("https://a.test/x"));
}

}  // namespace platform::test
