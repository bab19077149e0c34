#include "engine/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("berry-prefs-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        DataFolder::SetPath(dir);
        Prefs::Reset();
    }
    void TearDown() override {
        Prefs::Reset();
        fs::remove_all(dir);
    }
    fs::path dir;
};

}  // namespace

TEST_F(PrefsTest, KeepsValuesAcrossRunsAndWritesOncePerFlush) {
    EXPECT_EQ(Prefs::GetString("Setting"), "");
    EXPECT_FALSE(Prefs::HasKey("Setting"));
    for (int i = 0; i < 212; ++i) Prefs::SetString("key" + std::to_string(i), "값 " + std::to_string(i));
    Prefs::SetInt("webView_Version", 7);
    EXPECT_FALSE(fs::exists(dir / "prefs.json"));  // nothing written until the flush
    Prefs::Flush();
    ASSERT_TRUE(fs::exists(dir / "prefs.json"));
    fs::rename(dir / "prefs.json", dir / "kept.json");
    Prefs::Flush();  // nothing changed since: no write
    EXPECT_FALSE(fs::exists(dir / "prefs.json"));
    fs::rename(dir / "kept.json", dir / "prefs.json");

    Prefs::Reset();  // a new run reads the file back
    EXPECT_EQ(Prefs::GetString("key211"), "값 211");
    EXPECT_EQ(Prefs::GetInt("webView_Version"), 7);
    EXPECT_EQ(Prefs::GetInt("key3", -1), -1);  // not a number
    EXPECT_TRUE(Prefs::HasKey("key0"));
}

TEST_F(PrefsTest, ADamagedFileStartsEmptyAndIsReplacedOnTheNextWrite) {
    std::ofstream(dir / "prefs.json") << "{\"Setting\": \"설정\", ";  // cut off
    LogCapture capture;
    EXPECT_EQ(Prefs::GetString("Setting"), "");
    EXPECT_TRUE(capture.Contains("preference file"));
    Prefs::SetString("Setting", "Setting");
    Prefs::Flush();
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetString("Setting"), "Setting");
}

// A preference file that is a device, a FIFO or a folder is refused at once (never read without end
// or waited on) and the game starts with empty preferences.
TEST_F(PrefsTest, ASpecialFileIsRefusedAtOnceAndStartsEmpty) {
    struct Row {
        const char* name;
        void (*make)(const fs::path&);
        const char* reason;
    };
    const Row rows[] = {
        {"zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder, not a file"},
        {"huge",
         [](const fs::path& p) {
             std::ofstream(p) << "{";
             fs::resize_file(p, 2u * 1024 * 1024);
         },
         "larger than"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Prefs::Reset();
        fs::remove_all(dir / "prefs.json");
        r.make(dir / "prefs.json");
        LogCapture log;
        EXPECT_EQ(Prefs::GetString("Setting"), "");
        EXPECT_TRUE(log.Contains("cannot read the preference file " + (dir / "prefs.json").string() + ": " + r.reason));
    }
}

// A write that keeps failing is logged once until its reason changes, not once a frame.
TEST_F(PrefsTest, AFailingWriteIsLoggedOnceUntilItChanges) {
    fs::create_directories(dir / "prefs.json" / "inside");  // nothing can be renamed over a full folder
    LogCapture log;
    for (int frame = 0; frame < 600; ++frame) {
        Prefs::SetInt("frame", frame);
        Prefs::Flush();
    }
    size_t errors = 0;
    for (const auto& line : log.Lines()) errors += line.find("cannot write the preferences") != std::string::npos;
    EXPECT_EQ(errors, 1u);
    // Once it can be written, the pending values are, and a later failure is logged again.
    fs::remove_all(dir / "prefs.json");
    Prefs::SetInt("frame", 600);
    Prefs::Flush();
    EXPECT_TRUE(log.Contains("the preferences are written again"));
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("frame"), 600);
    fs::remove_all(dir / "prefs.json");
    fs::create_directories(dir / "prefs.json" / "inside");
    log.Clear();
    Prefs::SetInt("frame", 601);
    Prefs::Flush();
    EXPECT_TRUE(log.Contains("cannot write the preferences"));
}

TEST(Random, IntegerRangesExcludeTheTopAndFloatRangesIncludeBoth) {
    Random::Seed(42);
    std::set<int> ints;
    float lo = 10, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        ints.insert(Random::Range(5, 16));
        const float f = Random::Range(2.0f, 4.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
        ASSERT_TRUE(f >= 2.0f && f <= 4.0f);
    }
    EXPECT_EQ(*ints.begin(), 5);
    EXPECT_EQ(*ints.rbegin(), 15);
    EXPECT_EQ(ints.size(), 11u);
    EXPECT_LT(lo, 2.01f);
    EXPECT_GT(hi, 3.99f);
    EXPECT_EQ(Random::Range(3, 3), 3);  // an empty range gives its lower bound

    Random::Seed(9);
    const int a = Random::Range(0, 1000000);
    Random::Seed(9);
    EXPECT_EQ(Random::Range(0, 1000000), a);  // the same seed repeats the draws
}
