// The story reader beside a profile: the chapter in the player's language, paged within the chapters
// unlocked, at the seven font sizes with the scrolled text as tall as the chapter needs, and a friend
// whose story file is missing, broken or short of a chapter shows an empty page and one logged line.

#include "villa/StoryBoard.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "core/SettingMng.h"
#include "core/SettingInfo.h"
#include "core/SaveLoadMng.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "villa/VillaSceneTest.h"

namespace villa::test {
namespace {

using game::FriendType;

// The label is looked up by its path at each call, so no test holds on to a text from before the
// villa was loaded again.
class StoryBoardTest : public VillaSceneTest {
protected:
    static constexpr const char* kText = "Villa/Story/Scroll/Content/Text";
    engine::Text* Label() const { return world->FindPath(kText)->GetComponent<engine::Text>(); }
    // Opens the friend's profile with every chapter unlocked and replays one.
    bool Replay(FriendType type, int chapter) {
        // A reader left open by an earlier call is closed first, so the same test can replay one
        // chapter after another.
        if (Shown(kStory) && !Tap("Villa/Story/BtnClose")) return false;
        // An open profile is used as it is, whoever it belongs to. To replay another friend's
        // chapter, close the profile first, or the type passed here has no effect. The replay
        // button is there only for an unlocked chapter, so SetChapter has to come before.
        return (Shown(kProfile) || OpenProfile(type)) && Tap("Villa/FriendInfo/StoryBtn/" + std::to_string(chapter)) && Shown(kStory);
    }
    static int SavedFontSize() {
        const auto saved = game::SaveLoadMng::LoadSetting();
        // Font sizes are saved as an index from 0, so -1 cannot be mistaken for a real one when
        // there is no settings file.
        return saved ? saved->FontSizeIdx() : -1;
    }
};

TEST_F(StoryBoardTest, AChapterShowsInThePlayersLanguageBesideTheFriend) {
    struct Row {
        bool english;
        int chapter;
        const char* text;
        float friendX;
    };
    const Row rows[] = {{true, 0, "Toto's first chapter.", -273},
                        {true, 1, "Toto's second chapter.\nIt has two lines.", -229},
                        {false, 2, "토토의 세 번째 이야기.", -215},
                        {false, 3, "토토의 마지막 이야기.", -175}};
    // Set once for all rows: the record outlives each LoadVilla, and at 4 every chapter from 0 to
    // 3 can be replayed.
    SetChapter(FriendType::Rabbit, 4, true);
    for (const Row& row : rows) {
        SCOPED_TRACE((row.english ? "English, chapter " : "Korean, chapter ") + std::to_string(row.chapter));
        SetEnglish(row.english);
        LoadVilla();
        ASSERT_TRUE(Replay(FriendType::Rabbit, row.chapter));
        EXPECT_EQ(Label()->GetText(), row.text);
        // The friend stands at a different x for each chapter but at one height, so only x is in
        // the table.
        const engine::Vec2 at = world->FindPath("Villa/Story/Friend")->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, row.friendX);
        EXPECT_FLOAT_EQ(at.y, -543);
    }
}

TEST_F(StoryBoardTest, PagingStaysWithinTheChaptersUnlocked) {
    SetEnglish(false);
    // A story of 2 means chapters 0 and 1 are unlocked, so 1 is the last one that may be read.
    SetChapter(FriendType::Rabbit, 2, false);
    LoadVilla();
    ASSERT_TRUE(Replay(FriendType::Rabbit, 0));
    // The button can be pressed at either end but the chapter stays put. Unlike the quest pages,
    // the reader does not wrap.
    ASSERT_TRUE(Tap("Villa/Story/PrevStory"));
    EXPECT_EQ(Story()->story, 0);
    ASSERT_TRUE(Tap("Villa/Story/NextStory"));
    EXPECT_EQ(Story()->story, 1);
    EXPECT_EQ(Label()->GetText(), "토토의 두 번째 이야기.");
    ASSERT_TRUE(Tap("Villa/Story/NextStory"));
    EXPECT_EQ(Story()->story, 1) << "chapter 2 is not unlocked";
    ASSERT_TRUE(Tap("Villa/Story/BtnClose"));
    EXPECT_FALSE(Shown(kStory));
    EXPECT_TRUE(Shown(kProfile));
}

TEST_F(StoryBoardTest, TheFontRunsFrom35To65IsSavedAndTheScrolledTextFitsTheChapter) {
    SetEnglish(true);
    SetChapter(FriendType::Rabbit, 4, true);
    LoadVilla();
    ASSERT_TRUE(Replay(FriendType::Rabbit, 3));
    // The width is fixed and the height follows from the wrapped text, so both must be set again
    // whenever the font or chapter changes. The checks are EXPECTs because an ASSERT returns
    // without a value, which a lambda giving back the height does not allow.
    const auto fits = [&] {
        engine::GameObject& label = Label()->Object();
        EXPECT_FLOAT_EQ(label.Size().x, StoryBoard::textWidth);
        EXPECT_FLOAT_EQ(label.Size().y, Label()->PreferredHeight(StoryBoard::textWidth));
        EXPECT_FLOAT_EQ(label.Parent()->Size().y, label.Size().y) << "the scrolled content is the text's height";
        return label.Size().y;
    };
    EXPECT_EQ(Label()->Style().size, 35);
    const float smallest = fits();
    // Seven sizes are six steps apart, so eight presses run past the end and show that the index
    // stops at 6.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(Tap("Villa/Story/FontUp"));
    EXPECT_EQ(Label()->Style().size, 65) << "65 is the largest";
    EXPECT_EQ(SavedFontSize(), 6);
    const float largest = fits();
    // Letters of 65 against 35 are about 1.86 times as tall, and larger ones also wrap into more
    // lines. Half as much again is thus a modest demand that still fails if the height is not
    // refitted.
    EXPECT_GT(largest, smallest * 1.5f);
    // The size is the player's: another friend's chapter opens at it too, and after a restart.
    ASSERT_TRUE(Tap("Villa/Story/BtnClose"));
    ASSERT_TRUE(Tap("Villa/FriendInfo/BtnClose"));
    // One chapter unlocked is enough, as only chapter 0 is replayed.
    SetChapter(FriendType::Dog, 1, true);
    LoadVilla();
    ASSERT_TRUE(Replay(FriendType::Dog, 0));
    EXPECT_EQ(Label()->Style().size, 65);
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(Tap("Villa/Story/FontDown"));
    EXPECT_EQ(Label()->Style().size, 35) << "35 is the smallest";
    EXPECT_EQ(SavedFontSize(), 0);
    fits();
}

TEST_F(StoryBoardTest, AFriendWithoutAGoodStoryFileShowsAnEmptyPageAndOneLoggedLine) {
    struct Row {
        FriendType type;
        const char* file;     // the start of the path the line names
        const char* says;     // what it says is wrong
        int emptyChapter;     // shows nothing
        int goodChapter;      // shows its text, or -1
    };
    // Dog has a readable file that lacks chapter 2, so chapter 3 must still show its text. The
    // other three files give no chapters at all. Deer's path has no ending, since the line is only
    // searched for what the row names.
    const Row rows[] = {
        {FriendType::Dog, "story/English/Dog.json", "no chapter 2", 2, 3},
        {FriendType::Deer, "story/English/Deer", "no story file", 0, -1},
        {FriendType::Lesser, "story/English/Lesser.json", "not JSON", 1, -1},
        {FriendType::Dog6, "story/English/Dog6.json", "not a list of chapters", 0, -1},
    };
    SetEnglish(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(game::Name(row.type)));
        SetChapter(row.type, 4, true);
        LoadVilla();
        // A new capture for each row, begun after the load, so it holds just what opening this
        // friend's profile and story logs.
        engine::LogCapture log;
        ASSERT_TRUE(Replay(row.type, row.emptyChapter));
        EXPECT_EQ(Label()->GetText(), "");
        if (row.goodChapter >= 0) {
            ASSERT_TRUE(Replay(row.type, row.goodChapter));
            EXPECT_NE(Label()->GetText(), "");
        }
        // Opening the profile again in this visit adds no line.
        ASSERT_TRUE(Tap("Villa/Story/BtnClose"));
        ASSERT_TRUE(Tap("Villa/FriendInfo/BtnClose"));
        // The profile was closed above, so this opens it a second time. With the chapter shown
        // again too, the count of one proves that the fault is reported once and not at each
        // opening or page.
        ASSERT_TRUE(Replay(row.type, row.emptyChapter));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(row.file), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(row.says), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(game::Name(row.type)), std::string::npos) << log.Lines()[0];
    }
}

TEST_F(StoryBoardTest, TheFileReaderTakesChaptersInAnyOrderAndRefusesWhatIsNoChapterList) {
    struct Row {
        const char* text;
        bool read;
        const char* error;  // the start of the reason when refused
        int chapters;
    };
    // An entry without "story" is chapter 0 and one without "content" is accepted, but a value of
    // the wrong type refuses the whole file. An empty list is read as no chapters, while empty
    // text is not JSON. The count matters only in rows that are read.
    const Row rows[] = {
        {R"([{"story": 1, "content": "b"}, {"story": 0, "content": "a"}])", true, "", 2},
        {R"([{"content": "no index is chapter 0"}, {"story": 2}])", true, "", 2},
        {"[]", true, "", 0},
        {R"({"story": 0})", false, "not a list", 0},
        {R"([{"story": "1", "content": "x"}])", false, "entry 0: \"story\" is not a whole number", 0},
        {R"([{"story": 9, "content": "x"}])", false, "entry 0: chapter 9 is not 0 to 3", 0},
        {R"([{"story": 0, "content": 5}])", false, "entry 0: \"content\" is not text", 0},
        {R"([1])", false, "entry 0 is not a chapter object", 0},
        {R"([{"story": 0, "content": "x"})", false, "not JSON near byte", 0},
        {"", false, "not JSON near byte", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string error;
        const auto read = Storys::Parse(row.text, error);
        ASSERT_EQ(read.has_value(), row.read) << error;
        if (read) EXPECT_EQ(read->storys.size(), static_cast<size_t>(row.chapters));
        else EXPECT_EQ(error.rfind(row.error, 0), 0u) << error;
    }
    std::string error;
    // A repeated index is not refused. The two objects for chapter 2 fill one place, so chapters 1
    // and 3 are still the missing ones.
    const auto read = Storys::Parse(R"([{"story": 2, "content": "c"}, {"story": 0, "content": "a"}, {"story": 2, "content": "later"}])", error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Find(2)->content, "c") << "the first object of an index is its chapter";
    EXPECT_EQ(read->MissingChapters(), (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace villa::test
