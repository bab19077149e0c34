#pragma once
// One of the town's thirty friends: its names, its values, its story chapters read and the quests that
// unlock the next ones. A met friend is the catalogue's own object until the next start, and a copy read
// from the roster file afterwards.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/FriendTypes.h"
#include "content/Quest.h"
#include "content/Status.h"

namespace game {

// Row r holds the quests that unlock story r + 1; column 2 of row 0 is empty.
using QuestGrid = std::array<std::array<std::optional<Quest>, 3>, 4>;

struct Friend {
    static constexpr int32_t LastStory = 4;

    FriendType type = FriendType::Bear;
    std::string name;  // the Korean name
    game::Status status;
    QuestGrid quest;
    int32_t story = 0;  // stories read, 0 to 4

    Friend() = default;
    Friend(FriendType type, std::string name, const game::Status& status, const QuestGrid& quest, int32_t story = 0)
        : type(type), name(std::move(name)), status(status), quest(quest), story(story) {}

    FriendType Type() const { return type; }
    const std::string& Name() const { return name; }
    const game::Status& Status() const { return status; }
    const QuestGrid& Quest() const { return quest; }
    int32_t Story() const { return story; }

    // The column of the current story's row whose quest has type t, or -1 (also once every story is read).
    int32_t IsQuest(QuestType t) const;

    // The changes below write the roster file.
    // Happiness and friendship are held within 0 to 100.
    void AddHappiness(int32_t happiness);
    void AddFriendship(float friendship);
    // Reads the next story and pays the player 100 berries, 200 for the third; nothing after the fourth.
    void StoryUpgrade();
    // Counts one more of the current row's quest in column idx (the column IsQuest gave). Throws when that
    // cell holds no quest.
    void QuestDone(int32_t idx);
    // Counts every quest of the current story's row as done (the quest ticket); nothing once every story is read.
    void QuestAllDone();

    bool operator==(const Friend&) const = default;
};

}  // namespace game
