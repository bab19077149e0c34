#pragma once
// The friend choice for one job: the player's friends in pages, each friend who cannot go marked
// (not ready for the job, already working, or not happy enough), the cheer-up of an unhappy friend,
// and the two ways to go: the friend alone for one ticket, or together with the player into the
// job's mini-game for two.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/FriendTypes.h"
#include "content/Parttime.h"
#include "core/Friend.h"
#include "engine/Atlas.h"
#include "ui/Board.h"
#include "ui/Ref.h"

namespace ui {
class FriendUI;
class MyBerry;
}  // namespace ui

namespace parttime {

class CharChoiceBoard : public ui::Board {
public:
    static inline const std::string prefabPath = "prefab/parttime/PagesCharChoice";
    static constexpr int happyBerry = 20;  // what cheering a friend up costs
    static constexpr int happyLimit = 80;  // the happiness a friend needs to go
    static constexpr int statusLimit = 20;  // the value for the job a friend needs to go

    engine::Atlas sign{"img/parttime/sign"};
    // From scene data, each by default where the part-time screen has it.
    engine::ObjectId needSelect;    // "needSelect": no friend chosen yet, "NeedSelect"
    engine::ObjectId needTicket;    // "needTicket": too few tickets, "NeedTicket"
    engine::ObjectId needBerry;     // "needBerry": too few berries to cheer a friend up, "NeedBerry"
    engine::ObjectId note;          // "note": the job's requirement, "Card/Note"
    engine::ObjectId charsHolder;   // "charsHolder": where the pages go, "Card/Chars"
    engine::ObjectId other;         // "other": when a working friend is back, "Other"
    engine::ObjectId happiness;     // "happiness": the cheer-up panel, "Happiness"
    engine::ObjectId charTuto;      // "charTuto": the choice's help, "../CharTuto"
    engine::ObjectId ticket;        // "ticket": the ticket count, "../Ticket"
    ui::Ref<ui::MyBerry> myBerry;   // "myBerry": the screen's berry counter, "../MyBerry"

    std::vector<ui::Ref<ui::FriendUI>> chars;   // the faces for the job, in roster order
    engine::ObjectId selected;                  // the marker on the chosen face
    std::optional<game::FriendType> character;  // the chosen friend
    std::shared_ptr<game::Friend> happyF;       // the friend whose mark was touched last
    engine::ObjectId happyT;                    // that mark
    bool isClicked = false;
    game::Parttime job = game::Parttime::Babysitter;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CharChoiceBoard>(*this); }
    void Configure(const engine::ComponentData& data) override;

    void Job(game::Parttime value) { job = value; }
    // Fills the board for `job`; the caller shows the board first.
    void Load();
    bool OnClick(engine::GameObject& hit) override;
    void SelectSuccess(game::FriendType type, engine::GameObject& face);
    void SetSelected(engine::GameObject& face);
    // Marks the face when its friend cannot go to `job` now; the tag says why.
    void SetInActive(engine::GameObject& face, game::Parttime job);
    void GoAlone();
    void GoWith();
    bool UseOneTicket();
    bool UseTwoTicket();
    void SaveParttimeData();
    // The cheer-up panel's buttons: 20 berries, or a video.
    void MakeHappyBerry();
    void MakeHappyAd();
    void SuccessHappyAd();
    void Close() override;
    // The job's requirement in the player's language; empty for a number that is no job.
    static std::string NoteOf(game::Parttime job, bool english);
    // Why the friend cannot go to the job now ("inactive", "other", "happy"), or empty.
    static std::string MarkOf(const game::Friend& frd, game::Parttime job);

private:
    bool Go(int tickets);
    void Cheered(int happiness);
    void ShowTickets();
};

}  // namespace parttime
