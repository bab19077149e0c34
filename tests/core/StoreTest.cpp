/*
 * Tests what the player owns: cafes, facilities and employees, together with how they relate to
 * the catalogues. Objects added from a catalogue are shared with it by pointer, so a change made
 * through the store is visible in the catalogue until the next start. Loading from a file creates
 * separate objects, and that ends the sharing. Upgrade counts are also brought into range while
 * the file is read. The catalogues must be initialised before a lookup in them, and again after
 * each ResetManagers.
 */
#include "core/Store.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "content/CafeDataMng.h"
#include "content/EmployeeMng.h"
#include "content/FacilityMng.h"
#include "core/GameTest.h"
#include "core/SaveLoadMng.h"
#include "core/StoreMng.h"
#include "engine/Log.h"

namespace game {
namespace {

class StoreTest : public test::GameTest {
protected:
    // Prepares the catalogues but does not load the store, so Owned() is empty until a test adds
    // to it or calls Load.
    void SetUp() override {
        GameTest::SetUp();
        InitCatalogues();
    }
    static Store& Owned() { return Singleton<StoreMng>::Instance().Value(); }
    // Takes the floor before the cafe so that the cafe can default to Cafe0; the catalogue's own
    // lookup has them the other way round.
    static std::shared_ptr<FacilityInfo> Catalogue(FacilityType t, int floor, CafeType c = CafeType::Cafe0) {
        return Singleton<FacilityMng>::Instance().GetFacilityInfo(t, c, floor);
    }
};

TEST_F(StoreTest, ASeparatelyBuiltKeyFindsTheStoredFacility) {
    Owned().Add(Catalogue(FacilityType::Chair01, 0));
    // The key is built anew, so the lookup must compare type and floor by value. The result is
    // compared as a pointer, which shows that Add kept the catalogue's object.
    EXPECT_EQ(Owned().Get(FacilityKey(FacilityType::Chair01, 0)), Catalogue(FacilityType::Chair01, 0));
    EXPECT_TRUE(Owned().Has(FacilityKey(FacilityType::Chair01, 0)));
    EXPECT_FALSE(Owned().Has(FacilityKey(FacilityType::Chair01, 1)));
    EXPECT_EQ(Owned().Get(FacilityKey(FacilityType::Chair02, 0)), nullptr);
}

TEST_F(StoreTest, AddingWhatIsOwnedReplacesItInPlace) {
    // A copy has equal content but another address, so the test can tell which of the two objects
    // the store ends up holding.
    const auto cafe = std::make_shared<Cafe>(*Singleton<CafeDataMng>::Instance().GetCafeInfo(CafeType::Cafe1));
    Owned().Add(Singleton<CafeDataMng>::Instance().GetCafeInfo(CafeType::Cafe0));
    Owned().Add(Singleton<CafeDataMng>::Instance().GetCafeInfo(CafeType::Cafe1));
    Owned().Add(cafe);
    EXPECT_EQ(Owned().cafes.Count(), 2u);
    EXPECT_EQ(Owned().Get(CafeType::Cafe1), cafe);
    EXPECT_EQ(Owned().cafes.Entries().back().first, CafeType::Cafe1);
}

TEST_F(StoreTest, OwnedCatalogueObjectsAreSharedUntilTheNextStart) {
    Singleton<StoreMng>::Instance().Load();
    const auto bg = Owned().Get(FacilityKey(FacilityType::Bg00, 1));
    EXPECT_EQ(bg, Catalogue(FacilityType::Bg00, 1));
    // Clears the flag on the shared object, so the catalogue's entry changes with it.
    Owned().SetFacility(*bg, false);
    EXPECT_FALSE(Catalogue(FacilityType::Bg00, 1)->use);
    Owned().Get(CafeType::Cafe0)->Upgrade();
    EXPECT_EQ(Singleton<CafeDataMng>::Instance().GetCafeInfo(CafeType::Cafe0)->upgrade.count, 1);
    Singleton<StoreMng>::Instance().Save();

    ResetManagers();
    InitCatalogues();
    Singleton<StoreMng>::Instance().Load();
    const auto read = Owned().Get(FacilityKey(FacilityType::Bg00, 1));
    // The store now holds an object read from the file. The rebuilt catalogue is back at its own
    // default, while the owned facility keeps the saved value.
    EXPECT_NE(read, Catalogue(FacilityType::Bg00, 1));
    EXPECT_FALSE(read->use);
    EXPECT_TRUE(Catalogue(FacilityType::Bg00, 1)->use);
    EXPECT_EQ(Owned().Get(CafeType::Cafe0)->upgrade.count, 1);
}

TEST_F(StoreTest, AnUpgradeCountOutsideTheCafesFloorsIsReadWithinThem) {
    // Cafe0 opens at most two floors above its first.
    struct Row { int32_t count, max, readCount, readMax; bool warned; };
    // The maximum is first brought into 0 to 2, then the count into 0 to that maximum: 99 of 2
    // reads as 2 of 2, and 1 of 2147483647 as 1 of 2. A maximum of -5 becomes 0. A warning is due
    // when either number changed, so the last three rows give none. The lowest int is written as a
    // subtraction because its positive counterpart does not fit an int.
    const Row rows[] = {{2147483647, 2, 2, 2, true}, {99, 2, 2, 2, true},  {-1, 2, 0, 2, true},
                        {1, 2147483647, 1, 2, true}, {0, -5, 0, 0, true},  {-2147483647 - 1, 2, 0, 2, true},
                        {1, 2, 1, 2, false},         {2, 2, 2, 2, false}, {0, 2, 0, 2, false}};
    for (const Row& r : rows) {
        ResetManagers();
        InitCatalogues();
        Singleton<StoreMng>::Instance().Load();
        // Sets the field directly, since the values to be stored lie outside what Upgrade is meant
        // to produce.
        Owned().Get(CafeType::Cafe0)->upgrade = UpgradeInfo(r.count, r.max);
        Singleton<StoreMng>::Instance().Save();
        EndFrame();
        ResetManagers();
        InitCatalogues();
        // Starts capturing just before the second Load, so a warning from the first one, which
        // reads the previous row's file, is not counted.
        engine::LogCapture log;
        Singleton<StoreMng>::Instance().Load();
        EXPECT_EQ(Owned().Get(CafeType::Cafe0)->upgrade, UpgradeInfo(r.readCount, r.readMax)) << r.count << " of " << r.max;
        EXPECT_EQ(log.Contains("cafe_store.save: Cafe0's upgrade count " + std::to_string(r.count)), r.warned)
            << r.count << " of " << r.max;
    }
}

TEST_F(StoreTest, SettingAFacilityThatIsNotOwnedDoesNothing) {
    Singleton<StoreMng>::Instance().Load();
    const auto before = Bytes(SaveLoadMng::storeSaveDir);
    // The facility is passed from the catalogue but is not owned, so neither the shared object nor
    // the file may change.
    Owned().SetFacility(*Catalogue(FacilityType::Chair00, 0), true);
    EXPECT_FALSE(Catalogue(FacilityType::Chair00, 0)->use);
    EXPECT_EQ(Bytes(SaveLoadMng::storeSaveDir), before);
}

TEST_F(StoreTest, FirstStartOwnsCafe0BaristaAItsBackgroundsAndStarLevel0) {
    Singleton<StoreMng>::Instance().Load();
    // Restarting makes the checks run on the record read from the file, not on the one the first
    // start built in memory.
    ResetManagers();
    InitCatalogues();
    Singleton<StoreMng>::Instance().Load();
    const Store& s = Owned();
    EXPECT_EQ(s.cafes.Count(), 1u);
    EXPECT_TRUE(s.Get(CafeType::Cafe0));
    EXPECT_EQ(s.employees.Count(), 1u);
    EXPECT_TRUE(s.Has(EmployeeType::A));
    EXPECT_EQ(s.facilites.Count(), 3u);
    for (int floor = 0; floor < 3; ++floor) {
        const auto bg = s.Get(FacilityKey(FacilityType::Bg00, floor));
        // Stops before the pointer is used if a floor has no background.
        ASSERT_TRUE(bg);
        EXPECT_TRUE(bg->use);
        EXPECT_EQ(bg->price, 0);
    }
    EXPECT_EQ(s.CurrentCafeType(), CafeType::Cafe0);
    EXPECT_EQ(s.Star().Level(), StarType::Star0);
    EXPECT_EQ(s.Star().CharCnt(), 5);
}

// Without Load there are no cafes, but the star record already has its level 0 and limit of 5, so
// callers can read it at once.
TEST_F(StoreTest, AnEmptyStoreIsUsableBeforeLoad) {
    EXPECT_EQ(Owned().cafes.Count(), 0u);
    EXPECT_EQ(Owned().Star().Level(), StarType::Star0);
    EXPECT_EQ(Owned().Star().limit, 5);
    EXPECT_FALSE(Owned().VersionUpgrade());
}

}  // namespace
}  // namespace game
