#pragma once
// The rope game of the find screen: the rope rises on its own once a second, each pull brings it
// down; pulled far enough, the friend holding it comes up and a meeting talk follows.

#include <optional>
#include <string>

#include "content/FriendTypes.h"
#include "engine/Component.h"

namespace find {

class FindConChk;
class GetCharConver;
class GetCharExist;

class FindGame : public engine::ComponentOf<FindGame> {
public:
    static constexpr float kTop = 1051.3f;    // the rope's height before a pull, out of sight
    static constexpr float kOut = -150.0f;    // a pull that would reach this brings the friend up
    static constexpr double kRevealSeconds = 1.4;

    // The friend holding the rope is drawn from this folder, by the friend's type name.
    std::string ropefriends = "img/friend/base/";
    float difficulty = 1.0f;  // rises per second
    float move = 50;          // per rise and per pull
    std::optional<game::FriendType> charac;
    bool isTutorial = false;

    // Starts a game with `who` holding the rope, or a friend of the player's star level drawn at random.
    void StartFind(std::optional<game::FriendType> who);
    void GameSet();
    // The pull button.
    void BtnClicked();
    void EndGame();
    void GetChar();
    // Hides the game and readies the rope for the next one.
    void Close();
    float RopeY() const;
    bool Running() const { return running; }

    void Awake() override;

private:
    FindConChk* Find() const;
    engine::GameObject* Rope() const;
    void SetButtons(bool interactable);
    engine::Routine CountDown();
    engine::RoutineHandle countRoutine;
    bool running = false;
};

}  // namespace find
