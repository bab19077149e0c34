/*
 * Checks the push set-up that LiveOp starts at boot. StartDependencyCheck hands the check to the
 * local push service, which works on threads of its own, and the result is applied when the world
 * next runs a frame. The tests therefore pair WaitIdle, which lets the background work finish,
 * with Frames, which applies what it posted. If the service is available, a user id is made, saved
 * and passed on, and then a token is registered.
 */
#include "services/LiveOp.h"

#include <gtest/gtest.h>

#include <memory>

#include "ServiceTest.h"
#include "base/Singleton.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/push/LocalPushProvider.h"
#include "services/ServiceProviders.h"

namespace services::test {
namespace {

using Dependencies = platform::PushProvider::Dependencies;

const std::optional<std::string>& UserId() { return game::Singleton<game::SettingMng>::Instance().Value().UserId(); }

class LiveOpTest : public ServiceTest {
protected:
    // The provider is installed before the component is created, and the same object fills both
    // places of SetPush. The fixture keeps a share of it to wait on and to read its records.
    LiveOp* MakeLiveOp(Dependencies result) {
        push = std::make_shared<platform::LocalPushProvider>(result);
        ServiceProviders::SetPush(push, push);
        return world->CreateObject("LiveOp")->AddComponent<LiveOp>();
    }
    // The local service's threads post into the world, so they end before it does.
    void TearDown() override {
        if (push) push->WaitIdle();
        push.reset();
        ServiceTest::TearDown();
    }
    void Restart() {
        // Background work has to end before the managers it may report to are replaced. The world
        // is kept, unlike the providers made later by MakeLiveOp.
        if (push) push->WaitIdle();
        ResetManagers();
        Boot();
    }

    std::shared_ptr<platform::LocalPushProvider> push;
};

// Accepts ASCII letters and digits by range, independent of the locale.
bool IsIdCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

TEST_F(LiveOpTest, TheCheckResultIsAppliedOnTheMainThread) {
    struct Row {
        const char* name;
        Dependencies result;
        bool setUp;
    };
    const Row rows[] = {
        {"available", Dependencies::Available, true},
        {"missing", Dependencies::Missing, false},
        {"update required", Dependencies::Outdated, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        game::Singleton<game::SettingMng>::Clear();
        // The first row saves a user id. Without removing the file, the next Load would bring it
        // back and the rows that expect no id would fail.
        std::filesystem::remove(FileOf(game::SaveLoadMng::settingSaveDir));
        game::Singleton<game::SettingMng>::Instance().Load();
        engine::LogCapture log;
        LiveOp* liveOp = MakeLiveOp(row.result);
        liveOp->StartDependencyCheck();
        push->WaitIdle();
        EXPECT_FALSE(UserId()) << "the result waits for a frame";
        EXPECT_FALSE(push->Initialized());

        Frames(1);
        EXPECT_EQ(UserId().has_value(), row.setUp);
        EXPECT_EQ(push->Initialized(), row.setUp);
        if (row.setUp) {
            EXPECT_EQ(push->UserId(), *UserId());
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_TRUE(log.Contains(std::string("Could not resolve all push dependencies: ") + platform::PushProvider::NameOf(row.result)));
        }
        // Registering the token is a second piece of background work, begun by the set-up, so it
        // needs its own wait and frame.
        push->WaitIdle();
        Frames(1);
        EXPECT_EQ(push->Tokens().size(), row.setUp ? 1u : 0u) << "the token is registered once set up";
        world->Destroy(&liveOp->Object());
        Frames(1);
    }
}

TEST_F(LiveOpTest, TheSetUpRunsEvenWhenTheBootScreenIsGone) {
    LiveOp* liveOp = MakeLiveOp(Dependencies::Available);
    liveOp->StartDependencyCheck();
    // The object goes before any frame has applied the result, so the set-up must not depend on
    // the component that asked for it.
    world->Destroy(&liveOp->Object());
    Frames(1);
    push->WaitIdle();
    Frames(1);
    EXPECT_TRUE(UserId());
    EXPECT_TRUE(push->Initialized());
}

TEST_F(LiveOpTest, TheUserIdIsMadeOnceAndSaved) {
    LiveOp* liveOp = MakeLiveOp(Dependencies::Available);
    liveOp->StartDependencyCheck();
    push->WaitIdle();
    Frames(1);
    ASSERT_TRUE(UserId());
    const std::string id = *UserId();
    EXPECT_EQ(id.size(), 20u);
    for (char c : id) EXPECT_TRUE(IsIdCharacter(c)) << c;

    // Each run boots from the saved settings and repeats the check with a new provider. The id
    // must be there before the check and unchanged after it, and the new provider must receive the
    // same one.
    for (int run = 0; run < 2; ++run) {
        Restart();
        EXPECT_EQ(UserId(), id) << "the id was saved";
        MakeLiveOp(Dependencies::Available)->StartDependencyCheck();
        push->WaitIdle();
        Frames(1);
        EXPECT_EQ(UserId(), id) << "a later run keeps the id";
        EXPECT_EQ(push->UserId(), id);
    }
}

TEST_F(LiveOpTest, MessagesAreLoggedOnTheMainThread) {
    LiveOp* liveOp = MakeLiveOp(Dependencies::Available);
    liveOp->StartDependencyCheck();
    push->WaitIdle();
    Frames(1);
    // Capturing starts after the set-up is done, so the single line expected below can come from
    // nothing but the message.
    engine::LogCapture log;
    push->Send({"berry-studio", "새 메뉴가 나왔어요"});
    push->WaitIdle();
    EXPECT_TRUE(log.Lines().empty());
    Frames(1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Received a new message from: berry-studio"));
}

TEST_F(LiveOpTest, SessionsFollowTheAppWhileTheObjectExists) {
    LiveOp* liveOp = MakeLiveOp(Dependencies::Available);
    Frames(1);
    world->NotifyPause(true);
    world->NotifyPause(false);
    EXPECT_EQ(push->SessionCalls(), (std::vector<std::string>{"end", "start", "resume"}));
    world->Destroy(&liveOp->Object());
    Frames(1);
    // The object is destroyed by now, so another pause must leave the list at its three calls.
    world->NotifyPause(true);
    EXPECT_EQ(push->SessionCalls().size(), 3u);
}

}  // namespace
}  // namespace services::test
