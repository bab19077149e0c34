#include "core/SaveLoadMng.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/Singleton.h"
#include "core/EmployeeDataMng.h"
#include "core/GameTest.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"
#include "engine/Log.h"

namespace game {
namespace {

namespace fs = std::filesystem;

static_assert(std::is_base_of_v<VersionSave, Inventory> && std::is_base_of_v<VersionSave, Store> &&
              std::is_base_of_v<VersionSave, MyFrd> && std::is_base_of_v<VersionSave, SettingInfo> &&
              std::is_base_of_v<VersionSave, TimeInfo> && std::is_base_of_v<VersionSave, EmployeeData> &&
              std::is_base_of_v<VersionSave, ParttimeData> && std::is_base_of_v<VersionSave, StarInfo>);
static_assert(!std::is_base_of_v<VersionSave, TraceInfo>);

class SaveLoadMngTest : public test::GameTest {
protected:
    static Inventory& Inv() { return Singleton<InventoryMng>::Instance().Value(); }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void ExpectFirstStartInventory() {
        EXPECT_EQ(Inv().Berry(), 200);
        EXPECT_EQ(Inv().Ticket(), 10);
        EXPECT_EQ(Inv().materials.Count(), 12u);
        Inv().materials.ForEach([](MaterialType t, const MaterialInfo& m) { EXPECT_EQ(m.cnt, 10) << Name(t); });
        EXPECT_EQ(Inv().items.Count(), 2u);
        EXPECT_EQ(Inv().CountItem(ItemType::Dog), 10);
        EXPECT_EQ(Inv().CountItem(ItemType::Rabbit), 10);
    }
};

TEST_F(SaveLoadMngTest, FirstStartWritesEveryFileButThePartTimeOne) {
    Boot();
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"cafe_employee.save", "cafe_inventory.save", "cafe_myfrd.save",
                                                       "cafe_setting.save", "cafe_store.save", "cafe_time.save",
                                                       "cafe_trace.save"}));
    ExpectFirstStartInventory();
}

TEST_F(SaveLoadMngTest, ARestartReadsWhatTheFirstStartWrote) {
    Boot();
    Inv().Add(5);
    ResetManagers();
    Boot();
    EXPECT_EQ(Inv().Berry(), 205);
    EXPECT_EQ(Singleton<StoreMng>::Instance().Value().facilites.Count(), 3u);
    EXPECT_TRUE(Singleton<SettingMng>::Instance().Value().IsTutorial());
}

TEST_F(SaveLoadMngTest, AnUnreadableFileIsLoggedKeptAsBadAndStartedOver) {
    struct Row { std::string name; std::string content; };
    const Row rows[] = {{"empty", ""}, {"garbage", "\x00\x01not a save file"}, {"truncated", "TESTRECORD:"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ResetManagers();
        fs::remove(FileOf(SaveLoadMng::inventorySaveDir).string() + ".bad");
        Write(SaveLoadMng::inventorySaveDir, r.content);
        engine::LogCapture log;
        InitCatalogues();
        Singleton<InventoryMng>::Instance().Load();
        EXPECT_TRUE(log.Contains("failed to deserialize. Reason : "));
        ExpectFirstStartInventory();
        std::ifstream bad(FileOf(SaveLoadMng::inventorySaveDir).string() + ".bad", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), r.content);
        // The first-start inventory was written again at once and reads back.
        ResetManagers();
        InitCatalogues();
        Singleton<InventoryMng>::Instance().Load();
        ExpectFirstStartInventory();
    }
}

TEST_F(SaveLoadMngTest, AnEarlierDamagedFileIsNotOverwrittenByALaterOne) {
    Write(SaveLoadMng::traceSaveDir, "first damage");
    Singleton<TraceMng>::Instance().Load();
    Write(SaveLoadMng::traceSaveDir, "second damage");
    ResetManagers();
    Singleton<TraceMng>::Instance().Load();
    const std::string base = FileOf(SaveLoadMng::traceSaveDir).string();
    std::ifstream first(base + ".bad"), second(base + ".bad.1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "first damage");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "second damage");
}

TEST_F(SaveLoadMngTest, ARecordOfAnotherClassIsAFormatError) {
    Boot();
    fs::copy_file(FileOf(SaveLoadMng::storeSaveDir), FileOf(SaveLoadMng::inventorySaveDir),
                  fs::copy_options::overwrite_existing);
    ResetManagers();
    engine::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("failed to deserialize. Reason : the root is not a"));
    ExpectFirstStartInventory();
    EXPECT_EQ(Singleton<StoreMng>::Instance().Value().cafes.Count(), 1u);
}

TEST_F(SaveLoadMngTest, AFileThatCannotBeOpenedIsNeverDeleted) {
    fs::create_directory(FileOf(SaveLoadMng::myfrdSaveDir));
    std::ofstream(FileOf(SaveLoadMng::myfrdSaveDir) / "inside") << "x";
    engine::LogCapture log;
    Singleton<MyFrdMng>::Instance().Load();
    EXPECT_TRUE(log.Contains("failed to deserialize. Reason : not a regular file"));
    EXPECT_TRUE(fs::exists(FileOf(SaveLoadMng::myfrdSaveDir).string() + ".bad/inside"));
    EXPECT_TRUE(fs::is_regular_file(FileOf(SaveLoadMng::myfrdSaveDir)));
    EXPECT_EQ(Singleton<MyFrdMng>::Instance().Value().Count(), 0);
}

TEST_F(SaveLoadMngTest, AnOlderDataVersionLoadsUnchanged) {
    Inventory old;
    old.version = DataVersion(1, 0, 0);
    old.berry = 77;
    ASSERT_TRUE(SaveLoadMng::SaveInventory(&old));
    Singleton<InventoryMng>::Instance().Load();
    EXPECT_EQ(Inv().version, DataVersion(1, 0, 0));
    EXPECT_TRUE(Inv().VersionUpgrade());
    EXPECT_EQ(Inv().Berry(), 77);
    EXPECT_FALSE(Inventory{}.VersionUpgrade());
    EXPECT_TRUE(Inventory{}.version.Check(DataVersion(1, 0, 1)));
}

TEST_F(SaveLoadMngTest, SavingNothingLeavesTheFileUntouched) {
    Singleton<SettingMng>::Instance().Load();
    const auto before = Bytes(SaveLoadMng::settingSaveDir);
    EXPECT_FALSE(SaveLoadMng::SaveSetting(nullptr));
    EXPECT_EQ(Bytes(SaveLoadMng::settingSaveDir), before);
}

TEST_F(SaveLoadMngTest, AFailedWriteLeavesThePreviousFileWhole) {
    Singleton<StoreMng>::Instance().Load();
    const auto before = Bytes(SaveLoadMng::storeSaveDir);
    fs::create_directory(FileOf(SaveLoadMng::storeSaveDir).string() + ".tmp");  // the temporary file cannot be made
    engine::LogCapture log;
    Singleton<StoreMng>::Instance().Value().SetCurrentCafe(CafeType::Cafe2);
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_EQ(Bytes(SaveLoadMng::storeSaveDir), before);
}

TEST_F(SaveLoadMngTest, AWriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    const std::vector<uint8_t> longer(100, 'a'), shorter{1, 2, 3};
    ASSERT_TRUE(SaveLoadMng::Save(SaveLoadMng::traceSaveDir, longer));
    ASSERT_TRUE(SaveLoadMng::Save(SaveLoadMng::traceSaveDir, shorter));
    EXPECT_EQ(Bytes(SaveLoadMng::traceSaveDir), shorter);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"cafe_trace.save"});
}

TEST_F(SaveLoadMngTest, WithoutACodecNothingIsWrittenAndNoFileIsTouched) {
    Boot();
    const auto before = Bytes(SaveLoadMng::inventorySaveDir);
    ResetManagers();
    SaveLoadMng::SetCodec(nullptr);
    engine::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("no save-file codec"));
    ExpectFirstStartInventory();
    SaveLoadMng::SetCodec(codec);  // a codec arriving later still leaves the unread file alone
    Inv().Add(1);
    EXPECT_EQ(Bytes(SaveLoadMng::inventorySaveDir), before);
}

TEST_F(SaveLoadMngTest, RecordsThatExistBeforeLoadAreEmptyOfTheCurrentVersion) {
    EXPECT_EQ(Inv().Berry(), 0);
    EXPECT_TRUE(Inv().items.Empty());
    EXPECT_FALSE(Inv().VersionUpgrade());
    EXPECT_EQ(Singleton<MyFrdMng>::Instance().Value().Count(), 0);
    EXPECT_EQ(Singleton<EmployeeDataMng>::Instance().Value().LastBarista(), nullptr);
    EXPECT_FALSE(Singleton<ParttimeDataMng>::Instance().Value().VersionUpgrade());
    EXPECT_FALSE(Singleton<TimeMng>::Instance().IsLoaded());
    EXPECT_FALSE(Singleton<TraceMng>::Instance().IsLoaded());
}

}  // namespace
}  // namespace game
