/*
 * Ties names used in scene data to component types and to those of their methods that can be
 * called by name. It has to run before a scene using these names is loaded.
 */
#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/Board.h"
#include "ui/FacilityUI.h"
#include "ui/Movement.h"
#include "ui/LocalText.h"
#include "ui/MyBerry.h"
#include "ui/StarShow.h"
#include "ui/TextSetting.h"
#include "ui/TouchGone.h"

namespace ui {

void RegisterComponents() {
    // The strings are what scene data is matched against, so renaming a class or method in code
    // must leave its string alone, or the scenes must change with it.
    engine::ComponentRegistry::Register<Movement>("Movement").Method("Pause", &Movement::Pause).Method("Play", &Movement::Play);
    engine::ComponentRegistry::Register<TouchGone>("TouchGone");
    engine::ComponentRegistry::Register<StarShow>("StarShow").Method("ShowInfo", &StarShow::ShowInfo).Method("Init", &StarShow::Init);
    engine::ComponentRegistry::Register<LocalText>("LocalText").Method("Change", &LocalText::Change);
    engine::ComponentRegistry::Register<TextSetting>("TextSetting").Method("Change", &TextSetting::Change);
    engine::ComponentRegistry::Register<Board>("Board").Method("Prev", &Board::Prev).Method("Next", &Board::Next).Method("Close", &Board::Close);
    engine::ComponentRegistry::Register<FacilityUI>("FacilityUI");
    engine::ComponentRegistry::Register<MyBerry>("MyBerry").Method("ShowBerry", &MyBerry::ShowBerry);
}

}  // namespace ui
