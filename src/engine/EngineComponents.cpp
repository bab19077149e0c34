/*
 * Binds the engine's built-in component classes to the names scene data uses for them; a class
 * left out here cannot be created by name unless it is registered elsewhere.
 */
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/ClipRect.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/ScrollArea.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    // Press takes no argument, so the text passed to Invoke is ignored.
    ComponentRegistry::Register<Button>("Button").Method("Press", &Button::Press);
    ComponentRegistry::Register<ScrollArea>("ScrollArea");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<ClipRect>("ClipRect");
}

}  // namespace engine
