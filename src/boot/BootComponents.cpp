/*
 * Makes the boot screen's component available to scene data, with ToCafe callable by name.
 */
#include "boot/BootComponents.h"

#include "boot/Logo.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterBootComponents() { engine::ComponentRegistry::Register<Logo>("Logo").Method("ToCafe", &Logo::ToCafe); }

}  // namespace game
