#pragma once
// The desktop's web client: GET requests over libcurl, one at a time on a worker thread of its own,
// with a cap on the connect time and on the whole transfer; redirects are not followed. Addresses
// the player opens go to the desktop's opener ("xdg-open"), started with an argument list, never
// through a shell. Dropping the client stops its thread: a running transfer is cut off and every
// request still waiting is answered with a network error. libcurl is opened by the first transfer;
// without it every request is a network error that says so.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/web/WebProvider.h"

namespace platform {

class CurlWebProvider : public WebProvider {
public:
    struct Limits {
        long connectSeconds = 5;
        long transferSeconds = 15;
    };
    CurlWebProvider() : CurlWebProvider(Limits{5, 15}, "xdg-open") {}
    CurlWebProvider(Limits limits, std::string opener);
    ~CurlWebProvider() override;
    CurlWebProvider(const CurlWebProvider&) = delete;
    CurlWebProvider& operator=(const CurlWebProvider&) = delete;

    // The desktop has no reachability signal: a host that cannot be reached is a network error.
    bool Reachable() override { return true; }
    void Get(const std::string& url, std::size_t maxBytes, Done done) override;
    bool Open(const std::string& url) override;

private:
    struct Job {
        std::string url;
        std::size_t maxBytes;
        Done done;
    };
    void Run();
    Response Transfer(const Job& job);

    Limits limits;
    std::string opener;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread worker;
};

}  // namespace platform
