/*
 * Builds material cells from the "same" and "diff" picture sets, with or without a count. The
 * counted builders add a label named "Count" and then call SetCount, which finds it by that name
 * and keeps number, ink and picture tint in step. Later stock changes should go through SetCount
 * too, since writing info.cnt alone leaves the display as it was.
 */
#include "ui/MaterialUI.h"

#include <string>

#include "content/PathBuilder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace ui {
namespace {

constexpr engine::Color kInStock = engine::Color::White();
// White at alpha 110 of 255, so a sold-out picture keeps its colours but shows at about 43
// percent.
constexpr engine::Color kSoldOut = {255, 255, 255, 110};
constexpr engine::Color kCountInk = {90, 61, 43, 255};
constexpr engine::Color kCountNone = {224, 86, 111, 255};

// Material without meta takes Bean's name and picture.
game::MaterialType TypeOf(const game::MaterialInfo& info) { return info.meta ? info.meta->type : game::MaterialType::Bean; }

engine::GameObject* NewMaterialObject(const game::MaterialInfo& info, const std::string& set) {
    const game::MaterialType type = TypeOf(info);
    return UIItem::NewCellObject(std::string(game::Name(type)), game::PathBuilder::BuildPath(type, set));
}

}  // namespace

MaterialUI* MaterialUI::BuildSame(const game::MaterialInfo& info) {
    engine::GameObject* o = NewMaterialObject(info, "same");
    o->SetSize({200, 200});
    auto* cell = o->AddComponent<MaterialUI>();
    cell->info = info;
    return cell;
}

MaterialUI* MaterialUI::BuildSameCnt(const game::MaterialInfo& info) {
    MaterialUI* cell = BuildSame(info);
    AddCountLabel(cell->Object(), "Count", 40, {-6, 6}, info.cnt);
    // The label already shows the number; this call adds the colours, and must follow
    // AddCountLabel because SetCount stops early when there is no label.
    cell->SetCount(info.cnt);
    return cell;
}

MaterialUI* MaterialUI::BuildDiff(const std::shared_ptr<const game::MaterialMeta>& meta, engine::Vec2 pos, engine::GameObject* parent,
                                  bool dis) {
    // The cell stands for a count of 1, as only the meta is passed in.
    game::MaterialInfo info{meta, 1};
    engine::GameObject* o = NewMaterialObject(info, "diff");
    // Parented before it is placed, because the anchored position is relative to the parent.
    o->SetParent(parent, true);
    o->GetComponent<engine::Image>()->SetNativeSize();
    o->SetAnchoredPos(pos);
    auto* cell = o->AddComponent<MaterialUI>();
    cell->info = info;
    cell->isDis = dis;
    if (dis) {
        engine::GameObject* badge = engine::World::Get().CreateObject("discount", o);
        badge->SetAnchors({1, 1}, {1, 1});
        // Anchor and pivot are both the top-right corner, so position 0, 0 puts the badge flush
        // inside the picture's corner.
        badge->SetPivot({1, 1});
        badge->SetSize({90, 114});
        badge->SetAnchoredPos({0, 0});
        auto* img = badge->AddComponent<engine::Image>();
        img->SetSprite("img/material/diff/discount");
        // Lets a press on the badge reach the cell beneath it.
        img->SetTakesHits(false);
    }
    return cell;
}

MaterialUI* MaterialUI::BuildDiffCnt(const game::MaterialInfo& info) {
    engine::GameObject* o = NewMaterialObject(info, "diff");
    engine::Vec2 size{200, 200};
    // 200 x 200 stands when the sprite's own size is unknown. A native 200 x 220 picture becomes
    // 180 x 198 after the 0.9 scale.
    if (auto native = engine::Resources::NativeSize(o->GetComponent<engine::Image>()->Sprite())) size = *native;
    o->SetSize(size * 0.9f);
    auto* cell = o->AddComponent<MaterialUI>();
    cell->info = info;
    AddCountLabel(*o, "Count", 40, {-6, 6}, info.cnt);
    cell->SetCount(info.cnt);
    return cell;
}

void MaterialUI::SetCount(int cnt) {
    // Stored before the label is looked up, so a cell without one still keeps the new count, with
    // its picture's tint unchanged.
    info.cnt = cnt;
    engine::Text* count = CountText();
    if (!count) return;
    count->SetText(std::to_string(cnt));
    // Zero and below count as sold out; a negative number is still printed as it is.
    const bool none = cnt <= 0;
    if (auto* picture = Object().GetComponent<engine::Image>()) picture->SetColor(none ? kSoldOut : kInStock);
    count->SetColor(none ? kCountNone : kCountInk);
}

engine::Text* MaterialUI::CountText() const {
    engine::GameObject* label = Object().Find("Count");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

}  // namespace ui
