// The villa is called on arrival what the town map calls it: the title over the friend list and the
// first welcome of the tutorial carry the map's name for the villa, in Korean and in English, so a
// player who touched "빌라" on the map does not land in a place of another name.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/GameObject.h"
#include "ui/LocalText.h"
#include "villa/VillaSceneTest.h"

namespace villa::test {
namespace {

class VillaNameTest : public VillaSceneTest {
protected:
    const ui::LocalText& Words(const std::string& path) const {
        const engine::GameObject* o = world->FindPath(path);
        EXPECT_NE(o, nullptr) << path;
        const ui::LocalText* words = o ? o->GetComponent<ui::LocalText>() : nullptr;
        EXPECT_NE(words, nullptr) << path;
        static const ui::LocalText none;
        return words ? *words : none;
    }
};

TEST_F(VillaNameTest, TheTitleAndTheWelcomeUseTheMapsNameForTheVilla) {
    LoadVilla();
    const ui::LocalText& map = Words("Map/MapPanel/Places/Villa/Name/Label");
    ASSERT_FALSE(map.korean.empty());
    ASSERT_FALSE(map.english.empty());
    for (const char* path : {"Villa/FriendsBoard/Title/Label", "Villa/Tutorial/0/Text"}) {
        const ui::LocalText& here = Words(path);
        EXPECT_NE(here.korean.find(map.korean), std::string::npos) << path << " reads \"" << here.korean << "\"";
        // English writes the name capitalised in a title and in lower case inside a sentence.
        std::string lower = here.english, name = map.english;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(lower.find(name), std::string::npos) << path << " reads \"" << here.english << "\"";
    }
}

}  // namespace
}  // namespace villa::test
