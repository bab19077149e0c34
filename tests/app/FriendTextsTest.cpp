// Every friend's story chapters and berry tree talks ship in Korean and in English, read the way the
// story board and the talk bubble read them: the array wrapped in an object and parsed as JSON. Each
// story file holds chapters 0 to 3 once each; each talk file holds one talk for every chapter level
// 0 to 2 and option 0 to 2, with a friend line, two answers and a reply to each. Every talk line fits
// its speech bubble, measured by the game's own text layout in the real font.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/FriendTypes.h"
#include "core/FriendMng.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlTextMetrics.h"

namespace {

// The talk bubble's text box and font size. The bubble's final layout is still being drawn; these
// are the box every talk line must fit until it is.
struct BubbleBox {
    float width;
    float height;
    float fontSize;
};
constexpr BubbleBox kBubble{560, 200, 40};
// The story board's text is this wide at every font size it offers; it grows as tall as the chapter.
constexpr float kStoryWidth = 837.6f;
constexpr float kStoryLargestFont = 65;

const std::array<const char*, 2> kLanguages{"Korean", "English"};

std::vector<std::string> Friends() {
    std::vector<std::string> names;
    for (int i = 0; i < game::EnumCount<game::FriendType>(); ++i)
        names.emplace_back(game::Name(static_cast<game::FriendType>(i)));
    return names;
}

bool HasHangul(const std::string& text) {
    // Hangul syllables U+AC00..U+D7A3 are encoded EA B0 80 .. ED 9E A3.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0xEA && b <= 0xED) return true;
    }
    return false;
}

// The asset read and parsed as its reader does; nothing, after a failure naming the file, when it
// is missing or is no JSON array.
std::optional<nlohmann::json> Read(const std::string& path, const char* field) {
    engine::LogCapture log;
    const std::optional<std::string> content = engine::Resources::LoadText(path);
    if (!content) {
        ADD_FAILURE() << path << ": missing";
        return {};
    }
    const std::string wrapped = std::string("{\"") + field + "\":" + *content + "}";
    nlohmann::json doc = nlohmann::json::parse(wrapped, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains(field) || !doc[field].is_array()) {
        ADD_FAILURE() << path << ": not a JSON array as the reader wraps it";
        return {};
    }
    return doc[field];
}

// A string field of a talk, "" when it is absent; a failure when it is there but not a string.
std::string Line(const nlohmann::json& talk, const std::string& key, const std::string& where) {
    if (!talk.contains(key)) return {};
    if (!talk[key].is_string()) {
        ADD_FAILURE() << where << ": " << key << " is not a string";
        return {};
    }
    return talk[key].get<std::string>();
}

class FriendTextsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetRoot(BERRY_ASSETS_DIR); }

    // Why the line does not fit the bubble, or empty when it does.
    std::string Misfit(const std::string& line) {
        engine::TextStyle style;
        style.size = kBubble.fontSize;
        std::ostringstream why;
        if (const std::string word = TooWideWord(line, kBubble.fontSize, kBubble.width); !word.empty()) {
            why << "the word \"" << word << "\" is wider than the bubble";
            return why.str();
        }
        const float h = metrics.PreferredHeight(line, style, kBubble.width);
        if (h > kBubble.height) why << h << " tall";
        return why.str();
    }

    // The first word of the text wider than `width` at `size`, which the layout would have to cut
    // between two letters; empty when there is none.
    std::string TooWideWord(const std::string& text, float size, float width) {
        engine::TextStyle style;
        style.size = size;
        std::string word;
        std::istringstream words(text);
        while (words >> word)
            if (metrics.PreferredWidth(word, style) > width) return word;
        return {};
    }

    engine::sdl::SdlTextMetrics metrics;
};

}  // namespace

TEST_F(FriendTextsTest, TheBubbleCheckTellsALongLineFromAShortOne) {
    ASSERT_NE(metrics.Font(engine::TextStyle{}), nullptr) << "the game font is needed to measure the talks";
    EXPECT_EQ(Misfit("오늘도 와 줬구나!"), "");
    EXPECT_EQ(Misfit("You came again today!"), "");
    std::string longKorean;
    for (int i = 0; i < 12; ++i) longKorean += "베리 나무 아래에서 ";
    EXPECT_NE(Misfit(longKorean), "");
    EXPECT_NE(Misfit("a\nb\nc\nd\ne\nf"), "") << "line breaks count as lines";
    EXPECT_NE(Misfit(std::string(40, 'W')), "") << "a word wider than the bubble is cut";
}

TEST_F(FriendTextsTest, EveryFriendHasFourChaptersInBothLanguages) {
    ASSERT_NE(metrics.Font(engine::TextStyle{}), nullptr);
    game::FriendMng catalogue;
    catalogue.Init();
    for (const std::string& type : Friends()) {
        const game::FriendType friendType = *game::Parse<game::FriendType>(type);
        for (const char* language : kLanguages) {
            const bool korean = std::string(language) == "Korean";
            // The friend is named in their own chapters, as the catalogue names them in that language.
            const std::string name = korean ? catalogue.Get(friendType)->Name() : game::FriendMng::GetEngName(friendType);
            bool named = false;
            const std::string path = std::string("story/") + language + "/" + type;
            SCOPED_TRACE(path);
            const std::optional<nlohmann::json> read = Read(path, "storys");
            if (!read) continue;
            const nlohmann::json& chapters = *read;
            std::map<int, int> seen;
            for (size_t i = 0; i < chapters.size(); ++i) {
                const nlohmann::json& c = chapters[i];
                const std::string where = path + " [" + std::to_string(i) + "]";
                if (!c.is_object() || !c.contains("story") || !c["story"].is_number_integer() || !c.contains("content") ||
                    !c["content"].is_string()) {
                    ADD_FAILURE() << where << ": needs an integer story and a string content";
                    continue;
                }
                const int story = c["story"].get<int>();
                const std::string content = c["content"].get<std::string>();
                ++seen[story];
                EXPECT_TRUE(story >= 0 && story <= 3) << where << ": chapter " << story;
                EXPECT_GE(content.size(), 200u) << where << ": a chapter is a scene, not a line";
                EXPECT_EQ(content.find("\n\n"), std::string::npos) << where << ": empty paragraph";
                EXPECT_EQ(HasHangul(content), korean) << where << ": wrong language";
                EXPECT_EQ(TooWideWord(content, kStoryLargestFont, kStoryWidth), "") << where << ": cut at the largest font";
                named = named || content.find(name) != std::string::npos;
            }
            for (int story = 0; story <= 3; ++story) EXPECT_EQ(seen[story], 1) << path << ": chapter " << story;
            EXPECT_TRUE(named) << path << ": never names " << name;
        }
    }
}

TEST_F(FriendTextsTest, EveryFriendHasNineWholeTalksThatFitTheBubble) {
    ASSERT_NE(metrics.Font(engine::TextStyle{}), nullptr);
    for (const std::string& type : Friends()) {
        for (const char* language : kLanguages) {
            const std::string path = std::string("tree/") + language + "/" + type;
            SCOPED_TRACE(path);
            const std::optional<nlohmann::json> read = Read(path, "talks");
            if (!read) continue;
            const nlohmann::json& talks = *read;
            std::set<int> keys;
            std::map<std::pair<int, int>, int> seen;
            for (size_t i = 0; i < talks.size(); ++i) {
                const nlohmann::json& t = talks[i];
                const std::string where = path + " [" + std::to_string(i) + "]";
                if (!t.is_object() || !t.contains("key") || !t["key"].is_number_integer() || !t.contains("level") ||
                    !t["level"].is_number_integer() || !t.contains("option") || !t["option"].is_number_integer()) {
                    ADD_FAILURE() << where << ": needs integer key, level and option";
                    continue;
                }
                EXPECT_TRUE(keys.insert(t["key"].get<int>()).second) << where << ": key used twice";
                const int level = t["level"].get<int>(), option = t["option"].get<int>();
                EXPECT_TRUE(level >= 0 && level <= 2 && option >= 0 && option <= 2) << where << ": level " << level << " option " << option;
                ++seen[{level, option}];

                // What the bubble shows: the friend's lines, the two answers, the replies to each.
                auto lines = [&](const char* prefix, int count) {
                    std::vector<std::pair<std::string, std::string>> out;
                    for (int n = 0; n < count; ++n) {
                        const std::string key = prefix + std::to_string(n);
                        if (std::string text = Line(t, key, where); !text.empty()) out.emplace_back(key, text);
                    }
                    return out;
                };
                const auto friendLines = lines("talk", 5), replies0 = lines("answ0", 5), replies1 = lines("answ1", 4);
                const std::string answer0 = Line(t, "answ0", where), answer1 = Line(t, "answ1", where);
                EXPECT_FALSE(friendLines.empty()) << where << ": the friend says nothing";
                EXPECT_FALSE(answer0.empty()) << where << ": answ0 missing";
                EXPECT_FALSE(answer1.empty()) << where << ": answ1 missing";
                EXPECT_NE(answer0, answer1) << where << ": the two answers are the same";
                EXPECT_FALSE(replies0.empty()) << where << ": no reply to answ0";
                EXPECT_FALSE(replies1.empty()) << where << ": no reply to answ1";

                std::vector<std::pair<std::string, std::string>> all = friendLines;
                all.insert(all.end(), replies0.begin(), replies0.end());
                all.insert(all.end(), replies1.begin(), replies1.end());
                all.emplace_back("answ0", answer0);
                all.emplace_back("answ1", answer1);
                for (const auto& [key, text] : all) {
                    if (text.empty()) continue;
                    EXPECT_EQ(HasHangul(text), std::string(language) == "Korean") << where << " " << key << ": wrong language";
                    const std::string why = Misfit(text);
                    EXPECT_EQ(why, "") << where << " " << key << " does not fit the bubble: \"" << text << "\"";
                }
            }
            for (int level = 0; level <= 2; ++level)
                for (int option = 0; option <= 2; ++option)
                    EXPECT_EQ((seen[{level, option}]), 1) << path << ": level " << level << " option " << option;
        }
    }
}
