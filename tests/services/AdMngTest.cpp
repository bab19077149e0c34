/*
 * Asks AdMng for reward videos and checks who is paid, how much and when. A probe asks under a
 * code, the provider reports the reward and the close, and the effects appear once the world runs
 * a frame: berries, finished job, event, handler call and the load of the next video. The scripted
 * provider reports either by itself or when a test calls DeliverOnOtherThread, which leaves time
 * to destroy objects in between. The managers are shared singletons, so rows of a table clear them
 * or compare values before and after.
 */
#include "services/AdMng.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "ProbeReceiver.h"
#include "ServiceTest.h"
#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/ParttimeDataMng.h"
#include "core/TimeMng.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "parttime/JobVideoReward.h"
#include "platform/ads/DesktopVideoProvider.h"
#include "platform/ads/ScriptedVideoProvider.h"
#include "services/Config.h"

namespace services::test {
namespace {

using game::Parttime;
using game::Singleton;
using platform::ScriptedVideoProvider;

int Berry() { return Singleton<game::InventoryMng>::Instance().Value().Berry(); }

// A job that has not been finished reads as a default DateTime, which is what the tests compare
// with.
engine::DateTime JobTime(Parttime job) { return Singleton<game::ParttimeDataMng>::Instance().Value().Time(job); }

class AdMngTest : public ServiceTest {
protected:
    // The provider has to be set before Init, because Init already asks it for the first video.
    // The fixture keeps a share of it, so its counters can still be read after the controller is
    // destroyed.
    AdMng* MakeAd(std::shared_ptr<ScriptedVideoProvider> network) {
        provider = std::move(network);
        engine::GameObject* o = world->CreateObject("AdMng");
        AdMng* ad = o->AddComponent<AdMng>();
        ad->rewardBasedVideo = provider;
        ad->Init();
        return ad;
    }
    ProbeReceiver* MakeReceiver(const std::string& name) {
        return world->CreateObject(name)->AddComponent<ProbeReceiver>();
    }

    std::shared_ptr<ScriptedVideoProvider> provider;
};

TEST_F(AdMngTest, InitKeepsTheControllerTaggedAcrossLoadsAndLoadsAVideo) {
    AdMng* ad = MakeAd(std::make_shared<ScriptedVideoProvider>(ScriptedVideoProvider::Mode::Reward));
    EXPECT_EQ(ad->Object().Tag(), "admng");
    EXPECT_EQ(AdMng::Find(), ad);
    // Exactly one object may be kept across scene loads, and it must be the one that carries the
    // controller.
    ASSERT_EQ(world->Survivors().size(), 1u);
    EXPECT_EQ(world->Survivors()[0].get(), &ad->Object());
    EXPECT_EQ(provider->LoadCount(), 1);
    EXPECT_EQ(provider->LastAdUnitId(), Config::Current().rewardedVideoAdUnitId);
    EXPECT_TRUE(provider->IsLoaded());

    ad->InitAdNetwork();
    EXPECT_TRUE(provider->Initialized());
}

TEST_F(AdMngTest, TheRewardGoesWhereTheCodeSays) {
    struct Row {
        const char* name;
        int where;
        int option;
        bool paysBerries;
        int receiverWhere;  // -1: the receiver is not called
        const char* event;  // nullptr: no event
        int finishedJob;    // -1: no job is finished
    };
    // Each row is one request code with everything it may change. For example, code 1 pays
    // berries, calls the handler with 1 and records ad_berry, while code 2 just calls the handler.
    // Option 7 matches none of the jobs checked below, so that row must change nothing although
    // its code is the one for part-time jobs.
    const Row rows[] = {
        {"part-time job finished at once", 0, static_cast<int>(Parttime::Salon), false, -1, "ad_friend", static_cast<int>(Parttime::Salon)},
        {"part-time with no such job", 0, 7, false, -1, nullptr, -1},
        {"item shop berries", 1, 0, true, 1, "ad_berry", -1},
        {"material shop re-draw", 2, 0, false, 2, nullptr, -1},
        {"friend cheer-up", 3, 0, false, 3, nullptr, -1},
        {"map open", -1, 0, false, -1, nullptr, -1},
        {"unknown code", 4, 0, false, -1, nullptr, -1},
    };
    AdMng* ad = MakeAd(std::make_shared<ScriptedVideoProvider>(ScriptedVideoProvider::Mode::Reward));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the Salon job finished by the first row would still count as finished in
        // the later ones.
        Singleton<game::ParttimeDataMng>::Clear();
        // Moves the clock so that the time of a new payment differs from the one stored before. A
        // row that wrongly stamped the shop time would otherwise go unnoticed.
        engine::Clock::Advance(engine::TimeSpan::FromHours(2));
        ProbeReceiver* receiver = MakeReceiver("Receiver");
        const int berriesBefore = Berry();
        const size_t eventsBefore = EventNames().size();
        const int loadsBefore = provider->LoadCount();
        const engine::DateTime shopAdBefore = Singleton<game::TimeMng>::Instance().Value().lastShopAdTime;

        // The job request goes through JobVideoReward with a handler of its own and not through
        // the probe's Ask. That is why the probe's call list stays empty in the part-time rows.
        if (row.where == AdMng::kParttimeFinish) {
            // The part-time screen's own request, with its handler.
            parttime::JobVideoReward::Show(receiver->Object().Id(), static_cast<Parttime>(row.option));
        } else if (row.where < 0) {
            // A shop asked, then the town map opened before the reward came.
            receiver->Ask(*ad, AdMng::kBerries);
            // Forgetting takes back both the berries and the handler of a request already made,
            // and leaves the code at -1, as the check of ad->where below expects.
            ad->ForgetRequest();
        } else {
            receiver->Ask(*ad, row.where);
        }
        EXPECT_EQ(Berry(), berriesBefore) << "nothing is paid outside a frame";
        EXPECT_TRUE(receiver->calls.empty());
        // One frame is enough for the reward and for the close that follows it, so the load count
        // has already risen by one.
        Frames(1);

        const int paid = Berry() - berriesBefore;
        if (row.paysBerries) {
            // The amount isn't fixed, so it is checked against both bounds, which are themselves
            // allowed. The handler's figure is then compared with what the inventory really
            // gained.
            EXPECT_GE(paid, AdMng::kMinBerries);
            EXPECT_LE(paid, AdMng::kMaxBerries);
            EXPECT_EQ(Singleton<game::TimeMng>::Instance().Value().lastShopAdTime, engine::Clock::Now());
        } else {
            EXPECT_EQ(paid, 0);
            EXPECT_EQ(Singleton<game::TimeMng>::Instance().Value().lastShopAdTime, shopAdBefore);
        }
        if (row.receiverWhere < 0) {
            EXPECT_TRUE(receiver->calls.empty());
        } else {
            ASSERT_EQ(receiver->calls.size(), 1u);
            EXPECT_EQ(receiver->calls[0].where, row.receiverWhere);
            // In rows that pay no berries the gain is 0, so the handler must be told 0 as well.
            EXPECT_EQ(receiver->calls[0].berries, paid);
        }
        const auto events = EventNames();
        if (row.event) {
            ASSERT_EQ(events.size(), eventsBefore + 1);
            EXPECT_EQ(events.back(), row.event);
        } else {
            EXPECT_EQ(events.size(), eventsBefore);
        }
        for (Parttime job : {Parttime::Babysitter, Parttime::Sandwich, Parttime::Delivery, Parttime::Salon}) {
            const bool finished = static_cast<int>(job) == row.finishedJob;
            // Compares two truth values for every job. With finishedJob at -1 all four must be
            // untouched, and with Salon exactly that one must have a time.
            EXPECT_EQ(JobTime(job) != engine::DateTime{}, finished) << static_cast<int>(job);
            if (finished) {
                EXPECT_TRUE(Singleton<game::ParttimeDataMng>::Instance().Value().Done(job));
            }
        }
        EXPECT_EQ(ad->where, row.where) << "the code is kept after the reward";
        EXPECT_EQ(provider->LoadCount(), loadsBefore + 1) << "closing loads the next video";
        world->Destroy(&receiver->Object());
        Frames(1);
    }
}

// The first reward is handled in a frame before the second request is made, so each video has its
// own amount. The extra frames at the end would reveal a reward that is paid again.
TEST_F(AdMngTest, TwoShopVideosPayTwoAmountsEachOnce) {
    AdMng* ad = MakeAd(std::make_shared<ScriptedVideoProvider>(ScriptedVideoProvider::Mode::Reward));
    ProbeReceiver* counter = MakeReceiver("MyBerry");
    const int start = Berry();
    counter->Ask(*ad, AdMng::kBerries);
    Frames(1);
    counter->Ask(*ad, AdMng::kBerries);
    Frames(3);
    ASSERT_EQ(counter->calls.size(), 2u);
    EXPECT_EQ(Berry(), start + counter->calls[0].berries + counter->calls[1].berries);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ad_berry", "ad_berry"}));
    // Drops the managers from memory and boots them again, so the sum matches only if both
    // payments reached the save file.
    ResetManagers();
    Boot();
    EXPECT_EQ(Berry(), start + counter->calls[0].berries + counter->calls[1].berries) << "the berries were saved";
}

TEST_F(AdMngTest, SkippedOrMissingVideosPayNothing) {
    struct Row {
        const char* name;
        ScriptedVideoProvider::Mode mode;
        int shows;  // videos actually shown by three presses
        int loads;  // loads asked for by Init and the three presses
    };
    // Both rows end at four loads for different reasons. Skipping gives one load from Init and one
    // after each of three closes. With no video, Init asks once and each of three presses asks
    // again. The show count, 3 against 0, tells them apart.
    const Row rows[] = {
        {"skipped: each close loads the next", ScriptedVideoProvider::Mode::Close, 3, 4},
        {"never loaded: each press asks again", ScriptedVideoProvider::Mode::None, 0, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdMng* ad = MakeAd(std::make_shared<ScriptedVideoProvider>(row.mode));
        ProbeReceiver* counter = MakeReceiver("MyBerry");
        const int start = Berry();
        for (int i = 0; i < 3; ++i) {
            counter->Ask(*ad, AdMng::kBerries);
            Frames(1);
        }
        EXPECT_EQ(Berry(), start);
        EXPECT_TRUE(counter->calls.empty());
        EXPECT_EQ(provider->ShowCount(), row.shows);
        EXPECT_EQ(provider->LoadCount(), row.loads);
        world->Destroy(&ad->Object());
        world->Destroy(&counter->Object());
        Frames(1);
    }
    // The analytics file is not emptied between rows, so one check at the end covers both.
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(AdMngTest, ARewardFromAnotherThreadIsPaidOnTheMainThreadDuringAFrame) {
    // With OnRequest the provider holds its report back until DeliverOnOtherThread is called, so
    // frames can pass while the video is still open.
    AdMng* ad = MakeAd(std::make_shared<ScriptedVideoProvider>(ScriptedVideoProvider::Mode::Reward,
                                                                ScriptedVideoProvider::Delivery::OnRequest));
    ProbeReceiver* board = MakeReceiver("MatShop");
    board->Ask(*ad, AdMng::kMatShopRedraw);
    Frames(2);
    EXPECT_TRUE(board->calls.empty()) << "the network has not reported yet";

    provider->DeliverOnOtherThread();
    // The report has arrived by now, but neither the handler nor the next load may run on the
    // delivering thread. The load count is still the 1 from Init.
    EXPECT_TRUE(board->calls.empty()) << "the report waits for the main thread";
    EXPECT_EQ(provider->LoadCount(), 1);

    Frames(1);
    ASSERT_EQ(board->calls.size(), 1u);
    // The thread that steps the world is the test's own, so the handler must have run inside
    // Frames.
    EXPECT_EQ(board->calls[0].thread, std::this_thread::get_id());
    EXPECT_EQ(provider->LoadCount(), 2) << "the closed event was handled too";
}

TEST_F(AdMngTest, ARewardForSomethingDestroyedMeanwhileIsDroppedSafely) {
    struct Row {
        const char* name;
        int where;
        bool destroyController;
        bool destroyTarget;
        bool paysBerries;
        bool loadsNext;
    };
    // Losing the controller stops everything, even the next load. Losing the receiver stops just
    // what needed it: berries go to the inventory and are paid anyway, while a re-draw or cheer-up
    // has nobody left to act on.
    const Row rows[] = {
        {"controller gone: nothing runs", 1, true, false, false, false},
        {"berry counter gone: the berries are still paid", 1, false, true, true, true},
        {"material shop gone: no re-draw", 2, false, true, false, true},
        {"friend choice gone: no cheer-up", 3, false, true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdMng* ad = MakeAd(std::make_shared<ScriptedVideoProvider>(ScriptedVideoProvider::Mode::Reward,
                                                                    ScriptedVideoProvider::Delivery::OnRequest));
        ProbeReceiver* target = MakeReceiver("Target");
        target->Ask(*ad, row.where);
        // The objects go while the video is still pending, so the later report finds the
        // controller or the receiver already destroyed.
        if (row.destroyController) world->Destroy(&ad->Object());
        if (row.destroyTarget) world->Destroy(&target->Object());
        Frames(1);
        const int start = Berry();

        provider->DeliverOnOtherThread();
        Frames(2);
        EXPECT_EQ(Berry() > start, row.paysBerries);
        // Init accounts for the first load. The second comes from handling the close, which takes
        // a living controller.
        EXPECT_EQ(provider->LoadCount(), row.loadsNext ? 2 : 1);
        // In the other rows the probe has been destroyed and its pointer must not be followed.
        if (!row.destroyTarget) {
            EXPECT_TRUE(target->calls.empty());
        }
        // The rows share one world, so the leftovers of this one are destroyed before the next
        // makes its own controller and receivers.
        for (engine::GameObject* o : world->Roots()) world->Destroy(o);
        Frames(1);
    }
}

TEST_F(AdMngTest, EachVideoPaysTheHandlerOfTheRequestThatShowedIt) {
    struct Row {
        const char* name;
        bool partTimeScreenGone;  // the part-time screen is gone when its reward comes
    };
    const Row rows[] = {{"every screen in turn", false}, {"the part-time screen gone: its job stays as it was", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Singleton<game::ParttimeDataMng>::Clear();
        AdMng* ad = MakeAd(std::make_shared<ScriptedVideoProvider>(ScriptedVideoProvider::Mode::Reward,
                                                                    ScriptedVideoProvider::Delivery::OnRequest));
        ProbeReceiver* shop = MakeReceiver("MatShop");
        ProbeReceiver* choice = MakeReceiver("FriendChoice");
        ProbeReceiver* parttime = MakeReceiver("Parttime");
        // Plays one video to its end: a frame passes with the video pending, the report comes from
        // another thread, and a second frame handles it on the main thread.
        auto watch = [&] {
            Frames(1);
            provider->DeliverOnOtherThread();
            Frames(1);
        };
        // The three requests run one after another on the same controller. Each must replace the
        // handler of the one before, or an earlier screen would be paid for a later video.
        shop->Ask(*ad, AdMng::kMatShopRedraw);
        watch();
        choice->Ask(*ad, AdMng::kFriendCheer);
        watch();
        ASSERT_EQ(shop->calls.size(), 1u);
        EXPECT_EQ(shop->calls[0].where, AdMng::kMatShopRedraw);
        ASSERT_EQ(choice->calls.size(), 1u);
        EXPECT_EQ(choice->calls[0].where, AdMng::kFriendCheer);

        const size_t eventsBefore = EventNames().size();
        parttime::JobVideoReward::Show(parttime->Object().Id(), Parttime::Delivery);
        if (row.partTimeScreenGone) world->Destroy(&parttime->Object());
        watch();
        // Unlike berries, a job reward depends on its screen: with the screen gone, neither the
        // job's time nor an event is written.
        EXPECT_EQ(JobTime(Parttime::Delivery) != engine::DateTime{}, !row.partTimeScreenGone);
        EXPECT_EQ(EventNames().size(), eventsBefore + (row.partTimeScreenGone ? 0 : 1));
        EXPECT_EQ(shop->calls.size() + choice->calls.size(), 2u) << "the earlier requests are not paid again";
        for (engine::GameObject* o : world->Roots()) world->Destroy(o);
        Frames(1);
    }
}

TEST_F(AdMngTest, TheDesktopPanelPaysOnlyAWatchedVideo) {
    struct Row {
        const char* name;
        int frames;  // of 0.1 s before the close button is pressed
        bool pays;
    };
    // At 0.1 s a frame, 55 frames are 5.5 s and earn the reward, while 20 frames are 2 s and do
    // not. The length needed lies somewhere between the two.
    const Row rows[] = {{"watched", 55, true}, {"closed early", 20, false}};
    // MakeAd takes a scripted provider, so the controller is put together by hand here. Provider
    // and controller serve both rows, and the second row relies on the video loaded when the first
    // was closed.
    auto desktop = std::make_shared<platform::DesktopVideoProvider>();
    engine::GameObject* o = world->CreateObject("AdMng");
    AdMng* ad = o->AddComponent<AdMng>();
    ad->rewardBasedVideo = desktop;
    ad->Init();
    ProbeReceiver* counter = MakeReceiver("MyBerry");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int start = Berry();
        counter->calls.clear();
        counter->Ask(*ad, AdMng::kBerries);
        ASSERT_TRUE(desktop->Panel());
        Frames(row.frames);
        // Checked before the close button is pressed, so a watched video has to pay while its
        // panel is still open.
        EXPECT_EQ(Berry() > start, row.pays);
        EXPECT_EQ(counter->calls.size(), row.pays ? 1u : 0u);
        desktop->Panel().Get()->Find("Close")->GetComponent<engine::Button>()->Press();
        Frames(2);
        EXPECT_FALSE(desktop->Panel());
        EXPECT_TRUE(desktop->IsLoaded()) << "closing loaded the next video";
    }
}

}  // namespace
}  // namespace services::test
