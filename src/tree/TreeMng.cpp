/*
 * Binds the tree scene's parts from component data in Configure, initialises them in Start and
 * resets them in Close. Start and Close work on the references Configure filled, and each one is
 * checked after Get(), so a scene that lacks a part skips its step. Both paths end up loading the
 * friend choice, which is how a closed visit leads straight into the next.
 */
#include "tree/TreeMng.h"

#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "services/AnalyticsMng.h"
#include "tree/TreeBoard.h"
#include "tree/TreeFriendSelect.h"
#include "tree/TreeMenuSelect.h"
#include "ui/SceneField.h"
#include "ui/StarShow.h"

namespace tree {

using game::Singleton;

void TreeMng::Configure(const engine::ComponentData& data) {
    game::ReadBackOption(data, back);
    treeBoard = ui::RefField<TreeBoard>(data, "treeBoard", "Board");
    treeFrdSelect = ui::RefField<TreeFriendSelect>(data, "treeFrdSelect", "Board/FriendSelect");
    treeMenuSelect = ui::RefField<TreeMenuSelect>(data, "treeMenuSelect", "Board/MenuBoard");
    tuto = ui::IdField(data, "tuto", "Tuto");
    starShow1 = ui::RefField<ui::StarShow>(data, "starShow1", "Board/StarShow");
    starShow2 = ui::RefField<ui::StarShow>(data, "starShow2", "Board/StarShow2");
}

void TreeMng::Start() {
    cafe::GameState::EnsureLoaded();
    if (TreeBoard* board = treeBoard.Get()) board->Init(*this);
    if (TreeFriendSelect* select = treeFrdSelect.Get()) select->Load();
    // starShow2 has no object in this layout, so its null result is passed over while starShow1 is
    // still initialised.
    for (const auto& star : {starShow1, starShow2})
        if (ui::StarShow* s = star.Get()) s->Init();
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    if (!setting.TreeTuto()) {
        if (engine::GameObject* help = tuto.Get()) help->SetActive(true);
        // Marked done even when no help object was found; the flag does not depend on the help
        // having been shown.
        setting.TreeTutoDone();
    }
    services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::Tree);
}

void TreeMng::Close() {
    if (TreeBoard* board = treeBoard.Get()) board->Close();
    if (TreeFriendSelect* select = treeFrdSelect.Get()) {
        select->Close();
        // Switched on between Close and Load, so the choice is active for refilling whatever state
        // Close left it in.
        select->Object().SetActive(true);
        // The choice is filled again, so the next visit can begin without leaving the tree.
        select->Load();
    }
    if (TreeMenuSelect* menus = treeMenuSelect.Get()) menus->PerfactClose();
}

}  // namespace tree
