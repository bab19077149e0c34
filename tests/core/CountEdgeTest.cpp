// Counts a save file may hold at the edge of a 32-bit number: what the game adds to them stops at the
// edge, with a warning, instead of wrapping round to a negative count.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/Singleton.h"
#include "core/Friend.h"
#include "core/FriendMng.h"
#include "core/GameTest.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"
#include "engine/Log.h"

namespace game {
namespace {

// One more than this cannot be held in an int32_t, and signed overflow is undefined in C++, so a
// sum has to be limited before it is stored.
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

// The catalogues are filled after GameTest::SetUp because that ends by dropping every manager,
// which would lose catalogues filled earlier.
class CountEdgeTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        InitCatalogues();
    }
    // Asks for the singleton on each call, so it still gives the current inventory after
    // ResetManagers has dropped the old one.
    static Inventory& Wallet() { return Singleton<InventoryMng>::Instance().Value(); }
};

TEST_F(CountEdgeTest, AWalletAtTheEdgeKeepsItsCountsAndSavesThem) {
    struct Row { int32_t held, added, kept; bool warned; };
    // A sum that lands exactly on the edge is not an overflow: kMost - 3 + 3 is kept without a
    // warning, while kMost - 1 + 3 would be two past it and is cut to kMost with one. Negative
    // amounts still work at the edge.
    const Row rows[] = {{kMost, 3, kMost, true},   {kMost - 1, 3, kMost, true}, {kMost - 3, 3, kMost, false},
                        {kMost, -5, kMost - 5, false}, {kMost, 0, kMost, false}, {100, 50, 150, false}};
    for (const Row& r : rows) {
        // One capture per row, since the later rows expect no warning after the first two have
        // logged theirs.
        engine::LogCapture log;
        // Set directly, to put the counts at the edge without going through the adding that is
        // being tested.
        Wallet().berry = r.held;
        Wallet().ticket = r.held;
        Wallet().Add(r.added);
        Wallet().AddTicket(r.added);
        EXPECT_EQ(Wallet().Berry(), r.kept) << r.held << " + " << r.added;
        EXPECT_EQ(Wallet().Ticket(), r.kept) << r.held << " + " << r.added;
        EXPECT_EQ(log.Contains("berries: adding " + std::to_string(r.added)), r.warned) << r.held << " + " << r.added;
        EXPECT_EQ(log.Contains("tickets: adding"), r.warned);
    }
    // What was kept is what a restart reads.
    Wallet().berry = kMost;
    // The added berry is lost, but the call still has to save the count that was kept.
    Wallet().Add(1);
    ResetManagers();
    InitCatalogues();
    Singleton<InventoryMng>::Instance().Load();
    EXPECT_EQ(Wallet().Berry(), kMost);
}

TEST_F(CountEdgeTest, ItemAndMaterialCountsAtTheEdgeStayThere) {
    // The item goes one past the edge, 1 + kMost. The material first reaches kMost exactly from
    // nothing and then has the same amount added again.
    Wallet().Add(ItemType::Dog, 1);
    Wallet().Add(ItemType::Dog, kMost);
    EXPECT_EQ(Wallet().CountItem(ItemType::Dog), kMost);
    Wallet().Add(MaterialType::Bean, kMost);
    Wallet().Add(MaterialType::Bean, kMost);
    EXPECT_EQ(Wallet().CountMat(MaterialType::Bean), kMost);
}

TEST_F(CountEdgeTest, FriendsValuesAtTheEdgeStayWithinTheirRange) {
    SetRoster({FriendType::Rabbit});
    const auto rabbit = Met(FriendType::Rabbit);
    ASSERT_TRUE(rabbit);
    struct Row { int32_t held, added, kept; };
    // The result is limited to 0 to 100 after the whole sum: kLeast + 50 is still far below zero
    // and ends at 0, and kMost + kMost ends at 100.
    const Row rows[] = {{kMost, 5, 100}, {kLeast, -5, 0}, {kMost, kMost, 100}, {kLeast, 50, 0}};
    for (const Row& r : rows) {
        rabbit->status.happiness = r.held;
        rabbit->AddHappiness(r.added);
        EXPECT_EQ(rabbit->status.happiness, r.kept) << r.held << " + " << r.added;
    }
    Status held{kMost, kMost, kMost, kMost, kMost, 0};
    held.Add(Status{3, 3, 3, 3, 3, 0});
    EXPECT_EQ(held.curiosity, 100);
    EXPECT_EQ(held.courage, 100);
    EXPECT_EQ(held.consider, 100);
    EXPECT_EQ(held.confidence, 100);
    EXPECT_EQ(held.happiness, 100);

    // The column belongs to the row of the friend's current story, here 0. The ASSERT is needed
    // because IsQuest gives -1 for a quest that is not there, and the cast below would turn that
    // into a huge index.
    const int col = rabbit->IsQuest(QuestType::Sandwich);
    ASSERT_GE(col, 0);
    auto& cell = rabbit->quest[0][static_cast<std::size_t>(col)];
    cell->done = kMost;
    rabbit->QuestDone(col);
    EXPECT_EQ(cell->done, kMost);
}

TEST_F(CountEdgeTest, FriendsValuesOutOfRangeInAFileAreReadAtTheNearerEnd) {
    struct Row { int32_t happiness; float friendship; int32_t readHappiness; float readFriendship; bool warned; };
    // Both ends belong to the range: 100 and 0 are read silently, while 101 and -1, or 100.5 and
    // -0.5, are moved to the nearer end with a warning.
    const Row rows[] = {{kMost, 3.0e38f, 100, 100.0f, true}, {kLeast, -3.0e38f, 0, 0.0f, true},
                        {101, 100.5f, 100, 100.0f, true},   {-1, -0.5f, 0, 0.0f, true},
                        {100, 100.0f, 100, 100.0f, false},  {0, 0.0f, 0, 0.0f, false}, {42, 55.5f, 42, 55.5f, false}};
    for (const Row& r : rows) {
        SetRoster({FriendType::Rabbit, FriendType::Dog});
        Met(FriendType::Rabbit)->status.happiness = r.happiness;
        Met(FriendType::Rabbit)->status.friendship = r.friendship;
        Singleton<MyFrdMng>::Instance().Save();
        // The waiting file is written before the managers are dropped, so that Load below reads
        // this row's values.
        EndFrame();
        ResetManagers();
        InitCatalogues();
        // Started only now, so that it holds what Load logs and nothing from preparing the file.
        engine::LogCapture log;
        Singleton<MyFrdMng>::Instance().Load();
        // Fetched again after the reload, as the friend changed above belonged to the roster that
        // was dropped.
        const auto rabbit = Met(FriendType::Rabbit);
        ASSERT_TRUE(rabbit);
        EXPECT_EQ(rabbit->status.happiness, r.readHappiness) << r.happiness;
        EXPECT_EQ(rabbit->status.friendship, r.readFriendship) << r.friendship;
        EXPECT_EQ(log.Contains("cafe_myfrd.save: Rabbit's happiness"), r.warned) << r.happiness;
        EXPECT_FALSE(log.Contains("Dog"));  // the friend with values in range is read as it is, silently
        EXPECT_EQ(Met(FriendType::Dog)->status.happiness, 85);
    }
}

TEST_F(CountEdgeTest, RecordCountersAtTheEdgeStayThere) {
    StarInfo& star = Singleton<StoreMng>::Instance().Value().Star();
    star.done = kMost;
    // False means no level was gained, although kMost is far above the level's condition.
    EXPECT_FALSE(star.AddDone());
    EXPECT_EQ(star.done, kMost);

    Singleton<TraceMng>::Instance().Load();
    Singleton<TimeMng>::Instance().Load();
    TraceInfo& trace = Singleton<TraceMng>::Instance().Value();
    trace.cafeBerry = kMost;
    // Unlike AddDone, this still returns true when the sum has been cut at the edge.
    EXPECT_TRUE(trace.AddCafeBerry(10));
    EXPECT_EQ(trace.CafeBerry(), kMost);

    TimeInfo& time = Singleton<TimeMng>::Instance().Value();
    time.eventNum = kMost;
    time.ChangeEventTime();
    EXPECT_EQ(time.eventNum, kMost);
}

}  // namespace
}  // namespace game
