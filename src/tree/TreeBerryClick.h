#pragma once
// A berry dropped from the tree: a touch pays one to three berries and hides it.

#include <array>

#include "engine/Component.h"
#include "ui/Ref.h"

namespace ui {
class MyBerry;
}

namespace tree {

class TreeBerryClick : public engine::ComponentOf<TreeBerryClick> {
public:
    static constexpr std::array<int, 5> berryGet{2, 2, 1, 3, 3};
    ui::Ref<ui::MyBerry> myBerry;

    void ClickBerry();
    bool OnClick(engine::GameObject& hit) override;
};

}  // namespace tree
