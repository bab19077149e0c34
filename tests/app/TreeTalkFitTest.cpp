// Every friend's tree talks fit the tree scene's own boxes, as the screen lays them out in the real
// font: the friend's lines and replies in the speech bubbles' text box, the answers on the answer
// buttons. The boxes are read from the scene, so a new layout is measured as it is drawn.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ShippedGameTest.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "tree/TreeTalk.h"

namespace {

// Measures lines against boxes read from a loaded scene: BoxOf copies a label's size and style,
// and Misfit compares a line with that copy, so measuring does not touch the world.
class TreeTalkFitTest : public app::test::ShippedGameTest {
protected:
    struct Box {
        std::string name;
        float width = 0, height = 0;
        engine::TextStyle style;
    };
    // Uses EXPECT because a googletest ASSERT cannot leave a function that returns a value. A
    // missing object or label fails the test and yields a box of zero size, in which any word with
    // a width is a misfit.
    Box BoxOf(engine::World& world, const std::string& path) {
        Box box;
        box.name = path;
        engine::GameObject* o = world.FindPath(path);
        EXPECT_NE(o, nullptr) << path;
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        if (!t) return box;
        box.width = o->WorldRect().w;
        box.height = o->WorldRect().h;
        box.style = t->Style();
        return box;
    }
    // Why the line does not fit the box, or empty when it does.
    std::string Misfit(const Box& box, const std::string& line) {
        // Wrapping at spaces cannot help a word wider than the box, so each word is measured alone
        // before the wrapped height of the whole line.
        std::istringstream words(line);
        for (std::string word; words >> word;)
            if (metrics.PreferredWidth(word, box.style) > box.width) return "the word \"" + word + "\" is wider than " + box.name;
        const float h = metrics.PreferredHeight(line, box.style, box.width);
        // The comparison is made on the exact height; the cast only shortens the message, 96.4
        // reading as 96.
        if (h > box.height) return std::to_string(static_cast<int>(h)) + " tall in " + box.name;
        return {};
    }
    engine::sdl::SdlTextMetrics metrics;
};

TEST_F(TreeTalkFitTest, EveryTalkLineFitsTheBoxThatShowsIt) {
    ASSERT_NE(metrics.Font(engine::TextStyle{}), nullptr) << "the game font is needed to measure the talks";
    engine::World world;
    ASSERT_TRUE(world.LoadSceneNow("tree_scene"));
    const Box speech[2] = {BoxOf(world, "Tree/Board/Bubble/0/Text"), BoxOf(world, "Tree/Board/Bubble/1/Text")};
    const Box reply = BoxOf(world, "Tree/Board/Bubble/3/Text");
    const Box answer[2] = {BoxOf(world, "Tree/Board/Bubble/2/0/Text"), BoxOf(world, "Tree/Board/Bubble/2/1/Text")};
    int measured = 0;
    // The cast below relies on the friend types being numbered from 0 without gaps.
    for (int f = 0; f < game::EnumCount<game::FriendType>(); ++f)
        for (game::Language language : {game::Language::Korean, game::Language::English}) {
            const auto type = static_cast<game::FriendType>(f);
            for (const tree::Talk& t : tree::TreeTalk::Load(type, language)) {
                const std::string where = tree::TreeTalk::PathOf(type, language) + " chapter " + std::to_string(t.level) +
                                          " option " + std::to_string(t.option) + ": ";
                auto check = [&](const Box& box, const std::string& line) {
                    ++measured;
                    const std::string why = Misfit(box, line);
                    EXPECT_EQ(why, "") << where << "\"" << line << "\"";
                };
                // A friend's line is held to both speech boxes, so it has to fit the smaller of
                // the two.
                for (const std::string& l : t.Lines())
                    for (const Box& b : speech) check(b, l);
                // Each of the two answers has a button box of its own, while the replies to either
                // share one box.
                for (int a = 0; a < 2; ++a) {
                    check(answer[a], t.answ[a]);
                    for (const std::string& l : t.Replies(a)) check(reply, l);
                }
            }
        }
    // Talks that load as empty lists would otherwise pass without one measurement.
    EXPECT_GT(measured, 0);
}

TEST_F(TreeTalkFitTest, TheMeasureTellsAFitFromAMisfit) {
    ASSERT_NE(metrics.Font(engine::TextStyle{}), nullptr);
    engine::World world;
    ASSERT_TRUE(world.LoadSceneNow("tree_scene"));
    const Box box = BoxOf(world, "Tree/Board/Bubble/0/Text");
    EXPECT_EQ(Misfit(box, "Hi! I'm Toto."), "");
    // Forty letters without a space are one word, which aims at the width check; the long sentence
    // after it has only short words and aims at the wrapped height.
    EXPECT_NE(Misfit(box, std::string(40, 'W')), "");
    EXPECT_NE(Misfit(box, "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen"
                          " seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three twenty-four"), "");
}

}  // namespace
