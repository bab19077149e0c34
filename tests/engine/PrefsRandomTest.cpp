#include "engine/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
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
