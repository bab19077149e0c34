/*
 * Checks how the save layer behaves on disk: which files appear, how a record comes back, and what
 * happens when a file is damaged, unreadable or cannot be written. Most tests put a file in the
 * folder, load it through its manager, and then look at the record, the log and the folder
 * together. ResetManagers stands for the end of a run: it drops the records in memory, so the next
 * Load must go back to the files. A damaged file is moved aside and replaced, while one that could
 * not be read at all is left alone. EndFrame is where waiting changes reach the disk.
 */
#include "core/SaveLoadMng.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>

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

// These records carry a data version through their common base. StarInfo is listed although it has
// no file of its own: it lives inside the store and keeps its own version there.
static_assert(std::is_base_of_v<VersionSave, Inventory> && std::is_base_of_v<VersionSave, Store> &&
              std::is_base_of_v<VersionSave, MyFrd> && std::is_base_of_v<VersionSave, SettingInfo> &&
              std::is_base_of_v<VersionSave, TimeInfo> && std::is_base_of_v<VersionSave, EmployeeData> &&
              std::is_base_of_v<VersionSave, ParttimeData> && std::is_base_of_v<VersionSave, StarInfo>);
// The trace record has no version, so VersionUpgrade cannot be asked of it.
static_assert(!std::is_base_of_v<VersionSave, TraceInfo>);

// Keeps the codec that the base fixture installs, so these tests concern file handling rather than
// the game's own format.
class SaveLoadMngTest : public test::GameTest {
protected:
    static Inventory& Inv() { return Singleton<InventoryMng>::Instance().Value(); }
    // Lists whatever is in the folder, including subfolders and leftover temporary files, so an
    // exact comparison also proves that nothing extra was left. Directory order is unspecified,
    // hence the sort.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The state of an inventory that was started over: 200 berries, 10 tickets, twelve materials
    // of 10 each, and ten each of two items. A test that expects a fallback changes the record
    // first or plants a bad file, so these values cannot come from a good one.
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
    // Ends the frame so that anything still waiting is written before the folder is listed.
    EndFrame();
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
    // 200 from the first start plus the 5 added; a second start that ignored the file would show
    // 200.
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
        // The name must be free, since a second damaged file would otherwise be kept under a
        // numbered one.
        fs::remove(FileOf(SaveLoadMng::inventorySaveDir).string() + ".bad");
        Write(SaveLoadMng::inventorySaveDir, r.content);
        engine::LogCapture log;
        InitCatalogues();
        // Loads just this manager instead of booting, so the log and the folder reflect the
        // inventory file alone.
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

// The first Load moves the damaged file to .bad and writes a new one. When that is damaged too,
// .bad is taken and the second copy goes to .bad.1, so both survive.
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
    // The copied bytes are a valid file for the codec; just the root class is wrong. Without
    // overwrite_existing the copy would throw, because the first start already wrote an inventory
    // file.
    fs::copy_file(FileOf(SaveLoadMng::storeSaveDir), FileOf(SaveLoadMng::inventorySaveDir),
                  fs::copy_options::overwrite_existing);
    ResetManagers();
    engine::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("failed to deserialize. Reason : the root is not a"));
    ExpectFirstStartInventory();
    // The store's own file was merely copied from, so it still loads with its one cafe.
    EXPECT_EQ(Singleton<StoreMng>::Instance().Value().cafes.Count(), 1u);
}

// A save file that is there but cannot be read as a file is not damaged: it stays where it is, is never
// written over, and is listed for the player; its record runs from first-start values for this run only.
// (The tests run as root, for whom no permission is ever denied: a folder and a FIFO stand in for it.)
TEST_F(SaveLoadMngTest, AFileThatCannotBeOpenedIsNeverDeleted) {
    struct Row {
        const char* name;
        std::string_view saveDir;
        // Puts the obstacle at the given path. It returns void, which gtest's ASSERT macros
        // require of the function they are used in.
        void (*make)(const fs::path&);
        std::string reason;
    };
    // The folder is given a file inside, so a plain remove could not delete it and any loss of its
    // content would show at the end.
    const Row rows[] = {
        {"folder", SaveLoadMng::myfrdSaveDir,
         [](const fs::path& p) {
             fs::create_directory(p);
             std::ofstream(p / "inside") << "x";
         },
         "a folder, not a file"},
        {"fifo", SaveLoadMng::inventorySaveDir, [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "not a regular file"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path file = FileOf(r.saveDir);
        r.make(file);
        // Asks for the type without opening the path or following a link; opening a FIFO for
        // reading could block until a writer appears.
        const fs::file_type type = fs::symlink_status(file).type();
        engine::LogCapture log;
        InitCatalogues();
        if (r.saveDir == SaveLoadMng::myfrdSaveDir) Singleton<MyFrdMng>::Instance().Load();
        else Singleton<InventoryMng>::Instance().Load();  // returns at once: a FIFO is never waited on
        EXPECT_TRUE(log.Contains("cannot read the save file " + file.string() + ": " + r.reason));
        // Being unreadable is a different outcome from being damaged: no decode is reported and no
        // .bad copy is made.
        EXPECT_FALSE(log.Contains("failed to deserialize"));
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        EXPECT_FALSE(fs::exists(file.string() + ".bad"));
        // Stops the test here if the list is empty, since back() on an empty container is
        // undefined. The newest entry is checked because the list may still hold the row before.
        ASSERT_FALSE(SaveLoadMng::UnreadableFiles().empty());
        EXPECT_EQ(SaveLoadMng::UnreadableFiles().back().path, file.string());
        EXPECT_EQ(SaveLoadMng::UnreadableFiles().back().reason, r.reason);
        // A change to the record is not written over the file.
        if (r.saveDir == SaveLoadMng::inventorySaveDir) {
            // The change is accepted in memory and the refusal comes at the end of the frame, when
            // the write is attempted.
            Inv().Add(5);
            EndFrame();
            EXPECT_TRUE(log.Contains("not replacing " + file.string()));
            EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);
        }
    }
    EXPECT_EQ(Singleton<MyFrdMng>::Instance().Value().Count(), 0);
    EXPECT_TRUE(fs::exists(FileOf(SaveLoadMng::myfrdSaveDir) / "inside"));
}

TEST_F(SaveLoadMngTest, AnOlderDataVersionLoadsUnchanged) {
    Inventory old;
    // Differs from the version of a freshly made Inventory, which is what makes VersionUpgrade
    // answer true below.
    old.version = DataVersion(1, 0, 0);
    old.berry = 77;
    ASSERT_TRUE(SaveLoadMng::SaveInventory(&old));
    Singleton<InventoryMng>::Instance().Load();
    // Read before VersionUpgrade is called, so it shows that loading alone keeps the stored 1.0.0.
    EXPECT_EQ(Inv().version, DataVersion(1, 0, 0));
    EXPECT_TRUE(Inv().VersionUpgrade());
    EXPECT_EQ(Inv().Berry(), 77);
    EXPECT_FALSE(Inventory{}.VersionUpgrade());
    EXPECT_TRUE(Inventory{}.version.Check(DataVersion(1, 0, 1)));
}

TEST_F(SaveLoadMngTest, SavingNothingLeavesTheFileUntouched) {
    Singleton<SettingMng>::Instance().Load();
    const auto before = Bytes(SaveLoadMng::settingSaveDir);
    // A null record is refused with false before anything reaches the file.
    EXPECT_FALSE(SaveLoadMng::SaveSetting(nullptr));
    EXPECT_EQ(Bytes(SaveLoadMng::settingSaveDir), before);
}

TEST_F(SaveLoadMngTest, AFailedWriteLeavesThePreviousFileWhole) {
    Singleton<StoreMng>::Instance().Load();
    const auto before = Bytes(SaveLoadMng::storeSaveDir);
    // No file may grow past a few bytes: the temporary file is made but cannot be written whole.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead, and that is the path under test. It has to
    // be ignored before the limit is lowered.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Starts from the old limits so that the hard limit stays as it was; an unprivileged process
    // could not raise it again. Only the soft limit drops, to 8 bytes.
    rlimit tiny = old;
    tiny.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    engine::LogCapture log;
    Singleton<StoreMng>::Instance().Value().SetCurrentCafe(CafeType::Cafe2);
    EndFrame();
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Comes after the limit is lifted, so that no write can raise the signal while the default
    // action is back.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_EQ(Bytes(SaveLoadMng::storeSaveDir), before);
    // The half-written temporary file must be gone as well, not just the old file kept.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"cafe_store.save"});
}

// What is planted at the old temporary name, a link to another file or a folder, is neither followed
// nor in the way: the save goes through under a name of its own and the planted thing is untouched.
TEST_F(SaveLoadMngTest, APlantedTemporaryFileIsNeitherFollowedNorInTheWay) {
    // Stands for an unrelated file that would be overwritten if the save opened the planted link
    // for writing.
    const fs::path victim = folder / "victim.txt";
    std::ofstream(victim) << "precious";
    const std::string base = FileOf(SaveLoadMng::traceSaveDir).string();
    fs::create_symlink(victim, base + ".tmp");
    // This overload takes raw bytes and stores them as given, so no record or codec is involved.
    ASSERT_TRUE(SaveLoadMng::Save(SaveLoadMng::traceSaveDir, std::vector<uint8_t>{1, 2, 3}));
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
    EXPECT_TRUE(fs::is_symlink(base + ".tmp"));
    EXPECT_EQ(Bytes(SaveLoadMng::traceSaveDir), (std::vector<uint8_t>{1, 2, 3}));
    // Removes the link itself, not its target, and frees the name for the second round with a
    // folder.
    fs::remove(base + ".tmp");
    fs::create_directory(base + ".tmp");
    ASSERT_TRUE(SaveLoadMng::Save(SaveLoadMng::traceSaveDir, std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(Bytes(SaveLoadMng::traceSaveDir), (std::vector<uint8_t>{4, 5}));
    // The planted folder is still there and no temporary file of either save remains.
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"cafe_trace.save", "cafe_trace.save.tmp", "victim.txt"}));
}

// The second save is shorter on purpose: 3 bytes written over 100 without replacing the file would
// leave 97 old ones behind.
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
    // Set after the managers are reset, so the coming start has no means to decode files that are
    // present and intact.
    SaveLoadMng::SetCodec(nullptr);
    engine::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("no save-file codec"));
    ExpectFirstStartInventory();
    SaveLoadMng::SetCodec(codec);  // a codec arriving later still leaves the unread file alone
    Inv().Add(1);
    EXPECT_EQ(Bytes(SaveLoadMng::inventorySaveDir), before);
}

// A record that exists but was not loaded is empty, with 0 berries; the 200 of a first start come
// from Load. The trace manager holds no record at all until then, so its loaded state is asked
// instead of its value.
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
