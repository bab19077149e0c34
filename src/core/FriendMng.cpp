/*
 * Turns a fixed table into the friend catalogue: Init makes one shared Friend per row, with its
 * Korean name, first values and quest grid. Get and RandomPick then hand out those same objects,
 * not copies, so a change made through one pointer is seen by all holders. Both give null while
 * the catalogue is empty, so Init has to run first; GetEngName reads the table directly and works
 * without it. RandomPick also needs the store, whose star level says which friends can be drawn.
 */
#include "core/FriendMng.h"

#include <array>

#include "base/Singleton.h"
#include "core/StoreMng.h"
#include "engine/Random.h"

namespace game {
namespace {

// A friend's names, its first values and the four jobs (A to D) of its quest grid.
struct FriendRow {
    // Lookups compare this type and not the row's position, so the table need not follow the order
    // of the enumeration. Value() lists the friends in the order of the rows.
    FriendType type;
    const char* name;
    const char* engName;
    // In each row two of these are 20 and the other two are 5, so every friend starts with a total
    // of 50.
    int32_t curiosity, courage, consider, confidence;
    // Each row names the same four jobs once, in its own order, so no story row holds two quests
    // of one type and a search by type can match one column at most.
    QuestType a, b, c, d;
};

const std::array<FriendRow, 30>& FriendTable() {
    using F = FriendType;
    using Q = QuestType;
    static const std::array<FriendRow, 30> rows = {{
        {F::Rabbit, "토토", "Toto", 20, 5, 5, 20, Q::Salon, Q::Sandwich, Q::Delivery, Q::Babysitter},
        {F::Dog, "몽몽", "Mong", 5, 20, 20, 5, Q::Babysitter, Q::Delivery, Q::Sandwich, Q::Salon},
        {F::Lesser, "도도", "Dodo", 20, 5, 5, 20, Q::Salon, Q::Sandwich, Q::Delivery, Q::Babysitter},
        {F::Deer, "사사", "Sasa", 5, 20, 20, 5, Q::Babysitter, Q::Delivery, Q::Sandwich, Q::Salon},
        {F::Dog6, "라라", "Lala", 5, 20, 5, 20, Q::Delivery, Q::Sandwich, Q::Babysitter, Q::Salon},
        {F::Bear, "푸푸", "Pupu", 5, 5, 20, 20, Q::Babysitter, Q::Sandwich, Q::Delivery, Q::Salon},
        {F::Cat, "코코", "Coco", 20, 5, 20, 5, Q::Salon, Q::Babysitter, Q::Delivery, Q::Sandwich},
        {F::Cat2, "티티", "Titi", 20, 20, 5, 5, Q::Salon, Q::Delivery, Q::Sandwich, Q::Babysitter},
        {F::Meerkats, "미미", "Mimi", 5, 20, 20, 5, Q::Babysitter, Q::Delivery, Q::Sandwich, Q::Salon},
        {F::Mouse, "치치", "Kiki", 20, 5, 20, 5, Q::Babysitter, Q::Salon, Q::Delivery, Q::Sandwich},
        {F::Panda, "다다", "Dada", 5, 5, 20, 20, Q::Babysitter, Q::Sandwich, Q::Delivery, Q::Salon},
        {F::Dog4, "베베", "Bebe", 20, 5, 20, 5, Q::Babysitter, Q::Salon, Q::Delivery, Q::Sandwich},
        {F::Dog5, "봄봄", "Bom", 5, 5, 20, 20, Q::Babysitter, Q::Sandwich, Q::Delivery, Q::Salon},
        {F::Squirrel, "풍풍", "Pung", 20, 5, 5, 20, Q::Salon, Q::Sandwich, Q::Delivery, Q::Babysitter},
        {F::Goat, "투투", "Tutu", 5, 20, 5, 20, Q::Delivery, Q::Sandwich, Q::Salon, Q::Babysitter},
        {F::Sheep, "모모", "Momo", 5, 20, 5, 20, Q::Sandwich, Q::Delivery, Q::Salon, Q::Babysitter},
        {F::Kangaroo, "루루", "Ruru", 20, 5, 5, 20, Q::Salon, Q::Sandwich, Q::Delivery, Q::Babysitter},
        {F::Dog3, "웅웅", "Ung", 20, 5, 5, 20, Q::Salon, Q::Sandwich, Q::Babysitter, Q::Delivery},
        {F::Sheep2, "냐냐", "Nya", 20, 5, 20, 5, Q::Salon, Q::Babysitter, Q::Delivery, Q::Sandwich},
        {F::Guinea, "니니", "Nini", 20, 20, 5, 5, Q::Salon, Q::Delivery, Q::Babysitter, Q::Sandwich},
        {F::Fox, "유유", "Yuyu", 20, 5, 20, 5, Q::Salon, Q::Babysitter, Q::Delivery, Q::Sandwich},
        {F::Cat3, "차차", "Cha", 5, 20, 5, 20, Q::Delivery, Q::Sandwich, Q::Babysitter, Q::Salon},
        {F::Quark, "카카", "Kaka", 5, 20, 5, 20, Q::Delivery, Q::Sandwich, Q::Salon, Q::Babysitter},
        {F::Dog2, "보보", "Bobo", 20, 5, 20, 5, Q::Babysitter, Q::Salon, Q::Sandwich, Q::Delivery},
        {F::Cat4, "포포", "Popo", 20, 5, 5, 20, Q::Salon, Q::Sandwich, Q::Babysitter, Q::Delivery},
        {F::Desertfox, "샤샤", "Sya", 5, 20, 5, 20, Q::Delivery, Q::Sandwich, Q::Babysitter, Q::Salon},
        {F::Lion, "지지", "Jiji", 20, 5, 20, 5, Q::Babysitter, Q::Salon, Q::Delivery, Q::Sandwich},
        {F::Giraffe, "기기", "Gigi", 5, 20, 20, 5, Q::Babysitter, Q::Delivery, Q::Sandwich, Q::Salon},
        {F::Rabbit2, "폼폼", "Pom", 20, 20, 5, 5, Q::Salon, Q::Delivery, Q::Babysitter, Q::Sandwich},
        {F::Raccoon, "큐큐", "Qyu", 5, 20, 20, 5, Q::Babysitter, Q::Delivery, Q::Salon, Q::Sandwich},
    }};
    return rows;
}

// Row 0: A and B three times each; rows 1 to 3 begin with five tree visits, then A and B five times,
// C and D eight times, C and D ten times.
QuestGrid BuildQuests(const FriendRow& row) {
    QuestGrid grid;
    // Rabbit, for example, gets Salon 3 and Sandwich 3 here, then Tree 5, Salon 5 and Sandwich 5,
    // then Tree 5, Delivery 8 and Babysitter 8, and last Tree 5, Delivery 10 and Babysitter 10.
    // The third cell stays empty, so code that walks this row has to test a cell before using it.
    grid[0] = {Quest(row.a, 3), Quest(row.b, 3), std::nullopt};
    grid[1] = {Quest(QuestType::Tree, 5), Quest(row.a, 5), Quest(row.b, 5)};
    grid[2] = {Quest(QuestType::Tree, 5), Quest(row.c, 8), Quest(row.d, 8)};
    grid[3] = {Quest(QuestType::Tree, 5), Quest(row.c, 10), Quest(row.d, 10)};
    return grid;
}

}  // namespace

void FriendMng::Init() {
    // A second call must not add the friends again: Get would still find the first set, but
    // Value() would list everyone twice.
    if (!frds.empty()) return;
    for (const FriendRow& row : FriendTable())
        frds.push_back(std::make_shared<Friend>(
            row.type, row.name, Status(row.curiosity, row.courage, row.consider, row.confidence, 85, 0), BuildQuests(row), 0));
}

std::shared_ptr<Friend> FriendMng::Get(FriendType type) const {
    for (const auto& f : frds)
        if (f->type == type) return f;
    return nullptr;
}

std::string FriendMng::GetEngName(FriendType type) {
    for (const FriendRow& row : FriendTable())
        if (row.type == type) return row.engName;
    return {};
}

std::shared_ptr<Friend> FriendMng::RandomPick() const {
    const StarInfo& star = Singleton<StoreMng>::Instance().Value().Star();
    // A level without friends has to leave before the draw, because there is no index to pick.
    if (star.CharCnt() == 0) return nullptr;
    // The upper bound is exclusive: with 4 friends the index runs from 0 to 3. The roster is not
    // consulted, so a friend already met can come up.
    return Get(star.CharAt(engine::Random::Range(0, star.CharCnt())));
}

}  // namespace game
