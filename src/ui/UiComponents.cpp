#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/Movement.h"
#include "ui/StarShow.h"
#include "ui/TextSetting.h"
#include "ui/TouchGone.h"

namespace ui {

void RegisterComponents() {
    engine::ComponentRegistry::Register<Movement>("Movement").Method("Pause", &Movement::Pause).Method("Play", &Movement::Play);
    engine::ComponentRegistry::Register<TouchGone>("TouchGone");
    engine::ComponentRegistry::Register<StarShow>("StarShow").Method("ShowInfo", &StarShow::ShowInfo).Method("Init", &StarShow::Init);
    engine::ComponentRegistry::Register<TextSetting>("TextSetting").Method("Change", &TextSetting::Change);
}

}  // namespace ui
