// Every story file the game ships is a list of chapters the reader takes, with chapters 0 to 3, and
// each friend who has one in one language has one in the other.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/EnumNames.h"
#include "content/FriendTypes.h"
#include "villa/Storys.h"

namespace villa::test {
namespace {

namespace fs = std::filesystem;

TEST(ShippedStoryTest, EveryStoryFileHoldsFourChaptersInBothLanguages) {
    std::set<std::string> friends[2];
    const char* languages[2] = {"Korean", "English"};
    for (int l = 0; l < 2; ++l) {
        const fs::path dir = fs::path(BERRY_ASSETS_DIR) / "story" / languages[l];
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().stem().string();
            SCOPED_TRACE(entry.path().string());
            EXPECT_EQ(entry.path().extension(), ".json");
            EXPECT_TRUE(game::Parse<game::FriendType>(name)) << "no friend is called " << name;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            const auto read = Storys::Parse(text.str(), error);
            ASSERT_TRUE(read) << error;
            EXPECT_TRUE(read->MissingChapters().empty());
            for (const Story& s : read->storys) EXPECT_FALSE(s.content.empty()) << "chapter " << s.story;
            friends[l].insert(name);
        }
    }
    EXPECT_EQ(friends[0], friends[1]);
}

}  // namespace
}  // namespace villa::test
