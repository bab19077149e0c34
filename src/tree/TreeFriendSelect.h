#pragma once
// The choice of the two friends invited to the tree: a face per met friend, paged; a friend away at a
// part-time job or without a story read yet is marked and cannot be picked. A third pick drops the
// earliest one; a touch on a face already picked changes nothing.

#include <memory>
#include <vector>

#include "core/Friend.h"
#include "engine/Atlas.h"
#include "ui/Board.h"
#include "ui/Ref.h"

namespace ui {
class FriendUI;
}

namespace tree {

class TreeBoard;

class TreeFriendSelect : public ui::Board {
public:
    static constexpr const char* kPagePath = "prefab/tree/PagesFriend";

    engine::Atlas stuffs{"img/tree/mark"};  // "stuffs": "select", "already", "alreadyeng", "story", "storyeng"
    engine::ObjectId needSelect;            // "NeedThree"
    engine::ObjectId pages;                 // "pages": where the pages go, "PagesFriend"
    std::vector<ui::Ref<ui::FriendUI>> friends;
    engine::ObjectId selected1, selected2;
    std::shared_ptr<game::Friend> f1, f2;
    ui::Ref<TreeBoard> treeBoard;
    bool isClicked = false;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TreeFriendSelect>(*this); }
    void Configure(const engine::ComponentData& data) override;

    void Load();
    bool OnClick(engine::GameObject& hit) override;
    void SetSelected(engine::GameObject& parent, std::shared_ptr<game::Friend> info);
    void SetInActive(ui::FriendUI& cell);
    // The invite button: with two friends picked, they come to the tree.
    void Contact();
    void Close() override;
    // Whether the friend can come: not away at a job, and with a story read.
    static bool CanCome(const game::Friend& f);

private:
    engine::Routine NeedSelectRoutine();
    engine::GameObject* NewMarker(engine::GameObject& parent);
};

}  // namespace tree
