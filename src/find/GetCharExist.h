#pragma once
// The talk with a friend met before, found again at the lake: three lines, then one item of a friend
// of the player's star level as a present, and back to the lake.

#include <memory>
#include <optional>

#include "content/ItemTypes.h"
#include "engine/Component.h"

namespace game {
struct Friend;
}

namespace find {

class FindConChk;

class GetCharExist : public engine::ComponentOf<GetCharExist> {
public:
    static constexpr int kItemShown = 2, kItemGiven = 3;
    static constexpr double kStepSeconds = 0.5, kLeaveSeconds = 2;

    int process = 0;
    std::optional<game::ItemType> item;
    bool canNext = false;
    bool isClicked = false;

    void Conver(std::shared_ptr<game::Friend> found);
    void Init();
    void OpenConver();
    void Close();
    int Process() const { return process; }

    bool OnClick(engine::GameObject& hit) override;
    bool TakesHits() const override { return true; }

private:
    engine::GameObject* Step(int i) const;
    engine::Routine AllowNext();
    engine::RoutineHandle waitRoutine;
};

}  // namespace find
