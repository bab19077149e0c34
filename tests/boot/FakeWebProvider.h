#pragma once
// A web for the board's tests: answers from a table of addresses at once (on the asking thread),
// counts the requests per address, and keeps the addresses opened instead of opening them.

#include <map>
#include <string>
#include <vector>

#include "platform/web/WebProvider.h"

namespace services::test {

class FakeWebProvider : public platform::WebProvider {
public:
    using Status = Response::Status;

    bool reachable = true;
    std::map<std::string, Response> answers;  // a missing address answers 404
    std::vector<std::string> requested;
    std::vector<std::string> opened;

    void Serve(const std::string& url, std::string body) { answers[url] = {Status::Ok, std::move(body), ""}; }

    int Count(const std::string& url) const {
        int n = 0;
        for (const std::string& r : requested) n += r == url;
        return n;
    }

    bool Reachable() override { return reachable; }
    void Get(const std::string& url, std::size_t maxBytes, Done done) override {
        requested.push_back(url);
        auto it = answers.find(url);
        Response r = it == answers.end() ? Response{Status::ServerError, "", "the server answered 404"} : it->second;
        if (r.status == Status::Ok && r.body.size() > maxBytes) r = {Status::NetworkError, "", "the answer is too long"};
        done(std::move(r));
    }
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace services::test
