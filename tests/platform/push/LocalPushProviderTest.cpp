/*
 * Checks that the local push provider delivers its dependency result, token and message from
 * another thread than the caller's, and that result names differ. The callbacks only record what
 * they get; the assertions run on the test thread after WaitIdle.
 */
#include "platform/push/LocalPushProvider.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

using Dependencies = PushProvider::Dependencies;

TEST(LocalPushProvider, EveryCallbackComesFromAWorkerThread) {
    // The token and the message are expected whatever the dependency result is, even for Missing
    // and Disabled.
    const Dependencies results[] = {Dependencies::Available, Dependencies::Missing, Dependencies::Disabled};
    for (Dependencies expected : results) {
        SCOPED_TRACE(PushProvider::NameOf(expected));
        LocalPushProvider push(expected);
        // Guards the vectors below, which the callbacks fill from outside the test thread.
        std::mutex mutex;
        std::vector<std::thread::id> threads;
        std::vector<Dependencies> checks;
        std::vector<std::string> tokens, senders;
        push.CheckDependencies([&](Dependencies d) {
            std::lock_guard lock(mutex);
            checks.push_back(d);
            threads.push_back(std::this_thread::get_id());
        });
        push.SetMessageHandler([&](const PushProvider::Message& m) {
            std::lock_guard lock(mutex);
            senders.push_back(m.from);
            threads.push_back(std::this_thread::get_id());
        });
        push.SetTokenHandler([&](const std::string& token) {
            std::lock_guard lock(mutex);
            tokens.push_back(token);
            threads.push_back(std::this_thread::get_id());
        });
        push.Send({"studio", "hello"});
        // Has to come before the checks: they read the vectors without the lock, and the callbacks
        // refer to locals that end with this loop pass.
        push.WaitIdle();
        EXPECT_EQ(checks, (std::vector<Dependencies>{expected}));
        EXPECT_EQ(tokens, (std::vector<std::string>{LocalPushProvider::kToken}));
        EXPECT_EQ(senders, (std::vector<std::string>{"studio"}));
        // One entry for each of the three callbacks, so a lost or repeated call shows up here.
        ASSERT_EQ(threads.size(), 3u);
        for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(LocalPushProvider, ResultNamesAreDistinct) {
    const Dependencies all[] = {Dependencies::Available, Dependencies::Missing, Dependencies::Outdated, Dependencies::Disabled,
                                Dependencies::Other};
    std::set<std::string> names;
    for (Dependencies d : all) names.insert(PushProvider::NameOf(d));
    // The set drops duplicates, so two results sharing a name would make it smaller than the
    // array.
    EXPECT_EQ(names.size(), std::size(all));
    EXPECT_EQ(std::string(PushProvider::NameOf(Dependencies::Available)), "Available");
}

}  // namespace
}  // namespace platform
