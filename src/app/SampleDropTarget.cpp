/*
 * Writes the name of an object that enters or leaves the trigger into the text of the child named
 * Label; without that child or its text, nothing happens.
 */
#include "app/SampleDropTarget.h"

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace app {

namespace {

void SetLabel(engine::GameObject& o, const std::string& text) {
    if (engine::GameObject* label = o.Find("Label"))
        if (auto* t = label->GetComponent<engine::Text>()) t->SetText(text);
}

}  // namespace

void SampleDropTarget::OnTriggerEnter(engine::GameObject& other) { SetLabel(Object(), "In: " + other.Name()); }

void SampleDropTarget::OnTriggerExit(engine::GameObject& other) { SetLabel(Object(), "Out: " + other.Name()); }

}  // namespace app
