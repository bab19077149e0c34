/*
 * Sets the star record to level 1 with six friends met, then reads back what the star display
 * shows. The display is checked on a bare object, where it sets the picture alone, and on one with
 * a single info child, where it also writes two counts. All the state sits in the store and roster
 * singletons, so these are filled before a display is added.
 */
#include "ui/StarShow.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "core/FriendMng.h"
#include "core/GameTest.h"
#include "core/MyFrdMng.h"
#include "core/StarMng.h"
#include "core/StoreMng.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace game::test {

class StarShowTest : public GameTest {};

TEST_F(StarShowTest, ShowsTheLevelAndWithAnInfoChildTheProgress) {
    Boot();
    auto& store = Singleton<StoreMng>::Instance().Value();
    store.Star().StarSet(*Singleton<StarMng>::Instance().Value()[1]);
    store.Star().done = 4;
    auto& roster = Singleton<MyFrdMng>::Instance().Value();
    for (int i = 0; i < 6; ++i) roster.Add(Singleton<FriendMng>::Instance().Value()[static_cast<size_t>(i)]);

    engine::World world;
    engine::GameObject* plain = world.CreateObject("Star");
    plain->AddComponent<engine::Image>();
    plain->AddComponent<ui::StarShow>();
    EXPECT_EQ(plain->GetComponent<engine::Image>()->Sprite(), "img/star/1");

    engine::GameObject* full = world.CreateObject("StarInfo");
    engine::GameObject* info = world.CreateObject("Info", full);
    info->SetActive(false);
    auto* met = world.CreateObject("Met", info)->AddComponent<engine::Text>();
    auto* progress = world.CreateObject("Progress", info)->AddComponent<engine::Text>();
    full->AddComponent<engine::Image>();
    // The texts are read straight after this with no frame run, so the image, the child and its
    // labels must be in place before the component is added.
    auto* show = full->AddComponent<ui::StarShow>();
    EXPECT_EQ(met->GetText(), "6/8");
    EXPECT_EQ(progress->GetText(), "4/6");
    show->ShowInfo();
    EXPECT_TRUE(info->ActiveSelf());
    show->ShowInfo();
    EXPECT_FALSE(info->ActiveSelf());

    world.CreateObject("Extra", full);  // a second child: the counts are left alone
    roster.Add(Singleton<FriendMng>::Instance().Value()[6]);
    // Seven friends are met by now, so a refresh that still wrote the count would change the 6.
    show->ShowStatus();
    EXPECT_EQ(met->GetText(), "6/8");
}

}  // namespace game::test
