/*
 * Tests the settings and the trace record, which share one life cycle: nothing is held until Load,
 * first-start values are written by Load itself, and later changes survive a restart without an
 * explicit Save. Restart drops both managers and loads them again, so what a test reads afterwards
 * comes from the files. The first Restart in a test finds no files and therefore acts as a first
 * start. The remaining tests pin down stored language numbers, user ids and the berry milestone.
 */
#include "core/SettingInfo.h"

#include <gtest/gtest.h>

#include <cctype>

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "core/GameTest.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "core/TraceMng.h"

namespace game {
namespace {

class SettingTraceTest : public test::GameTest {
protected:
    static SettingInfo& Settings() { return Singleton<SettingMng>::Instance().Value(); }
    static TraceInfo& Trace() { return Singleton<TraceMng>::Instance().Value(); }
    // Loads these two managers and nothing else, since neither record needs the catalogues.
    static void Restart() {
        ResetManagers();
        Singleton<SettingMng>::Instance().Load();
        Singleton<TraceMng>::Instance().Load();
    }
};

TEST_F(SettingTraceTest, NothingIsHeldBeforeLoad) {
    EXPECT_FALSE(Singleton<SettingMng>::Instance().IsLoaded());
    // Unlike the inventory, these managers have no empty record to hand out, so asking for the
    // value throws.
    EXPECT_THROW(Settings(), RecordError);
    EXPECT_THROW(Trace(), RecordError);
    // Saving with nothing loaded is harmless and must not create a file of empty settings.
    Singleton<SettingMng>::Instance().Save();
    EXPECT_FALSE(std::filesystem::exists(FileOf(SaveLoadMng::settingSaveDir)));
}

TEST_F(SettingTraceTest, FirstStartValuesAreWrittenAtOnce) {
    Singleton<SettingMng>::Instance().Load();
    Singleton<TraceMng>::Instance().Load();
    // No frame has ended since Load, so the files cannot have waited for one.
    EXPECT_TRUE(std::filesystem::exists(FileOf(SaveLoadMng::settingSaveDir)));
    EXPECT_TRUE(std::filesystem::exists(FileOf(SaveLoadMng::traceSaveDir)));
    const SettingInfo& s = Settings();
    EXPECT_TRUE(s.IsTutorial());
    EXPECT_FALSE(s.VillaTuto() || s.CafeTuto() || s.CafemainTuto() || s.MatshopTuto() || s.BasketTuto() ||
                 s.ShopTuto() || s.ParttimeTuto() || s.PartchooseTuto() || s.SandTuto() || s.BabyTuto() ||
                 s.DeliTuto() || s.SalonTuto() || s.TreeTuto() || s.EmployTuto());
    EXPECT_EQ(s.FontSizeIdx(), 0);
    EXPECT_TRUE(s.PlayMusic());
    EXPECT_EQ(s.Language(), Language::Unset);
    // No id exists until SetUserId makes one.
    EXPECT_FALSE(s.UserId());
    EXPECT_EQ(Trace().CafeBerry(), 0);
    EXPECT_FALSE(Trace().LakeF());
}

TEST_F(SettingTraceTest, EveryChangeIsKeptAcrossARestart) {
    Restart();
    Settings().TutorialDone();
    Settings().SandTutoDone();
    Settings().EmployTutoDone();
    Settings().ChangeFontSize(2);
    Settings().ChangePlayMusic(false);
    Settings().SetLanguage(Language::English);
    // The id is generated, so it has to be caught here to be compared after the restart.
    const std::string id = Settings().SetUserId();
    Trace().ChangeHome0F();
    Trace().ChangeCafeFoodF();
    Restart();
    EXPECT_FALSE(Settings().IsTutorial());
    EXPECT_TRUE(Settings().SandTuto());
    EXPECT_TRUE(Settings().EmployTuto());
    // Flags that were not touched must still be false; this catches a change stored under a
    // neighbour's name.
    EXPECT_FALSE(Settings().SalonTuto());
    EXPECT_EQ(Settings().FontSizeIdx(), 2);
    EXPECT_FALSE(Settings().PlayMusic());
    EXPECT_EQ(Settings().Language(), Language::English);
    EXPECT_EQ(Settings().UserId(), id);
    EXPECT_TRUE(Trace().Home0F());
    EXPECT_TRUE(Trace().CafeFoodF());
    EXPECT_FALSE(Trace().HomeF());
}

TEST_F(SettingTraceTest, TheLanguageIsStoredAsItsNumber) {
    // Files move between the game's builds: the record keeps 1 for Korean and 2 for English, and a
    // number written by another build reads back as the language it names.
    struct Row {
        Language language;
        int32_t stored;
    };
    // Unset comes last, so its 0 has to replace the 2 of the row before. Placed first, it would
    // match a first start even if nothing were stored.
    const Row rows[] = {{Language::Korean, 1}, {Language::English, 2}, {Language::Unset, 0}};
    for (const Row& r : rows) {
        Restart();
        Settings().SetLanguage(r.language);
        // Reads the raw field, which is what the file holds; the accessor of nearly the same name
        // turns it into the enum.
        EXPECT_EQ(Settings().language, r.stored) << Name(r.language);
        Restart();
        EXPECT_EQ(Settings().language, r.stored) << Name(r.language);
        EXPECT_EQ(Settings().Language(), r.language) << Name(r.language);
    }
}

TEST_F(SettingTraceTest, UserIdIsTwentyLettersOrDigits) {
    Restart();
    const std::string a = Settings().SetUserId();
    const std::string b = Settings().SetUserId();
    for (const std::string& id : {a, b}) {
        EXPECT_EQ(id.size(), 20u);
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // may have.
        for (char c : id) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << id;
    }
    // A second call makes a new id rather than returning the one already held.
    EXPECT_NE(a, b);
}

TEST_F(SettingTraceTest, CafeBerryCountsUpToOneHundred) {
    Restart();
    struct Row { int add; bool reached; int total; };
    // The milestone includes the hundred itself: 60 and 39 give 99, which is not enough, and 1
    // more reaches it.
    const Row rows[] = {{60, false, 60}, {39, false, 99}, {1, true, 100}};
    for (const Row& r : rows) {
        EXPECT_EQ(Trace().AddCafeBerry(r.add), r.reached);
        EXPECT_EQ(Trace().CafeBerry(), r.total);
        EXPECT_EQ(Trace().CafeBerryF(), r.reached);
    }
    Restart();
    EXPECT_TRUE(Trace().CafeBerryF());
}

TEST_F(SettingTraceTest, TwoOrdersOfSixtyReachTheMilestone) {
    Restart();
    EXPECT_FALSE(Trace().AddCafeBerry(60));
    // The sum passes the milestone without landing on it, and the total is kept at 120 rather than
    // capped at 100.
    EXPECT_TRUE(Trace().AddCafeBerry(60));
    EXPECT_EQ(Trace().CafeBerry(), 120);
}

}  // namespace
}  // namespace game
