#pragma once
// The result board of a part-time job: pays the friend's earnings (base berries plus the bonus for
// the job's value), gives one to three items, counts the friend's job quest and frees the job, all
// at once when it opens. Closing it leads back to the friend choice of the same job, or, on a
// mini-game's screen, back to the part-time screen.

#include <string>

#include "content/FriendTypes.h"
#include "content/Parttime.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace ui {
class MyBerry;
}

namespace parttime {

class DoneBoard : public engine::ComponentOf<DoneBoard> {
public:
    const std::string statItemPath = "img/item/stat/";
    const std::string charItemPath = "img/item/friend/";

    // From scene data, each by default where the board's template has it.
    engine::ObjectId charPos;        // "charPos": the friend's portrait, "Card/Portrait"
    engine::ObjectId get;            // "get": the berries won, "Card/Get"
    engine::ObjectId lost;           // "lost": the happiness the trip cost, "Card/Lost"
    engine::ObjectId itemGet;        // "itemGet": the one-, two- and three-item layouts, "Card/ItemGet"
    engine::ObjectId charChoice;     // "charChoice": the friend choice of the same screen, or none
    ui::Ref<ui::MyBerry> myBerry;    // "myBerry": refreshed after paying, or none
    std::string closeScene;          // "closeScene": the screen Close goes to when there is no friend choice (a mini-game's)

    game::Parttime parttime = game::Parttime::Babysitter;  // the job last shown

    // Shows the board and pays the job `parttime` now: `berry` plus the friend's bonus and `itemCnt`
    // items. A number that is no job only refreshes the berry counter. The job's friend must be set.
    void Load(game::Parttime parttime, int itemCnt, int berry);
    // Gives `itemCnt` (1 to 3) random items of the friend `type` and shows them; anything else gives nothing.
    void ItemGet(int itemCnt, game::FriendType type);
    // The board's close button.
    void Close();
    // The bonus berries for the friend's value for the job: the same bands as the job record's.
    static int AddedCost(int status);

    void Configure(const engine::ComponentData& data) override;
    void RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) override;

private:
    void ShowItem(int layout, int slot, const std::string& sprite);
};

}  // namespace parttime
