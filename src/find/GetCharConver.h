#pragma once
// The talk with a friend met for the first time, after the rope game: the friend joins the roster as
// the talk opens, says hello over four steps and asks whether to visit the villa (yes: the villa;
// no: back to the lake). A touch moves a step on once its first half second has passed.

#include <memory>

#include "engine/Component.h"

namespace game {
struct Friend;
}

namespace find {

class FindConChk;

class GetCharConver : public engine::ComponentOf<GetCharConver> {
public:
    static constexpr int kQuestion = 4, kYes = 5, kNo = 6;
    static constexpr double kStepSeconds = 0.5, kLeaveSeconds = 2;

    std::shared_ptr<game::Friend> get;
    int process = 0;
    bool canNext = false;
    bool isClicked = false;
    bool isTutorial = false;
    bool isRe = false;  // the tutorial's first meeting has passed

    void Conver(std::shared_ptr<game::Friend> met);
    void Init();
    void OpenConver();
    void ClickYes();
    void ClickNo();
    void Close();
    int Process() const { return process; }

    bool OnClick(engine::GameObject& hit) override;
    bool TakesHits() const override { return true; }

private:
    engine::GameObject* Step(int i) const;
    engine::GameObject* TutorialStep(int i) const;
    FindConChk* Find() const;
    engine::Routine AllowNext();
    engine::RoutineHandle waitRoutine;
};

}  // namespace find
