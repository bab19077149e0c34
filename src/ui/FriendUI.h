#pragma once
// A friend cell: the face of a friend in every friend list, or the dark face of one not met yet with
// how many of its items the player holds.

#include <memory>

#include "content/FriendTypes.h"
#include "core/Friend.h"
#include "ui/UIItem.h"

namespace ui {

class FriendUI : public UIItem {
public:
    // The roster's friend shown; empty on a dark face.
    std::shared_ptr<game::Friend> info;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<FriendUI>(*this); }

    // A 300 x 360 face cell, anchored at its top-left corner, for the paged boards.
    static FriendUI* BuildFace(std::shared_ptr<game::Friend> info);
    // The same cell for a friend not met yet, with a "count" label "n / 10".
    static FriendUI* BuildDarkFace(game::FriendType type, int itemCnt);
    // A large 400 x 480 face centred on the world position `pos` under `parent`, tagged "char".
    static FriendUI* BuildFace(std::shared_ptr<game::Friend> info, engine::Vec2 pos, engine::GameObject* parent);
};

}  // namespace ui
