#pragma once
// The item board under an open profile: the items the player can give that friend (status items, the
// quest ticket, and that friend's own items), and the popup of the item chosen. A status item raises the
// friend's values; the quest ticket finishes every quest of the friend's current chapter.

#include <memory>
#include <string>
#include <vector>

#include "core/Friend.h"
#include "core/ItemInfo.h"
#include "ui/Board.h"
#include "ui/Ref.h"

namespace ui {
class ItemUI;
}

namespace villa {

class FriendInfo;

class MyItemBoard : public ui::Board {
public:
    static inline const std::string prefabPath = "prefab/villa/PagesMyitem";
    static inline const std::string itemPath = "img/item/";
    static constexpr float cellSize = 150;

    // From scene data, by default the villa scene's siblings: "friendInfo" ("../FriendInfo") and the
    // item popup "option" ("../Option", holding "Func", "ItemImage" and "Status" with the five value texts).
    ui::Ref<FriendInfo> friendInfoObj;
    engine::ObjectId option;
    engine::ObjectId funcText;
    engine::ObjectId itemImage;
    engine::ObjectId status;
    engine::ObjectId notingInBag;  // "notingInBag": "NotingInBag"

    std::shared_ptr<game::Friend> friendInfo;
    std::vector<ui::Ref<ui::ItemUI>> items;
    game::ItemInfo itemInfo;
    bool isClicked = false;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MyItemBoard>(*this); }
    void Configure(const engine::ComponentData& data) override;

    // Hides the popup.
    void Init();
    void Load(std::shared_ptr<game::Friend> friendInfo);
    // A touch on an item opens its popup.
    bool OnClick(engine::GameObject& hit) override;
    // Fills the popup for the chosen item: its picture and what it would add, or what the ticket does.
    void ItemStatus();
    // The popup's give button.
    void Give();
    // The popup's close button.
    void OptionClose();
    void Close() override;

    // The popup's words for the quest ticket on that friend.
    static std::string TicketText(const game::Friend& f, bool english);
    // The quest ticket would finish something: a chapter is open and one of its quests is not done.
    static bool TicketUsable(const game::Friend& f);

private:
    engine::GameObject* StatusText(const char* name) const;
};

}  // namespace villa
