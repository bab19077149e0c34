#pragma once
// The web as the game's services see it: GET requests with a size cap, a reachability query, and
// handing an address to the system's browser or store. A request's answer may come on any thread.

#include <cstddef>
#include <functional>
#include <string>

namespace platform {

class WebProvider {
public:
    struct Response {
        enum class Status { Ok, NetworkError, ServerError };
        Status status = Status::NetworkError;
        std::string body;
        std::string error;  // what went wrong, for the log
    };
    using Done = std::function<void(Response)>;

    virtual ~WebProvider() = default;
    virtual bool Reachable() = 0;
    // Fetches `url`; a body longer than `maxBytes` is a network error. `done` runs once, on any thread.
    virtual void Get(const std::string& url, std::size_t maxBytes, Done done) = 0;
    // Opens an address the player chose in the browser or store; false, logged, when it cannot.
    virtual bool Open(const std::string& url) = 0;

    // Only plain web addresses are ever fetched: "http://" or "https://" followed by a host.
    static bool IsFetchable(const std::string& url);
    // What may be opened: a fetchable address or the phone store's "market://" pages.
    static bool IsOpenable(const std::string& url);
};

}  // namespace platform
