/*
 * Builds friend cells, all starting from NewFaceCell, which names the object, picks its picture
 * and gives it 300 x 360. The builders then add what differs: the friend shown, a count label, or
 * a larger centred layout.
 */
#include "ui/FriendUI.h"

#include <string>
#include <utility>

#include "content/PathBuilder.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace ui {

namespace {

// `folder` chooses the picture set and is passed with its closing slash.
FriendUI* NewFaceCell(game::FriendType type, const std::string& folder, engine::GameObject* parent = nullptr) {
    engine::GameObject* o = UIItem::NewCellObject(std::string(game::Name(type)), game::PathBuilder::BuildPath(type, folder), parent);
    o->SetSize({300, 360});
    return o->AddComponent<FriendUI>();
}

}  // namespace

FriendUI* FriendUI::BuildFace(std::shared_ptr<game::Friend> info) {
    // The type is read through `info` before the pointer is moved into the cell, so `info` must
    // not be null.
    FriendUI* cell = NewFaceCell(info->type, "face/");
    cell->info = std::move(info);
    return cell;
}

FriendUI* FriendUI::BuildDarkFace(game::FriendType type, int itemCnt) {
    FriendUI* cell = NewFaceCell(type, "darkface/");
    engine::GameObject* o = engine::World::Get().CreateObject("count", cell->ObjectPtr());
    o->SetAnchors({1, 0}, {1, 0});
    o->SetSize({300, 100});
    // Centred on the card's quiet bottom strip: 150 across and 330 down from its top-left corner.
    o->SetLocalPosition(engine::Vec2{150, -330});
    auto* t = o->AddComponent<engine::Text>();
    t->SetFontSize(40);
    t->SetAlign(engine::TextAlign::MiddleCenter);
    t->SetColor({246, 237, 233, 255});
    t->SetWrap(false);
    // The count is not capped: 12 items read "12 / 10".
    t->SetText(std::to_string(itemCnt) + " / 10");
    return cell;
}

FriendUI* FriendUI::BuildFace(std::shared_ptr<game::Friend> info, engine::Vec2 pos, engine::GameObject* parent) {
    FriendUI* cell = NewFaceCell(info->type, "face/", parent);
    engine::GameObject& o = cell->Object();
    o.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    o.SetPivot({0.5f, 0.5f});
    // Replaces the 300 x 360 set by NewFaceCell. With the pivot already in the middle, the world
    // position below is where the face's centre lands.
    o.SetSize({400, 480});
    o.SetWorldPosition(pos);
    o.SetTag("char");
    cell->info = std::move(info);
    return cell;
}

}  // namespace ui
