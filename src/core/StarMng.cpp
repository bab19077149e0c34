/*
 * Builds the star levels from one table and hands them out as read-only templates. Template works
 * at any time from a function-local static; Init copies its levels into stars, which Get and
 * ForEach read and which is empty until then.
 */
#include "core/StarMng.h"

namespace game {
namespace {

struct LevelRow {
    StarType type;
    int32_t limit;
    int32_t condition;
    // Just the friends new at this level; BuildLevels puts those of the lower levels before them.
    std::vector<FriendType> added;
};

std::vector<StarInfo> BuildLevels() {
    using F = FriendType;
    const LevelRow rows[] = {
        {StarType::Star0, 5, 3, {F::Rabbit, F::Dog, F::Deer, F::Lesser, F::Dog6}},
        {StarType::Star1, 8, 6, {F::Bear, F::Cat, F::Cat2}},
        {StarType::Star2, 12, 10, {F::Meerkats, F::Mouse, F::Panda, F::Dog4}},
        {StarType::Star3, 16, 14, {F::Dog5, F::Sheep, F::Guinea, F::Goat}},
        {StarType::Star4, 20, 17, {F::Kangaroo, F::Squirrel, F::Dog3, F::Sheep2}},
        {StarType::Star5, 25, 22, {F::Dog2, F::Quark, F::Cat3, F::Cat4, F::Fox}},
        {StarType::Star6, 30, 31, {F::Lion, F::Desertfox, F::Giraffe, F::Rabbit2, F::Raccoon}},
    };
    std::vector<StarInfo> levels;
    std::vector<FriendType> chars;
    for (const LevelRow& row : rows) {
        // chars keeps growing across rows and each level takes a copy: 5 friends at Star0, 5 + 3 =
        // 8 at Star1, 12 at Star2, equal to limit each time.
        chars.insert(chars.end(), row.added.begin(), row.added.end());
        levels.emplace_back(row.type, row.limit, chars, row.condition, 0);
    }
    return levels;
}

}  // namespace

const StarInfo& StarMng::Template(StarType type) {
    static const std::vector<StarInfo> levels = BuildLevels();
    // The type's number is the index, so the rows must stay in enumeration order; at throws for a
    // value outside the table.
    return levels.at(static_cast<std::size_t>(type));
}

void StarMng::Init() {
    // A second call keeps the existing objects, so pointers already handed out still match the
    // catalogue.
    if (!stars.empty()) return;
    for (int i = 0; i < EnumCount<StarType>(); ++i)
        stars.push_back(std::make_shared<const StarInfo>(Template(static_cast<StarType>(i))));
}

std::shared_ptr<const StarInfo> StarMng::Get(StarType type) const {
    for (const auto& s : stars)
        if (s->type == type) return s;
    return nullptr;
}

void StarMng::ForEach(const std::function<void(const std::shared_ptr<const StarInfo>&)>& action) const {
    for (const auto& s : stars) action(s);
}

}  // namespace game
