// The end panel of the mini-games and the result board inside it, as a mini-game's screen places
// them: what they pay, what they show in both languages, and where their button leads.

#include "parttime/GameDone.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/Singleton.h"
#include "content/PathBuilder.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "parttime/DoneBoard.h"
#include "parttime/ParttimeTest.h"

namespace parttime::test {
namespace {

using game::FriendType;
using game::Parttime;
using game::Singleton;

// Each test gets its own panel from the prefab, without a mini-game's screen around it, and calls
// Load in the place of the game. Load takes the job, whether the game was won, the number of items
// and the berries before the bonus. Shown, TextAt and Tap take paths from the root, starting with
// GameDone(Clone), while Sprite takes a path below the panel.
class GameDoneTest : public ParttimeTest {
protected:
    void SetUp() override {
        ParttimeTest::SetUp();
        SetRoster({FriendType::Dog, FriendType::Rabbit});
        panel = LoadPrefab("prefab/parttime/GameDone");
        ASSERT_NE(panel, nullptr);
        gameDone = panel->GetComponent<GameDone>();
        ASSERT_NE(gameDone, nullptr);
    }
    static int Berry() { return Singleton<game::InventoryMng>::Instance().Value().Berry(); }
    // How many items of each type the wallet holds.
    static std::map<game::ItemType, int> Items() {
        // A type that ForEach does not visit gets no key. Comparing two of these maps therefore
        // compares the set of types as well as the counts, and an entry of 0 differs from a
        // missing one.
        std::map<game::ItemType, int> out;
        Singleton<game::InventoryMng>::Instance().Value().ForEach([&](game::ItemType t, const game::ItemInfo& i) { out[t] = i.cnt; });
        return out;
    }
    static game::ParttimeData& Jobs() { return Singleton<game::ParttimeDataMng>::Instance().Value(); }
    static void English() { Singleton<game::SettingMng>::Instance().Value().SetLanguage(game::Language::English); }
    std::string Sprite(const std::string& path) const {
        engine::GameObject* o = panel->Find(path);
        auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
        return image ? image->Sprite() : "<none>";
    }

    engine::GameObject* panel = nullptr;
    GameDone* gameDone = nullptr;
};

TEST_F(GameDoneTest, AWonGamePaysFortyBerriesThreeItemsTheBonusAndTheQuestAndFreesTheJob) {
    SetValues(FriendType::Dog, Parttime::Babysitter, 85);
    SendTo(Parttime::Babysitter, FriendType::Dog, 3);
    const int berry = Berry();
    const auto before = Items();
    const int questDone = Met(FriendType::Dog)->quest[0][0]->done;
    ASSERT_EQ(Met(FriendType::Dog)->IsQuest(game::QuestType::Babysitter), 0);

    gameDone->Load(Parttime::Babysitter, true, 3, 40);

    EXPECT_TRUE(Shown("GameDone(Clone)/Done"));
    EXPECT_EQ(Berry(), berry + 40 + 15);
    EXPECT_EQ(TextAt("GameDone(Clone)/Done/Card/Get"), "+ 55베리");
    EXPECT_EQ(TextAt("GameDone(Clone)/Done/Card/Lost"), "행복 -5");
    EXPECT_EQ(TextAt("GameDone(Clone)/Memo/Text"), "덕분에 일을 성공적으로 마무리했어요! 고마워요 :>");
    EXPECT_FALSE(Shown("GameDone(Clone)/FailReason"));
    EXPECT_EQ(Sprite("Done/Card/Portrait"), "img/friend/base/Dog");
    // The three items shown are the three added to the wallet.
    std::map<game::ItemType, int> added = Items();
    // A type that was used up is created here with 0 and goes negative, so a loss shows up in the
    // comparison too.
    for (const auto& [type, count] : before) added[type] -= count;
    std::map<game::ItemType, int> shown;
    for (int slot = 0; slot < 3; ++slot) {
        const std::string sprite = Sprite("Done/Card/ItemGet/3/Plate" + std::to_string(slot) + "/Item");
        // The picture is traced back to its type by building the path of each known item. The loop
        // has no early exit: two items sharing a picture would both be counted, and the comparison
        // with the wallet would fail.
        bool found = false;
        for (const auto& meta : Singleton<game::ItemMng>::Instance().Value())
            if (game::PathBuilder::BuildPath(meta->option, meta->type) == sprite) {
                ++shown[meta->type];
                found = true;
                // Slot 0 is left out because its draw can also give a picture from charItemPath;
                // the draw test below measures how often.
                if (slot > 0) {
                    EXPECT_EQ(meta->friend_, FriendType::Dog) << "item " << slot << " is one of Dog's gifts";
                }
            }
        EXPECT_TRUE(found) << "item " << slot << " shows " << sprite;
    }
    // Types whose count did not change are still here with 0, while shown holds drawn types only.
    std::erase_if(added, [](const auto& kv) { return kv.second == 0; });
    EXPECT_EQ(added, shown);
    EXPECT_TRUE(Shown("GameDone(Clone)/Done/Card/ItemGet/3"));
    EXPECT_FALSE(Shown("GameDone(Clone)/Done/Card/ItemGet/1"));
    // The job is free again, finished, and the friend's babysitting quest counted once.
    EXPECT_EQ(Jobs().BabysitterFrd(), nullptr);
    // The stored field is checked besides the accessor, because a null pointer alone would not
    // prove that the job has let go of its friend.
    EXPECT_FALSE(Jobs().babysitterFrd.has_value());
    EXPECT_TRUE(Jobs().BabysitterDone());
    EXPECT_EQ(Met(FriendType::Dog)->quest[0][0]->done, questDone + 1);
}

TEST_F(GameDoneTest, ALostGameSaysNeverMindKeepsTheGamesReasonAndPaysWhatTheGameGives) {
    SetValues(FriendType::Rabbit, Parttime::Sandwich, 20);
    SendTo(Parttime::Sandwich, FriendType::Rabbit);
    // The reason is switched on before Load, in the place of the game that was lost, and Load has
    // to leave it on. The value of 20 is below 40, so the pay is the bare 15 berries.
    panel->Find("FailReason")->SetActive(true);
    const int berry = Berry();
    const auto before = Items();

    gameDone->Load(Parttime::Sandwich, false, 0, 15);

    EXPECT_EQ(Berry(), berry + 15);
    EXPECT_EQ(Items(), before);
    EXPECT_TRUE(Shown("GameDone(Clone)/FailReason"));
    EXPECT_EQ(TextAt("GameDone(Clone)/Memo/Text"), "실수해도 괜찮아요! 다음에는 더\n멋지게 해낼거예요 :>");
    for (const char* layout : {"1", "2", "3"}) EXPECT_FALSE(Shown(std::string("GameDone(Clone)/Done/Card/ItemGet/") + layout));
    EXPECT_FALSE(Jobs().sandwichFrd.has_value());
}

TEST_F(GameDoneTest, TheBonusFollowsTheFriendsValueForTheJob) {
    English();
    struct Row {
        Parttime job;
        int value;
        int bonus;
    };
    // The values stand on both sides of each step: 39 and 40, 59 and 60, 79 and 80, 89 and 90. The
    // bonus climbs over them from 0 to 20 by fives.
    const Row rows[] = {
        {Parttime::Babysitter, 39, 0}, {Parttime::Babysitter, 40, 5}, {Parttime::Sandwich, 59, 5},
        {Parttime::Delivery, 60, 10}, {Parttime::Salon, 79, 10},  {Parttime::Salon, 80, 15},
        {Parttime::Delivery, 89, 15}, {Parttime::Sandwich, 90, 20}, {Parttime::Babysitter, 100, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(game::Name(row.job)) + " at " + std::to_string(row.value));
        SetValues(FriendType::Rabbit, row.job, row.value);
        // Another value high does not count: only the job's own.
        for (Parttime other : {Parttime::Babysitter, Parttime::Sandwich, Parttime::Delivery, Parttime::Salon})
            if (game::FactsOf(other).needed != game::FactsOf(row.job).needed) Met(FriendType::Rabbit)->status.*game::FactsOf(other).needed = 1;
        SendTo(row.job, FriendType::Rabbit, 61);
        const int berry = Berry();
        gameDone->Load(row.job, false, 1, 20);
        EXPECT_EQ(Berry(), berry + 20 + row.bonus);
        EXPECT_EQ(TextAt("GameDone(Clone)/Done/Card/Get"), "+ " + std::to_string(20 + row.bonus) + "berry");
        EXPECT_EQ(TextAt("GameDone(Clone)/Done/Card/Lost"), "-5 happiness");
        EXPECT_EQ(TextAt("GameDone(Clone)/Memo/Text"), "It's okay, you'll do better next time! :>");
        EXPECT_TRUE(Shown("GameDone(Clone)/Done/Card/ItemGet/1"));
    }
    EXPECT_EQ(DoneBoard::AddedCost(85), 15);
}

TEST_F(GameDoneTest, OnlyTheFirstOfSeveralItemsCanBeAFriendItemOneTimeInFifteenOrTwenty) {
    DoneBoard* board = panel->Find("Done")->GetComponent<DoneBoard>();
    for (int itemCnt : {2, 3}) {
        SCOPED_TRACE(std::to_string(itemCnt) + " items");
        // Seeding inside the loop gives each count a repeatable run of its own, independent of how
        // many numbers the other one used.
        engine::Random::Seed(99);
        int friendItems = 0;
        const int draws = 900;
        for (int i = 0; i < draws; ++i) {
            board->ItemGet(itemCnt, FriendType::Dog);
            for (int slot = 0; slot < itemCnt; ++slot) {
                const std::string sprite = Sprite("Done/Card/ItemGet/" + std::to_string(itemCnt) + "/Plate" + std::to_string(slot) + "/Item");
                const bool charItem = sprite.rfind(board->charItemPath, 0) == 0;
                if (slot > 0) {
                    ASSERT_FALSE(charItem) << "item " << slot << ": " << sprite;
                } else {
                    friendItems += charItem;
                }
            }
        }
        // Of 900 draws, 45 are expected for two items and 60 for three. The margin of 40 percent
        // allows about 27 to 63 and 36 to 84.
        const double expected = draws / (itemCnt == 2 ? 20.0 : 15.0);
        EXPECT_GT(friendItems, expected * 0.6);
        EXPECT_LT(friendItems, expected * 1.4);
    }
    // Other counts give nothing.
    const auto before = Items();
    board->ItemGet(0, FriendType::Dog);
    board->ItemGet(4, FriendType::Dog);
    EXPECT_EQ(Items(), before);
}

TEST_F(GameDoneTest, AFriendWhoLeftTheRosterWhileAwayIsPaidNothing) {
    SendTo(Parttime::Delivery, FriendType::Dog);
    // The roster changes after the friend was sent, so the job was given to Dog while only Rabbit
    // is left to be paid. Neither the 40 berries nor the 3 items may reach the wallet.
    SetRoster({FriendType::Rabbit});
    const int berry = Berry();
    const auto before = Items();
    gameDone->Load(Parttime::Delivery, true, 3, 40);
    EXPECT_EQ(Berry(), berry);
    EXPECT_EQ(Items(), before);
    gameDone->Load(static_cast<Parttime>(7), true, 3, 40);
    EXPECT_EQ(Berry(), berry);
}

TEST_F(GameDoneTest, TheBoardsButtonClosesItAndHeadsForThePartTimeScreen) {
    SendTo(Parttime::Babysitter, FriendType::Dog);
    gameDone->Load(Parttime::Babysitter, true, 3, 40);
    ASSERT_TRUE(Tap("GameDone(Clone)/Done/Card/BtnOk"));
    Run(kStep);
    // Looked up by path and not through panel, which still points at the closed object.
    EXPECT_EQ(world->FindPath("GameDone(Clone)"), nullptr);
    EXPECT_TRUE(Shown("Parttime/Option/BtnBabysitter"));
}

}  // namespace
}  // namespace parttime::test
