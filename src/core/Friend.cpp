/*
 * Changes a friend's values, story step and quest counts, and saves the whole roster after each
 * change. The story number selects the row of quests in play; rows exist for 0 to 3, so at 4 no
 * quest is left.
 */
#include "core/Friend.h"

#include <algorithm>

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "content/CappedSum.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"

namespace game {
namespace {

void SaveRoster() { Singleton<MyFrdMng>::Instance().Save(); }

}  // namespace

// Gives the column of the first quest of that type in the current row, or -1; empty cells are
// skipped.
int32_t Friend::IsQuest(QuestType t) const {
    if (story < 0 || story > 3) return -1;
    const auto& row = quest[static_cast<std::size_t>(story)];
    for (int32_t col = 0; col < 3; ++col) {
        const auto& cell = row[static_cast<std::size_t>(col)];
        if (cell && cell->type == t) return col;
    }
    return -1;
}

void Friend::AddHappiness(int32_t happiness) {
    // Held at both ends, so a negative amount stops at 0.
    status.happiness = std::clamp(CappedSum(status.happiness, happiness, "happiness"), 0, 100);
    SaveRoster();
}

void Friend::AddFriendship(float friendship) {
    status.friendship = std::clamp(status.friendship + friendship, 0.0f, 100.0f);
    SaveRoster();
}

void Friend::StoryUpgrade() {
    // Story 3 can still rise to 4, the last step.
    if (story > 3) return;
    story += 1;
    SaveRoster();
    // Uses the new story number: going from 2 to 3 adds 200, the other steps 100.
    Singleton<InventoryMng>::Instance().Value().Add(story == 3 ? 200 : 100);
}

void Friend::QuestDone(int32_t idx) {
    if (story < 0 || story > 3 || idx < 0 || idx > 2 || !quest[static_cast<std::size_t>(story)][static_cast<std::size_t>(idx)])
        throw RecordError("no quest " + std::to_string(idx) + " in story " + std::to_string(story) + " of " +
                          std::string(game::Name(type)));
    auto& cell = quest[static_cast<std::size_t>(story)][static_cast<std::size_t>(idx)];
    cell->done = CappedSum(cell->done, 1, "quest done count");
    SaveRoster();
}

// Fills the counts only; the story does not move on until StoryUpgrade.
void Friend::QuestAllDone() {
    if (story < 0 || story > 3) return;
    for (auto& cell : quest[static_cast<std::size_t>(story)])
        if (cell) cell->done = cell->times;
    SaveRoster();
}

}  // namespace game
