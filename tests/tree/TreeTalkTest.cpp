/*
 * Checks the talk files from raw text to the talk a friend gets. Read turns JSON into talks and
 * collects faults, Check looks for gaps among the talks that were read, Choose picks one by
 * stories read and option, and Load does the work for a friend and language, logging problems.
 * Most cases start from one complete fixture and damage a copy; the last one holds the shipped
 * files to the same two checks.
 */
#include "tree/TreeTalk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace tree {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A file that can't be opened gives an empty string and no error here.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fixture is parsed afresh on every call, so an edit made for one case can't reach the next.
Json Complete() { return Json::parse(ReadFile(fs::path(BERRY_TEST_DATA) / "tree/talk/complete.json")); }

// Read, then the completeness check: every fault of both.
std::vector<std::string> Faults(const std::string& text) {
    std::vector<std::string> errors;
    // Read's faults come first. A talk it rejects is absent from the list, so Check can then
    // report the empty place as a further fault.
    const std::vector<Talk> talks = TreeTalk::Read(text, "t.json", errors);
    for (const std::string& f : TreeTalk::Check(talks, "t.json")) errors.push_back(f);
    return errors;
}

TEST(TreeTalkTest, TheCompleteFixtureReadsWithNoFaultAndKeepsItsLinesInOrder) {
    const auto faults = Faults(Complete().dump());
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    std::vector<std::string> errors;
    const std::vector<Talk> talks = TreeTalk::Read(Complete().dump(), "t.json", errors);
    const Talk* t = TreeTalk::Choose(talks, 2, 1);  // two stories read: chapter 1
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Lines(), (std::vector<std::string>{"line 0 of chapter 1 talk 1", "line 1 of chapter 1 talk 1", "line 2 of chapter 1 talk 1"}));
    // The argument is the index of the answer given: 0 for the replies to the first, 1 for those
    // to the second.
    EXPECT_EQ(t->Replies(0), (std::vector<std::string>{"reply yes 0", "reply yes 1"}));
    EXPECT_EQ(t->Replies(1), (std::vector<std::string>{"reply no 0", "reply no 1"}));
    EXPECT_EQ(t->answ[1], "no 11");
}

TEST(TreeTalkTest, TheCheckNamesEachFaultOfAWrittenFile) {
    struct Row {
        const char* name;
        void (*edit)(Json&);
        const char* fault;  // a part of the one fault expected
    };
    // The fixture lists its nine talks by chapter and then option, so the index is level times 3
    // plus option: j[5] is chapter 1 option 2, and a talk pushed at the end is talk 9.
    const Row rows[] = {
        {"no JSON", [](Json& j) { j = "not [ json"; }, "t.json: not JSON"},
        {"an object, not a list", [](Json& j) { j = Json::object({{"talks", j}}); }, ": not a JSON array of talks"},
        {"a talk that is a number", [](Json& j) { j.push_back(7); }, "talk 9: not an object"},
        {"a misspelt field", [](Json& j) { j[4]["answ14"] = "x"; }, "talk 4: no such field 'answ14'"},
        {"a line that is a number", [](Json& j) { j[2]["talk1"] = 3; }, "talk 2: 'talk1' is not a string"},
        {"a level past the third chapter", [](Json& j) { j[8]["level"] = 3; }, "talk 8: 'level' is 3, not 0 to 2"},
        {"an option in quotes", [](Json& j) { j[0]["option"] = "0"; }, "talk 0: 'option' is not a whole number"},
        {"no option", [](Json& j) { j[5].erase("option"); }, "talk 5: 'option' is missing"},
        {"a talk given twice", [](Json& j) { j[1]["option"] = 0; }, "2 talks for chapter 0 option 0"},
        {"no first line", [](Json& j) { j[3]["talk0"] = ""; }, "chapter 1 option 0: no first line (talk0)"},
        {"an empty answer", [](Json& j) { j[6]["answ1"] = ""; }, "chapter 2 option 0: no answer 1 (answ1)"},
        {"no reply to the second answer", [](Json& j) { j[7]["answ10"] = ""; }, "no reply to answer 1 (answ10)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Json j = Complete();
        row.edit(j);
        // The first row puts a bare string in place of the document. Its raw text is taken,
        // because dump would wrap it in quotes and make it valid JSON.
        const std::string text = j.is_string() ? j.get<std::string>() : j.dump();
        const auto faults = Faults(text);
        bool named = false;
        // One edit can raise several faults, so a match anywhere in the list is enough. Setting
        // the option of j[1] to 0, for instance, doubles chapter 0 option 0 and also leaves option
        // 1 without a talk.
        for (const std::string& f : faults) named = named || f.find(row.fault) != std::string::npos;
        EXPECT_TRUE(named) << testing::PrintToString(faults);
        // A fault of one talk costs that talk (and, for the check, its place), never the others.
        if (!j.is_array()) continue;
        std::vector<std::string> errors;
        // Of the nine talks at most one may be lost, which leaves eight. The row that pushes a
        // number keeps all nine.
        EXPECT_GE(TreeTalk::Read(text, "t.json", errors).size(), 8u);
    }
}

TEST(TreeTalkTest, AStringLeftOutReadsAsNoLine) {
    Json j = Complete();
    // A later line and a later reply may be absent without a fault, unlike the option field or the
    // first line.
    j[0].erase("talk1");
    j[0].erase("answ01");
    std::vector<std::string> errors;
    const auto talks = TreeTalk::Read(j.dump(), "t.json", errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(TreeTalk::Check(talks, "t.json").empty());
}

TEST(TreeTalkTest, TheChapterFollowsTheStoriesReadAndAFriendPastTheThirdDrawsOne) {
    std::vector<std::string> errors;
    const auto talks = TreeTalk::Read(Complete().dump(), "t.json", errors);
    struct Row {
        int story, level;
    };
    // From one to three stories the chapter is the story count less one.
    for (const Row& row : {Row{1, 0}, Row{2, 1}, Row{3, 2}}) {
        const Talk* t = TreeTalk::Choose(talks, row.story, 2);
        ASSERT_NE(t, nullptr) << row.story;
        EXPECT_EQ(t->level, row.level);
        EXPECT_EQ(t->option, 2);
    }
    EXPECT_EQ(TreeTalk::Choose(talks, 0, 0), nullptr) << "no story read: no chapter";
    // Four stories read: one of the three chapters, the same one for the same seed.
    std::set<int> levels;
    // Fixed seeds make the outcome the same on every run, and forty of them give each chapter room
    // to turn up.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        const Talk* t = TreeTalk::Choose(talks, 4, 1);
        ASSERT_NE(t, nullptr);
        levels.insert(t->level);
        // Seeding again rewinds the generator, so the second Choose repeats the first one's draw.
        engine::Random::Seed(seed);
        EXPECT_EQ(TreeTalk::Choose(talks, 4, 1)->level, t->level);
    }
    EXPECT_EQ(levels, (std::set<int>{0, 1, 2}));
}

TEST(TreeTalkTest, AFriendWithNoFileOrABrokenOneGetsOneClearLineAndNoTalks) {
    // Assets of our own: one friend with a broken file, the others with none.
    const fs::path root = fs::temp_directory_path() / ("tree-talk-" + std::to_string(::getpid()));
    fs::create_directories(root / "tree/English");
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it. It holds two faults: an option out of range and an entry that is no object.
    std::ofstream(root / "tree/English/Fox.json") << "[{\"level\": 0, \"option\": 9}, 5]";
    engine::Resources::SetRoot(root);
    {
        engine::LogCapture log;
        EXPECT_TRUE(TreeTalk::Load(game::FriendType::Quark, game::Language::English).empty());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("no talk file tree/English/Quark.json for Quark"), std::string::npos) << log.Lines()[0];
    }
    {
        // A capture of its own, so the line logged for Quark isn't counted here.
        engine::LogCapture log;
        EXPECT_TRUE(TreeTalk::Load(game::FriendType::Fox, game::Language::English).empty());
        ASSERT_EQ(log.Lines().size(), 1u);
        // The first fault is spelled out and the second only counted. Places left without a talk
        // don't add to that number.
        EXPECT_NE(log.Lines()[0].find("tree/English/Fox.json: talk 0: 'option' is 9, not 0 to 2 (and 1 more faults)"), std::string::npos)
            << log.Lines()[0];
    }
    // The root is shared by the whole process, so it goes back to the real assets before the
    // folder is deleted.
    engine::Resources::SetRoot(BERRY_ASSETS_DIR);
    fs::remove_all(root);
}

// What the writers of the talks are held to: every shipped file reads whole and is complete, and each
// friend speaks both languages.
TEST(TreeTalkTest, EveryShippedTalkFileIsCompleteInBothLanguages) {
    const fs::path root = fs::path(BERRY_ASSETS_DIR) / "tree";
    int files = 0;
    for (const char* lang : {"Korean", "English"})
        for (const auto& e : fs::directory_iterator(root / lang)) {
            const std::string type = e.path().stem().string();
            SCOPED_TRACE(e.path().string());
            ++files;
            // Load builds the path from the friend's name, so a file whose name matches no friend
            // would not be found for anyone.
            EXPECT_TRUE(game::Parse<game::FriendType>(type)) << "no friend is called " << type;
            EXPECT_EQ(e.path().extension(), ".json");
            // Both folders are walked, so a file lacking its counterpart is caught whichever
            // language it is in.
            EXPECT_TRUE(fs::exists(root / (std::string(lang) == "Korean" ? "English" : "Korean") / e.path().filename()))
                << "no twin in the other language";
            const auto faults = Faults(ReadFile(e.path()));
            EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
        }
    // With two empty folders the loop would check nothing and still pass.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace tree
