/*
 * Registers the find screen's components under the names scene data uses, along with the methods
 * that data may call by name. The strings are separate from the C++ identifiers, so renaming a
 * class or method does not change them, and they have to keep matching the data. Registration must
 * come before the first lookup of these names.
 */
#include "find/FindComponents.h"

#include "engine/ComponentRegistry.h"
#include "find/FindConChk.h"
#include "find/FindGame.h"
#include "find/FindGiveUp.h"
#include "find/FindMng.h"
#include "find/FindTutorial.h"
#include "find/GetCharConver.h"
#include "find/GetCharExist.h"
#include "find/ItemUse.h"

namespace find {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FindMng>("FindMng");
    // Refresh stands in for ChkCon here because a member pointer does not carry ChkCon's default
    // argument.
    ComponentRegistry::Register<FindConChk>("FindConChk").Method("Refresh", &FindConChk::Refresh);
    ComponentRegistry::Register<FindGame>("FindGame").Method("BtnClicked", &FindGame::BtnClicked).Method("Close", &FindGame::Close);
    ComponentRegistry::Register<ItemUse>("ItemUse")
        .Method("Load", &ItemUse::Load)
        .Method("UseItem", &ItemUse::UseItem)
        .Method("UnUseItem", &ItemUse::UnUseItem)
        .Method("TutorialSelect", &ItemUse::TutorialSelect)
        .Method("Prev", &ItemUse::Prev)
        .Method("Next", &ItemUse::Next);
    ComponentRegistry::Register<FindGiveUp>("FindGiveUp").Method("GiveUp", &FindGiveUp::GiveUp);
    ComponentRegistry::Register<FindTutorial>("FindTutorial");
    ComponentRegistry::Register<GetCharConver>("GetCharConver").Method("ClickYes", &GetCharConver::ClickYes).Method("ClickNo", &GetCharConver::ClickNo);
    ComponentRegistry::Register<GetCharExist>("GetCharExist");
}

}  // namespace find
