/*
 * Checks the friend catalogue, the quests and values of a friend, and the star levels. A friend's
 * story selects the row of its quest grid, IsQuest finds the column in that row, and QuestDone
 * counts in it. The player's star is held by StoreMng, while StarMng holds the seven levels it
 * moves through. AddDone counts towards the level's condition and swaps in the next level when it
 * is met, and RandomPick draws from the friends of the level the player has reached.
 */
#include "core/FriendMng.h"

#include <gtest/gtest.h>

#include <set>

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "core/GameTest.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/StarMng.h"
#include "core/StoreMng.h"

namespace game {
namespace {

// Every test gets new managers and catalogues, so a story, value or star changed in one test does
// not reach the next.
class FriendStarTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        InitCatalogues();
    }
    static FriendMng& Friends() { return Singleton<FriendMng>::Instance(); }
    static StarInfo& PlayerStar() { return Singleton<StoreMng>::Instance().Value().Star(); }
};

TEST_F(FriendStarTest, CatalogueHoldsThirtyFriendsWithTheirNamesAndValues) {
    ASSERT_EQ(Friends().Value().size(), 30u);
    struct Row { FriendType type; std::string name, eng; Status status; };
    const Row rows[] = {
        {FriendType::Rabbit, "토토", "Toto", Status(20, 5, 5, 20, 85, 0)},
        {FriendType::Mouse, "치치", "Kiki", Status(20, 5, 20, 5, 85, 0)},
        {FriendType::Cat3, "차차", "Cha", Status(5, 20, 5, 20, 85, 0)},
        {FriendType::Raccoon, "큐큐", "Qyu", Status(5, 20, 20, 5, 85, 0)},
    };
    for (const Row& r : rows) {
        const auto f = Friends().Get(r.type);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->name, r.name);
        EXPECT_EQ(FriendMng::GetEngName(r.type), r.eng);
        EXPECT_EQ(f->status, r.status);
        EXPECT_EQ(f->story, 0);
    }
    EXPECT_EQ(Friends().Value().front()->type, FriendType::Rabbit);
    EXPECT_EQ(Friends().Value().back()->type, FriendType::Raccoon);
    // The types run from 0 to 29, so 30 is one past the last; it gives an empty name and no error.
    EXPECT_EQ(FriendMng::GetEngName(static_cast<FriendType>(30)), "");
    // The list's size alone would not show a friend entered twice in place of another.
    std::set<FriendType> all;
    for (const auto& f : Friends().Value()) all.insert(f->type);
    EXPECT_EQ(all.size(), 30u);
}

TEST_F(FriendStarTest, QuestGridFollowsTheFriendsJobs) {
    // Dog: A Babysitter, B Delivery, C Sandwich, D Salon.
    const QuestGrid& q = Friends().Get(FriendType::Dog)->quest;
    using Q = QuestType;
    // Rows are stories, columns are quests. Jobs A and B fill rows 0 and 1, C and D fill rows 2
    // and 3. From row 1 on Tree takes the first column and moves the jobs one to the right; row 0
    // has no Tree, so its third cell stays empty.
    const std::optional<Quest> expected[4][3] = {
        {Quest(Q::Babysitter, 3), Quest(Q::Delivery, 3), std::nullopt},
        {Quest(Q::Tree, 5), Quest(Q::Babysitter, 5), Quest(Q::Delivery, 5)},
        {Quest(Q::Tree, 5), Quest(Q::Sandwich, 8), Quest(Q::Salon, 8)},
        {Quest(Q::Tree, 5), Quest(Q::Sandwich, 10), Quest(Q::Salon, 10)},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(q[r][c], expected[r][c]) << r << "," << c;
}

TEST_F(FriendStarTest, IsQuestLooksInTheCurrentStorysRow) {
    using Q = QuestType;
    struct Row { int story; QuestType type; int column; };
    // The same quest changes column with the story: Salon is 0 in story 0 and 1 in story 1, behind
    // Tree. Story 4 comes after the last of the four rows, so even Tree gives -1 there.
    const Row rows[] = {
        {0, Q::Salon, 0}, {0, Q::Sandwich, 1}, {0, Q::Delivery, -1}, {0, Q::Tree, -1},
        {1, Q::Tree, 0},  {1, Q::Salon, 1},    {1, Q::Sandwich, 2},  {1, Q::Delivery, -1},
        {2, Q::Delivery, 1}, {2, Q::Babysitter, 2}, {3, Q::Babysitter, 2}, {3, Q::Meet, -1},
        {4, Q::Tree, -1},
    };
    // A copy, so that stepping through the stories leaves the catalogue's friend alone.
    Friend rabbit = *Friends().Get(FriendType::Rabbit);
    for (const Row& r : rows) {
        rabbit.story = r.story;
        EXPECT_EQ(rabbit.IsQuest(r.type), r.column) << "story " << r.story << " " << Name(r.type);
    }
}

TEST_F(FriendStarTest, StoryUpgradePaysForEachStoryUntilTheLast) {
    const auto rabbit = Friends().Get(FriendType::Rabbit);
    Inventory& wallet = Singleton<InventoryMng>::Instance().Value();
    // Four upgrades pay 500 berries in all. The fifth finds story 4 already reached: it pays
    // nothing and the story stays.
    const int paid[] = {100, 100, 200, 100, 0};
    for (int i = 0; i < 5; ++i) {
        const int before = wallet.Berry();
        rabbit->StoryUpgrade();
        EXPECT_EQ(wallet.Berry() - before, paid[i]) << "upgrade " << i;
    }
    EXPECT_EQ(rabbit->story, 4);
}

TEST_F(FriendStarTest, HappinessAndFriendshipStayWithinZeroAndHundred) {
    const auto dog = Friends().Get(FriendType::Dog);
    // Starts at the catalogue's 85, so 115 is cut to 100, and taking 200 from that stops at 0. The
    // friendship values compare exactly because 99.5 has an exact float form.
    dog->AddHappiness(30);
    EXPECT_EQ(dog->status.happiness, 100);
    dog->AddHappiness(-200);
    EXPECT_EQ(dog->status.happiness, 0);
    dog->AddFriendship(150.5f);
    EXPECT_EQ(dog->status.friendship, 100.0f);
    dog->AddFriendship(-0.5f);
    EXPECT_EQ(dog->status.friendship, 99.5f);
}

TEST_F(FriendStarTest, QuestDoneCountsTheColumnIsQuestGave) {
    const auto rabbit = Friends().Get(FriendType::Rabbit);
    const int col = rabbit->IsQuest(QuestType::Sandwich);
    rabbit->QuestDone(col);
    rabbit->QuestDone(col);
    EXPECT_EQ(rabbit->quest[0][1]->done, 2);
    // Two ways for a column to be invalid: Tree is not in story 0, so IsQuest passes on -1, and
    // column 2 lies inside the grid but its cell is empty.
    EXPECT_THROW(rabbit->QuestDone(rabbit->IsQuest(QuestType::Tree)), RecordError);
    EXPECT_THROW(rabbit->QuestDone(2), RecordError);  // row 0 has no third quest
}

TEST_F(FriendStarTest, StarLevelsAddTheirFriendsToThoseBefore) {
    struct Row { StarType type; int limit, condition, count; FriendType last; };
    using F = FriendType;
    // The limit equals the number of friends in the level. The condition is the count that ends
    // the level; for Star6 it is 31, one more than its 30 friends.
    const Row rows[] = {
        {StarType::Star0, 5, 3, 5, F::Dog6},     {StarType::Star1, 8, 6, 8, F::Cat2},
        {StarType::Star2, 12, 10, 12, F::Dog4},  {StarType::Star3, 16, 14, 16, F::Goat},
        {StarType::Star4, 20, 17, 20, F::Sheep2}, {StarType::Star5, 25, 22, 25, F::Fox},
        {StarType::Star6, 30, 31, 30, F::Raccoon},
    };
    const auto& stars = Singleton<StarMng>::Instance();
    ASSERT_EQ(stars.Value().size(), 7u);
    std::vector<FriendType> previous;
    for (const Row& r : rows) {
        const auto s = stars.Get(r.type);
        EXPECT_EQ(s->limit, r.limit);
        EXPECT_EQ(s->condition, r.condition);
        EXPECT_EQ(s->CharCnt(), r.count);
        EXPECT_EQ(s->chars.back(), r.last);
        EXPECT_EQ(s->done, 0);
        // Compares as many friends as the previous level had, so each list must begin with the
        // whole previous one in the same order and must not be shorter. For Star0 there is nothing
        // to compare.
        EXPECT_TRUE(std::equal(previous.begin(), previous.end(), s->chars.begin()));
        previous = s->chars;
    }
    // After the loop previous is the Star6 list, which has to hold all thirty friends without a
    // repeat.
    EXPECT_EQ(std::set<FriendType>(previous.begin(), previous.end()).size(), 30u);
}

TEST_F(FriendStarTest, StatusTextShowsDoneOverTheGoal) {
    struct Row { StarType type; int done; std::string text; };
    // The last level shows 30 as its goal although its condition is 31.
    const Row rows[] = {{StarType::Star0, 0, "0/3"}, {StarType::Star3, 11, "11/14"}, {StarType::Star6, 30, "30/30"}};
    for (const Row& r : rows) {
        StarInfo s = StarMng::Template(r.type);
        s.done = r.done;
        EXPECT_EQ(s.StatusText(), r.text);
    }
}

TEST_F(FriendStarTest, AddDoneMovesUpALevelAtItsCondition) {
    StarInfo& star = PlayerStar();
    // From 1 to 2 stays below Star0's condition of 3; from 2 to 3 meets it. The count is carried
    // into the new level, so Star1 starts at 3 of 6 and not at 0.
    star.done = 1;
    EXPECT_FALSE(star.AddDone());
    EXPECT_EQ(star.type, StarType::Star0);
    EXPECT_TRUE(star.AddDone());
    EXPECT_EQ(star.type, StarType::Star1);
    EXPECT_EQ(star.limit, 8);
    EXPECT_EQ(star.condition, 6);
    EXPECT_EQ(star.CharCnt(), 8);
    EXPECT_EQ(star.done, 3);
}

TEST_F(FriendStarTest, TheLastLevelStaysTheLast) {
    StarInfo& star = PlayerStar();
    star.StarSet(StarMng::Template(StarType::Star6));
    // 29 + 1 is 30, still below the condition of 31, so AddDone brings no level up. Calling
    // UpgradeLevel directly must change nothing either, as no level follows Star6.
    star.done = 29;
    EXPECT_FALSE(star.AddDone());
    EXPECT_EQ(star.StatusText(), "30/30");
    star.UpgradeLevel();
    EXPECT_EQ(star.type, StarType::Star6);
    EXPECT_EQ(star.done, 30);
}

TEST_F(FriendStarTest, RandomPickDrawsFromThePlayersLevel) {
    std::set<FriendType> seen;
    // Two hundred draws among the five Star0 friends make it practically certain that each one
    // turns up. Comparing whole sets also fails if a friend from outside the level is drawn.
    for (int i = 0; i < 200; ++i) seen.insert(Friends().RandomPick()->type);
    const auto& chars = PlayerStar().chars;
    EXPECT_EQ(seen, std::set<FriendType>(chars.begin(), chars.end()));
}

}  // namespace
}  // namespace game
