#pragma once
// The board of a friend who is away at a job: the friend's face on the job's panel, the minutes
// until the friend is back, and a rewarded video that brings the friend back at once.

#include <string>

#include "content/Parttime.h"
#include "engine/DateTime.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace ui {
class FriendUI;
}

namespace parttime {

class WorkBoard : public engine::ComponentOf<WorkBoard> {
public:
    // From scene data, each by default where the part-time screen has it.
    engine::ObjectId charPos;     // "charPos": where the face is drawn, "Card/CharPos"
    engine::ObjectId babysitter;  // the four job panels, children of "Card" named after their jobs
    engine::ObjectId sandwich;
    engine::ObjectId delivery;
    engine::ObjectId salon;
    ui::Ref<ui::FriendUI> character;  // the face now shown
    game::Parttime option = game::Parttime::Babysitter;  // the job last shown, which the video finishes

    void Configure(const engine::ComponentData& data) override;
    void Init();
    // Shows the board for the friend away at `parttime`, with the minutes left as the board opens.
    void Load(game::Parttime parttime);
    // The video button: once watched, the friend of the job last shown is back.
    void ShowAd();
    void Close();
    // "돌아올 때까지\n31분 남았어요!" for 30.5 minutes left: whole minutes, plus one.
    static std::string LeftText(engine::TimeSpan remain, bool english);

private:
    engine::ObjectId PanelOf(game::Parttime parttime) const;
};

}  // namespace parttime
