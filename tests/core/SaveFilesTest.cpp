// The save files with the game's own format: first start, restart, and damaged files.
#include <gtest/gtest.h>

#include <fstream>

#include "base/Singleton.h"
#include "core/EmployeeDataMng.h"
#include "core/GameTest.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SaveFileCodec.h"
#include "core/SaveFileJson.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"
#include "engine/Log.h"
#include "platform/nrbf/Writer.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Pairs a save file with the class name its root object must carry. The table is walked by index
// next to vectors of file bytes, so entry i here and entry i there mean the same file.
struct File {
    std::string_view saveDir;
    const char* root;
};
// The part-time file is left out on purpose: a first start does not write it, so reading its bytes
// in these loops would fail.
constexpr File SevenFiles[] = {
    {SaveLoadMng::settingSaveDir, "SettingInfo"},   {SaveLoadMng::storeSaveDir, "Store"},
    {SaveLoadMng::myfrdSaveDir, "MyFrd"},           {SaveLoadMng::inventorySaveDir, "Inventory"},
    {SaveLoadMng::employeeSaveDir, "EmployeeData"}, {SaveLoadMng::timeSaveDir, "TimeInfo"},
    {SaveLoadMng::traceSaveDir, "TraceInfo"}};

class SaveFilesTest : public test::GameTest {
protected:
    // The base setup runs first, so the codec installed after it is the one in force in the test
    // bodies. The byte-for-byte comparisons below need a format that encodes equal records to
    // equal bytes.
    void SetUp() override {
        GameTest::SetUp();
        SaveLoadMng::SetCodec(MakeSaveFileCodec());
    }
    static Inventory& Inv() { return Singleton<InventoryMng>::Instance().Value(); }
    // What every loaded record holds, as the save inspector prints it.
    static std::string Live() {
        // The seven dumps are joined in a fixed order, so two calls can be compared as plain
        // strings. The part-time record is not among them and has to be compared separately.
        return SaveFileJson::ToJson(Singleton<SettingMng>::Instance().Value()).dump() +
               SaveFileJson::ToJson(Singleton<StoreMng>::Instance().Value()).dump() +
               SaveFileJson::ToJson(Singleton<MyFrdMng>::Instance().Value()).dump() +
               SaveFileJson::ToJson(Inv()).dump() +
               SaveFileJson::ToJson(Singleton<EmployeeDataMng>::Instance().Value()).dump() +
               SaveFileJson::ToJson(Singleton<TimeMng>::Instance().Value()).dump() +
               SaveFileJson::ToJson(Singleton<TraceMng>::Instance().Value()).dump();
    }
};

TEST_F(SaveFilesTest, AFirstStartWritesTheSevenFilesAsTheirRecords) {
    Boot();
    for (const File& f : SevenFiles) {
        SCOPED_TRACE(f.root);
        ASSERT_TRUE(fs::exists(FileOf(f.saveDir)));
        // When the bytes have no readable root, "?" takes its place. It matches no name in the
        // table, so the failure shows up as an ordinary mismatch under the file's trace.
        EXPECT_EQ(SaveFileCodec::RootClassOf(Bytes(f.saveDir)).ValueOr("?"), f.root);
    }
    EXPECT_FALSE(fs::exists(FileOf(SaveLoadMng::parttimeSaveDir)));
    EXPECT_EQ(Inv().Berry(), 200);
}

TEST_F(SaveFilesTest, ARestartReadsEveryRecordBackUnchanged) {
    Boot();
    // The record must differ from its first-start values, or a second start that wrongly began
    // afresh would give the same dump and go unnoticed.
    Inv().Add(MenuType::ChocoCake0);
    Singleton<ParttimeDataMng>::Instance().Value().ChangeFrd(Parttime::Salon, FriendType::Cat);
    const std::string before = Live();
    const auto parttime = SaveFileJson::ToJson(Singleton<ParttimeDataMng>::Instance().Value()).dump();
    std::vector<std::vector<uint8_t>> files;
    for (const File& f : SevenFiles) files.push_back(Bytes(f.saveDir));
    ResetManagers();
    Boot();
    EXPECT_EQ(Live(), before);
    EXPECT_EQ(SaveFileJson::ToJson(Singleton<ParttimeDataMng>::Instance().Value()).dump(), parttime);
    // Loading must not alter the files either: after the second start each one still holds the
    // bytes taken before it.
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(Bytes(SevenFiles[i].saveDir), files[i]) << SevenFiles[i].root;
}

// Bytes that are not an inventory file, each in its own way.
struct Damage {
    const char* name;
    // Receives the bytes of a good inventory file, which only the truncated case uses. The result
    // is a std::string used as a byte container, so it may hold zero bytes.
    std::function<std::string(const std::vector<uint8_t>& good)> bytes;
};

// Copies by range, so a zero byte does not end the text.
std::string Text(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }
// The length is passed explicitly because the literal begins with a zero byte; as a plain C string
// it would be empty.
const std::string Header("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17);

std::string Cyclic() {
    // An inventory whose items dictionary is the inventory itself.
    nrbf::Graph g;
    nrbf::ClassBuilder root = g.Class(nrbf::DotNetType::Class("Inventory"));
    // The root's own handle is given as the value of its member, which closes the loop. A reader
    // that followed references without noticing this would never finish.
    root.Member("items", root.Done());
    g.SetRoot(root);
    return Text(nrbf::Writer::Write(g));
}

// The cases differ in how far a reader gets: nothing to read, a file cut at half its size, lengths
// that the few remaining bytes cannot satisfy, a loop, and a well-formed file of the wrong class.
// Literals with zero bytes carry their length for the same reason as Header.
const Damage Damages[] = {
    {"zero-length", [](const auto&) { return std::string(); }},
    {"garbage", [](const auto&) { return std::string("\x00\x01not a save file at all", 23); }},
    {"truncated", [](const auto& good) { return Text(good).substr(0, good.size() / 2); }},
    {"huge-string-length",
     [](const auto&) { return Header + std::string("\x06\x01\x00\x00\x00\xff\xff\xff\xff\x07", 10); }},
    {"huge-array-length", [](const auto&) { return Header + std::string("\x10\x01\x00\x00\x00\xff\xff\xff\x7f", 9); }},
    {"cyclic-reference", [](const auto&) { return Cyclic(); }},
    {"another-record", [](const auto&) { return Text(SaveFileCodec().Encode(TraceInfo{})); }},
};

TEST_F(SaveFilesTest, ADamagedFileIsKeptAsBadAndOnlyItsRecordStartsOver) {
    Boot();
    // Lifts the berries from 200 to 1200, so finding 200 again after a damaged start proves that
    // the old record was not used.
    Inv().Add(1000);
    const std::vector<uint8_t> good = Bytes(SaveLoadMng::inventorySaveDir);
    for (const Damage& d : Damages) {
        SCOPED_TRACE(d.name);
        ResetManagers();
        // A .bad file left by the previous case would push this one to another name, .bad.1, and
        // the comparison below would read the old bytes.
        fs::remove(FileOf(SaveLoadMng::inventorySaveDir).string() + ".bad");
        const std::string damaged = d.bytes(good);
        Write(SaveLoadMng::inventorySaveDir, damaged);
        std::vector<std::vector<uint8_t>> others;
        // Taken after the damage is planted, so the inventory's slot holds the damaged bytes. That
        // slot is skipped in the comparison because the start replaces the file.
        for (const File& f : SevenFiles) others.push_back(Bytes(f.saveDir));
        engine::LogCapture log;
        Boot();
        EXPECT_TRUE(log.Contains("failed to deserialize. Reason : ")) << (log.Lines().empty() ? "" : log.Lines()[0]);
        EXPECT_EQ(Inv().Berry(), 200);
        EXPECT_EQ(Inv().Ticket(), 10);
        std::ifstream bad(FileOf(SaveLoadMng::inventorySaveDir).string() + ".bad", std::ios::binary);
        // The kept copy must equal the planted bytes exactly, hence the binary stream and a
        // comparison of whole strings.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), damaged);
        for (size_t i = 0; i < others.size(); ++i) {
            if (SevenFiles[i].saveDir == SaveLoadMng::inventorySaveDir) continue;
            EXPECT_EQ(Bytes(SevenFiles[i].saveDir), others[i]) << SevenFiles[i].root;
        }
        // Starting over also puts a proper inventory file back in place of the damaged one.
        EXPECT_EQ(SaveFileCodec::RootClassOf(Bytes(SaveLoadMng::inventorySaveDir)).ValueOr("?"), "Inventory");
    }
}

}  // namespace
}  // namespace game
