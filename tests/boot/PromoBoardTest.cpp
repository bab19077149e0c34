/*
 * Drives the promotion board of the boot screen from server answer to opened store page, mostly
 * against a fake web whose answers are set by address. A test serves a version, a list and
 * pictures, calls Boot to load the scene and run its frames, and then reads the board, the cached
 * files, the stored version and the log. The data folder outlives web and world, so a test can
 * play several starts by calling NewWeb, Serve and Boot again. One test uses the real client
 * against a fixture server, and the last two check the list parser alone.
 */
#include "services/BoardAdsDay1Ent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FakeWebProvider.h"
#include "PromoServer.h"
#include "boot/BootComponents.h"
#include "core/GameTest.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/web/CurlWebProvider.h"
#include "services/Config.h"
#include "services/MusicController.h"
#include "services/PromoList.h"
#include "services/ServiceComponents.h"
#include "services/ServiceProviders.h"
#include "ui/UiComponents.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using services::BoardAdsDay1Ent;
using services::PromoList;
using services::test::FakeWebProvider;

const std::string kBase = "http://promo.test";
const std::string kVersionUrl = kBase + "/moregames/ver.html";
std::string ListUrl(int v) { return kBase + "/moregames/adsinfo_" + std::to_string(v) + ".csv"; }
std::string PictureUrl(int key) { return kBase + "/pic/" + std::to_string(key) + ".jpg"; }
std::string StoreUrl(int key) { return "https://store.test/game" + std::to_string(key); }

// The smallest bytes the board takes as a JPEG of the given size: the start marker and a frame header.
std::string Jpeg(int width, int height) {
    // A braced list keeps the zero byte, where a plain string literal would end at it.
    std::string b = {'\xFF', '\xD8', '\xFF', '\xC0', 0, 17, 8};
    // Height comes before width, each as two bytes with the high one first: a width of 300 is 1
    // and 44, since 1 * 256 + 44 = 300. Sizes up to 65535 fit.
    b += static_cast<char>(height >> 8);
    b += static_cast<char>(height & 0xFF);
    b += static_cast<char>(width >> 8);
    b += static_cast<char>(width & 0xFF);
    b += std::string(12, '\0');
    b += "\xFF\xD9";
    return b;
}

// A list of n games in the server's format: CR LF between lines, none after the last.
std::string List(int n, const std::string& end = "\r\n") {
    std::string text = "name,key,picture,store";
    for (int k = 0; k < n; ++k) text += end + "Game" + std::to_string(k) + "," + std::to_string(k) + "," + PictureUrl(k) + "," + StoreUrl(k);
    return text;
}

class PromoBoardTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Resources::SetRoot(BERRY_ASSETS_DIR);
        engine::RegisterEngineComponents();
        ui::RegisterComponents();
        services::RegisterComponents();
        RegisterBootComponents();
        services::Config::Reset();
        services::Config::Override("promoServer", kBase);
        // The sink holds `this`, so TearDown has to replace it before the fixture is gone. Info
        // lines are dropped, so Logged cannot find them.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level != engine::LogLevel::Info) logged.push_back(line);
        });
        NewWeb();
    }
    void TearDown() override {
        world.reset();
        services::MusicController::instance = nullptr;
        services::ServiceProviders::Reset();
        engine::Log::SetSink({});
        services::Config::Reset();
        GameTest::TearDown();
    }
    // Drops answers and recorded requests together, so counts after it belong to the next start
    // alone; Serve has to be called again.
    void NewWeb() {
        web = std::make_shared<FakeWebProvider>();
        services::ServiceProviders::SetWeb(web);
    }
    // A server at version v with n games and their pictures.
    void Serve(int v, int n) {
        web->Serve(kVersionUrl, std::to_string(v) + "\n");
        web->Serve(ListUrl(v), List(n));
        for (int k = 0; k < n; ++k) web->Serve(PictureUrl(k), Jpeg(300, 200));
    }
    // Boots the boot screen (its start shows the board) and runs `seconds` of frames.
    BoardAdsDay1Ent& Boot(double seconds = 4, engine::Vec2 screen = {1080, 1920}) {
        // Logged then speaks of this start only. The board returned at the end belongs to `world`,
        // so the next Boot leaves the reference dangling.
        logged.clear();
        world = std::make_unique<engine::World>(screen);
        EXPECT_TRUE(world->LoadSceneNow("boot"));
        Run(seconds);
        return *BoardAdsDay1Ent::Find();
    }
    void Run(double seconds) {
        // Ten frames to the second; the half rounds to the nearest whole frame, so 4 seconds are
        // 40 steps and 0 seconds none.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) world->Step(0.1);
    }
    bool Shown(const char* board) { return world->FindPath(std::string("Boot/PromoBoard/") + board)->ActiveSelf(); }
    bool BoardShown() { return Shown("Portrait") || Shown("Landscape"); }
    // False when the object is missing, hidden or covered at its centre; otherwise a press and
    // release there, and one frame for the board to react.
    bool Tap(const std::string& path) {
        engine::GameObject* o = world->FindPath(path);
        if (!o || !o->ActiveInHierarchy()) return false;
        const engine::Vec2 at = o->WorldRect().Center();
        if (!world->TouchReaches(*o, at)) return false;
        world->PointerDown(at);
        world->PointerUp(at);
        world->Step(0.1);
        return true;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& l : logged)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Every file and folder the data folder holds, by relative path, besides the game's own.
    std::set<std::string> PromoFiles() const {
        std::set<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(folder)) {
            const std::string rel = fs::relative(e.path(), folder).string();
            // The prefix has no slash, so siblings such as WebViewData.old are listed too and a
            // leftover of a cache swap shows up.
            if (rel.rfind("WebViewData", 0) == 0) out.insert(rel);
        }
        return out;
    }
    int PictureRequests() const {
        int n = 0;
        for (const std::string& r : web->requested) n += r.find("/pic/") != std::string::npos;
        return n;
    }

    std::shared_ptr<FakeWebProvider> web;
    std::unique_ptr<engine::World> world;
    std::vector<std::string> logged;
};

}  // namespace

TEST_F(PromoBoardTest, AFreshServerIsCachedAndShownWithTheFirstGameLarge) {
    Serve(7, 9);
    BoardAdsDay1Ent& board = Boot();
    ASSERT_TRUE(board.IsDown()) << ::testing::PrintToString(logged);
    EXPECT_TRUE(Shown("Portrait"));
    EXPECT_FALSE(Shown("Landscape"));
    EXPECT_EQ(engine::Prefs::GetInt(BoardAdsDay1Ent::kVersionKey, -1), 7);
    std::set<std::string> expected = {"WebViewData", "WebViewData/webViewLinkData.csv"};
    for (int k = 0; k < 9; ++k) expected.insert("WebViewData/" + std::to_string(k) + ".jpg");
    EXPECT_EQ(PromoFiles(), expected);
    EXPECT_EQ(board.SelectedKeys()[0], 0);
    // The small slots carry the names of the games they show, in a shuffled order.
    std::set<std::string> names;
    engine::GameObject* portrait = world->FindPath("Boot/PromoBoard/Portrait");
    // Child 0 is left out; the set ignores the shuffled order but would shrink if two slots had
    // the same name.
    for (int i = 1; i < 9; ++i) names.insert(portrait->Child(i)->Name());
    EXPECT_EQ(names, (std::set<std::string>{"Button01", "Button02", "Button03", "Button04", "Button05", "Button06", "Button07", "Button08"}));

    // Touching a slot opens its game's store page; the large one opens the first game's.
    ASSERT_TRUE(Tap("Boot/PromoBoard/Portrait/Large"));
    ASSERT_TRUE(Tap("Boot/PromoBoard/Portrait/Button05"));
    // Button05 shows the game at index 5 of SelectedKeys, wherever the shuffle has put the slot.
    EXPECT_EQ(web->opened, (std::vector<std::string>{StoreUrl(0), StoreUrl(board.SelectedKeys()[5])}));
}

// The steps build on one data folder, so their order matters: each starts from the cache the one
// before left. Every start gets a new web, which makes `requested` the record of that start alone.
TEST_F(PromoBoardTest, TheCacheIsReusedOrRefetchedAsTheServerSays) {
    Serve(7, 9);
    Boot();
    // Same version: only the version page is fetched.
    NewWeb();
    Serve(7, 9);
    EXPECT_TRUE(Boot().IsDown());
    EXPECT_EQ(web->requested, std::vector<std::string>{kVersionUrl});
    // One cached picture deleted: that one alone is fetched.
    fs::remove(folder / "WebViewData" / "4.jpg");
    NewWeb();
    Serve(7, 9);
    EXPECT_TRUE(Boot().IsDown());
    EXPECT_EQ(PictureRequests(), 1);
    EXPECT_EQ(web->Count(PictureUrl(4)), 1);
    // A new version whose list cannot be fetched: the old cache is shown and its version kept.
    NewWeb();
    // List 8 is not served and answers 404. Four requests for it are counted within nine seconds,
    // and version 7 stays stored because its files are still the ones shown.
    web->Serve(kVersionUrl, "8");
    for (int k = 0; k < 9; ++k) web->Serve(PictureUrl(k), Jpeg(300, 200));
    EXPECT_TRUE(Boot(9).IsDown());
    EXPECT_EQ(web->Count(ListUrl(8)), 4);
    EXPECT_EQ(engine::Prefs::GetInt(BoardAdsDay1Ent::kVersionKey, -1), 7);
    EXPECT_TRUE(Logged("list download failed"));
    // A run stopped in the middle of swapping in a new cache: the old one is found again.
    fs::rename(folder / "WebViewData", folder / "WebViewData.old");
    NewWeb();
    Serve(7, 9);
    EXPECT_TRUE(Boot().IsDown());
    // Asking for the version alone shows that the .old folder was put back, not downloaded anew.
    EXPECT_EQ(web->requested, std::vector<std::string>{kVersionUrl});
    EXPECT_FALSE(fs::exists(folder / "WebViewData.old"));
    // Offline: the cache alone.
    NewWeb();
    web->reachable = false;
    EXPECT_TRUE(Boot(9).IsDown());
    EXPECT_TRUE(web->requested.empty());
}

TEST_F(PromoBoardTest, ALongListKeepsTheFirstGameAndNineInAll) {
    for (int seed = 1; seed <= 5; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        NewWeb();
        // With version 3 still stored, the later rounds would reuse the cache and not fetch the
        // list again.
        engine::Prefs::DeleteKey(BoardAdsDay1Ent::kVersionKey);
        Serve(3, 12);
        BoardAdsDay1Ent& board = Boot();
        ASSERT_TRUE(board.IsDown());
        const std::vector<int> keys = board.SelectedKeys();
        ASSERT_EQ(keys.size(), 9u);
        EXPECT_EQ(keys[0], 0);
        EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), 9u);
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    }
}

TEST_F(PromoBoardTest, TurningTheScreenSwitchesTheBoards) {
    Serve(7, 9);
    BoardAdsDay1Ent& board = Boot();
    ASSERT_TRUE(Shown("Portrait"));
    world->SetScreenSize({1920, 1080});
    // The test calls ShowAds after each change of size to have the board picked for the new shape.
    // The version page is counted once at the end, so turning does not ask the server again.
    board.ShowAds();
    EXPECT_TRUE(Shown("Landscape"));
    EXPECT_FALSE(Shown("Portrait"));
    world->SetScreenSize({1080, 1920});
    board.ShowAds();
    EXPECT_TRUE(Shown("Portrait"));
    EXPECT_EQ(web->Count(kVersionUrl), 1);
}

TEST_F(PromoBoardTest, HostileAnswersEndInTheCachedBoardOrNone) {
    struct Row {
        const char* name;
        std::string version;
        std::string list;
        std::string picture;  // what every picture address answers
        const char* log;
    };
    // 1 << 20 is 1048576 characters. All of them are digits, so the length alone is the reason to
    // refuse: the fake web turns a body above the caller's limit into a "too long" error.
    const std::string mb(1 << 20, '7');
    const Row rows[] = {
        {"key climbing out", "9", "h\r\nA,../x,http://p.test/a.jpg,https://s.test", Jpeg(10, 10), "not a plain decimal"},
        {"negative key", "9", "h\r\nA,-1,http://p.test/a.jpg,https://s.test", Jpeg(10, 10), "not a plain decimal"},
        {"exponent key", "9", "h\r\nA,1e3,http://p.test/a.jpg,https://s.test", Jpeg(10, 10), "not a plain decimal"},
        {"repeated key", "9", "h\r\nA,0,http://p.test/a.jpg,https://s.test\r\nB,0,http://p.test/a.jpg,https://s.test", Jpeg(10, 10), "where 1 was due"},
        {"words for a version", "abc", "", "", "not a decimal number"},
        {"huge version", "99999999999999", "", "", "not a decimal number"},
        {"megabyte version", mb, "", "", "too long"},
        {"not a JPEG", "9", List(9), "<html>", "not a JPEG"},
        {"huge JPEG", "9", List(9), Jpeg(60000, 60000), "larger than"},
        {"file picture address", "9", "h\r\nA,0,file:///etc/passwd,https://s.test", Jpeg(10, 10), "not an http or https"},
    };
    // Every bad answer is met twice: with no cache the board must stay hidden and the version
    // unset (-1); over a cache of version 7 the old board must come up with 7 kept.
    for (const bool cached : {false, true}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + (cached ? " over a cache" : " without a cache"));
            ResetManagers();
            fs::remove_all(folder);
            fs::create_directories(folder);
            NewWeb();
            if (cached) {
                Serve(7, 9);
                ASSERT_TRUE(Boot().IsDown());
                NewWeb();
            }
            web->Serve(kVersionUrl, r.version);
            web->Serve(ListUrl(9), r.list);
            web->Serve("http://p.test/a.jpg", r.picture);
            for (int k = 0; k < 9; ++k) web->Serve(PictureUrl(k), r.picture);
            // Nine simulated seconds leave time for repeated tries and still end before the
            // ten-second watchdog.
            BoardAdsDay1Ent& board = Boot(9);
            EXPECT_EQ(board.IsDown(), cached);
            EXPECT_EQ(BoardShown(), cached);
            EXPECT_TRUE(Logged(r.log)) << (logged.empty() ? "" : logged.back());
            EXPECT_EQ(engine::Prefs::GetInt(BoardAdsDay1Ent::kVersionKey, -1), cached ? 7 : -1);
            // The slash matters: a sibling such as WebViewData.old left by a failed swap does not
            // match and fails here.
            for (const std::string& f : PromoFiles()) EXPECT_TRUE(f == "WebViewData" || f.rfind("WebViewData/", 0) == 0) << f;
        }
    }
}

TEST_F(PromoBoardTest, AShortListShowsWhatThereIs) {
    Serve(5, 3);
    BoardAdsDay1Ent& board = Boot();
    ASSERT_TRUE(board.IsDown());
    EXPECT_EQ(board.SelectedKeys(), (std::vector<int>{0, 1, 2}));
    engine::GameObject* portrait = world->FindPath("Boot/PromoBoard/Portrait");
    int shown = 0;
    // Three games take the large slot and two small ones, so two of the eight small slots are
    // shown.
    for (int i = 1; i < 9; ++i) shown += portrait->Child(i)->ActiveSelf();
    EXPECT_EQ(shown, 2);
    ASSERT_TRUE(Tap("Boot/PromoBoard/Portrait/Button02"));
    EXPECT_EQ(web->opened, std::vector<std::string>{StoreUrl(2)});
}

TEST_F(PromoBoardTest, OnlyWebAndStoreAddressesAreOpened) {
    const std::string stores[] = {"file:///etc/passwd", "javascript:alert(1)", "intent://x#Intent;end", "market://details?id=a.b", "https://s.test/ok"};
    std::string list = "h";
    // Keys 0 to 4 carry the addresses above and 5 to 8 ordinary store pages; the pictures are all
    // good, so only the opening can tell them apart.
    for (int k = 0; k < 9; ++k) list += "\r\nG," + std::to_string(k) + "," + PictureUrl(k) + "," + (k < 5 ? stores[k] : StoreUrl(k));
    web->Serve(kVersionUrl, "4");
    web->Serve(ListUrl(4), list);
    for (int k = 0; k < 9; ++k) web->Serve(PictureUrl(k), Jpeg(30, 30));
    BoardAdsDay1Ent& board = Boot();
    ASSERT_TRUE(board.IsDown());
    for (int k = 1; k <= 8; ++k) ASSERT_TRUE(Tap("Boot/PromoBoard/Portrait/Button0" + std::to_string(k)));
    ASSERT_TRUE(Tap("Boot/PromoBoard/Portrait/Large"));
    // A multiset ignores the order of the slots and still counts repeats. Six are due: the market
    // and the https address, and the four ordinary pages of keys 5 to 8.
    std::multiset<std::string> opened(web->opened.begin(), web->opened.end());
    EXPECT_EQ(opened.count(stores[0]) + opened.count(stores[1]) + opened.count(stores[2]), 0u);
    EXPECT_EQ(opened.count(stores[3]), 1u);
    EXPECT_EQ(opened.count(stores[4]), 1u);
    EXPECT_EQ(opened.size(), 6u);  // the first game's store page opens nothing
    EXPECT_TRUE(Logged("is not http, https or market"));
}

TEST_F(PromoBoardTest, ASilentServerIsCutOffByTheWatchdog) {
    // A server that never answers: the board gives up after about ten seconds, once.
    class Silent : public FakeWebProvider {
    public:
        // Records the request and leaves `done` uncalled, so the board waits with neither an
        // answer nor an error.
        void Get(const std::string& url, std::size_t, Done) override { requested.push_back(url); }
    };
    auto silent = std::make_shared<Silent>();
    services::ServiceProviders::SetWeb(silent);
    // Twenty seconds are 200 frames, twice the watchdog's ten, which leaves room for a second
    // report if it fired again.
    BoardAdsDay1Ent& board = Boot(20);
    EXPECT_FALSE(board.IsDown());
    EXPECT_FALSE(BoardShown());
    int watchdogLines = 0;
    for (const std::string& l : logged) watchdogLines += l.find("not ready after") != std::string::npos;
    EXPECT_EQ(watchdogLines, 1);
}

TEST_F(PromoBoardTest, NoServerSetMeansNoRequestAndNoBoard) {
    services::Config::Override("promoServer", "");
    // The fake server has everything ready, so the empty request list means none was made, not
    // that answers were missing.
    Serve(7, 9);
    EXPECT_FALSE(Boot(3).IsDown());
    EXPECT_TRUE(web->requested.empty());
    EXPECT_FALSE(BoardShown());
}

TEST_F(PromoBoardTest, OverTheRealClientTheFixtureServerFillsTheBoardAndABadServerLeavesTheCache) {
    PromoServer server(fs::path(BERRY_TEST_DATA) / "promo" / "server");
    ASSERT_FALSE(server.base.empty());
    auto curl = [] { services::ServiceProviders::SetWeb(std::make_shared<platform::CurlWebProvider>(platform::CurlWebProvider::Limits{2, 2}, "true")); };
    // Frames of 0.1 s run far faster than the wall clock: run until the real transfers have answered.
    auto settle = [this](BoardAdsDay1Ent& board) {
        // At most 400 frames of 0.01 s are four simulated seconds, short of the watchdog's ten,
        // while the sleeps give the transfers at least two real seconds.
        for (int i = 0; i < 400 && !board.IsDown() && !Logged("hidden"); ++i) {
            world->Step(0.01);
            usleep(5000);
        }
    };
    curl();
    services::Config::Override("promoServer", server.base);
    BoardAdsDay1Ent& board = Boot(0);
    settle(board);
    ASSERT_TRUE(board.IsDown()) << ::testing::PrintToString(logged);
    EXPECT_EQ(engine::Prefs::GetInt(BoardAdsDay1Ent::kVersionKey, -1), 1);
    EXPECT_EQ(PromoFiles().size(), 14u);  // the folder, the list and twelve pictures

    // A server that drops every connection: the version check gives up and the cache is shown. One that
    // stalls: each try waits out the client's time-out, and the watchdog hides the board first. Nothing
    // in the cache changes either way.
    struct Row {
        const char* path;
        bool shown;
        const char* log;
    };
    for (const Row& r : {Row{"/drop", true, "version check failed"}, Row{"/stall", false, "not ready after 10 s"}}) {
        SCOPED_TRACE(r.path);
        // The old world goes before its provider, as in TearDown; Reset removes the client, so
        // curl() has to install another.
        world.reset();
        services::ServiceProviders::Reset();
        curl();
        services::Config::Override("promoServer", server.base + r.path);
        BoardAdsDay1Ent& again = Boot(0);
        // Up to 600 frames of 0.05 s are thirty simulated seconds. The watchdog's ten pass in 200
        // of them, about one real second of sleep, so it overtakes a stalled transfer.
        for (int i = 0; i < 600 && !again.IsDown() && !Logged("hidden"); ++i) {
            world->Step(0.05);
            usleep(5000);
        }
        EXPECT_EQ(again.IsDown(), r.shown) << ::testing::PrintToString(logged);
        EXPECT_EQ(BoardShown(), r.shown);
        EXPECT_TRUE(Logged(r.log)) << ::testing::PrintToString(logged);
        EXPECT_EQ(PromoFiles().size(), 14u);
        EXPECT_EQ(engine::Prefs::GetInt(BoardAdsDay1Ent::kVersionKey, -1), 1);
    }
}

TEST(PromoListTest, ListsAreReadWithEitherLineEndOrRefusedWhole) {
    std::string error;
    for (const char* end : {"\r\n", "\n"}) {
        const auto list = PromoList::Parse(List(3, end), error);
        ASSERT_TRUE(list) << error;
        ASSERT_EQ(list->size(), 3u);
        EXPECT_EQ((*list)[2].store, StoreUrl(2));  // nothing cut off the last line without a CR
        EXPECT_EQ((*list)[1].store, StoreUrl(1));
    }
    // Mixed line ends, a blank line and a line without commas are let through after valid games.
    // The addresses `p` and `s` pass as well: Parse does not judge them.
    const auto list = PromoList::Parse("h\nA,0,p,https://s.test/x\r\nB,1,p,s\r\n\r\nlabel only\n", error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ((*list)[0].store, "https://s.test/x");
    // In turn: no game, a first key other than 0, a missing field, a space before a key, a sign, a
    // hexadecimal key and a key of ten digits. In the fourth, the valid first line does not save
    // the list.
    for (const char* bad : {"h", "h\nA,1,p,s", "h\nA,0,p", "h\nA,0,p,s\nB, 1,p,s", "h\nA,+0,p,s", "h\nA,0x0,p,s", "h\nA,0000000000,p,s"})
        EXPECT_FALSE(PromoList::Parse(bad, error)) << bad;
    EXPECT_FALSE(PromoList::Parse(std::string(PromoList::kMaxListBytes + 1, 'x'), error));
}

TEST(PromoListTest, VersionsAreBoundedDecimals) {
    std::string error;
    // One line end may follow the digits, while a second one or a trailing space is refused below.
    EXPECT_EQ(PromoList::ParseVersion("12\r\n", error), 12);
    // Nine digits are accepted; ten are refused below even where, as with 1234567890, they would
    // fit a 32-bit int.
    EXPECT_EQ(PromoList::ParseVersion("999999999", error), 999999999);
    for (const char* bad : {"", "abc", "-1", " 1", "1 ", "1e3", "1234567890", "1\n\n", "0x10"})
        EXPECT_FALSE(PromoList::ParseVersion(bad, error)) << bad;
}

}  // namespace game::test
