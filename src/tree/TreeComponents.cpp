/*
 * Makes the berry tree's components known to the engine under fixed names. Each Method entry adds
 * a handler that scene data can call by name, such as an answer button's; functions called
 * straight from C++, like TreeGame's AddMenu, need no entry.
 */
#include "tree/TreeComponents.h"

#include "engine/ComponentRegistry.h"
#include "tree/TreeBerryClick.h"
#include "tree/TreeBoard.h"
#include "tree/TreeBubble.h"
#include "tree/TreeFriendSelect.h"
#include "tree/TreeGame.h"
#include "tree/TreeMenuSelect.h"
#include "tree/TreeMng.h"

namespace tree {

// The strings are the link to the scene data: a class or method can be renamed in C++ as long as
// its string stays, while a changed string no longer matches the scene.
void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TreeMng>("TreeMng").Method("Close", &TreeMng::Close);
    ComponentRegistry::Register<TreeBoard>("TreeBoard")
        .Method("ChooseFriend", &TreeBoard::ChooseFriend)
        .Method("Pause", &TreeBoard::Pause)
        .Method("Play", &TreeBoard::Play);
    ComponentRegistry::Register<TreeGame>("TreeGame").Method("ClickSmile", &TreeGame::ClickSmile);
    ComponentRegistry::Register<TreeBubble>("TreeBubble")
        .Method("SelectOption0", &TreeBubble::SelectOption0)
        .Method("SelectOption1", &TreeBubble::SelectOption1);
    ComponentRegistry::Register<TreeBerryClick>("TreeBerryClick");
    ComponentRegistry::Register<TreeFriendSelect>("TreeFriendSelect")
        .Method("Contact", &TreeFriendSelect::Contact)
        .Method("Prev", &TreeFriendSelect::Prev)
        .Method("Next", &TreeFriendSelect::Next);
    ComponentRegistry::Register<TreeMenuSelect>("TreeMenuSelect")
        .Method("Load", &TreeMenuSelect::Load)
        .Method("ClickSelect", &TreeMenuSelect::ClickSelect)
        .Method("ChooseMat", &TreeMenuSelect::ChooseMat)
        .Method("ClickToTable", &TreeMenuSelect::ClickToTable)
        .Method("Prev", &TreeMenuSelect::Prev)
        .Method("Next", &TreeMenuSelect::Next)
        .Method("ToCafe", &TreeMenuSelect::ToCafe);
}

}  // namespace tree
