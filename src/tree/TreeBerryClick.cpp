/*
 * Pays a random reward into the inventory when touched, shows it on the board's counter, and hides
 * the berry, which also keeps it from paying twice.
 */
#include "tree/TreeBerryClick.h"

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "ui/MyBerry.h"

namespace tree {

bool TreeBerryClick::OnClick(engine::GameObject&) {
    ClickBerry();
    return true;
}

void TreeBerryClick::ClickBerry() {
    if (!Object().ActiveSelf()) return;
    // Found on the first touch, two levels up, and kept for later ones.
    if (!myBerry) {
        engine::GameObject* talk = Object().Parent();
        engine::GameObject* board = talk ? talk->Parent() : nullptr;
        myBerry = ui::Ref<ui::MyBerry>::On(board ? board->Find("MyBerry") : nullptr);
    }
    // With five entries, 2 and 3 each come up two times in five and 1 once, an average of 2.2
    // berries.
    const int reward = berryGet[engine::Random::Range(0, static_cast<int>(berryGet.size()))];
    game::Singleton<game::InventoryMng>::Instance().Value().Add(reward);
    if (ui::MyBerry* counter = myBerry.Get()) {
        counter->ShowDiff(reward);
        counter->ShowBerry();
    }
    Object().SetActive(false);
}

}  // namespace tree
