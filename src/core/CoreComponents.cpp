/*
 * Registers Logo and its ToCafe method under the names given as text.
 */
#include "core/CoreComponents.h"

#include "core/Logo.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterCoreComponents() { engine::ComponentRegistry::Register<Logo>("Logo").Method("ToCafe", &Logo::ToCafe); }

}  // namespace game
