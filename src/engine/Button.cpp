/*
 * Runs a button's code listeners first and then its scene-bound calls, and builds those calls from
 * the "onClick" list. Configure checks each entry against the component registry and the receiving
 * object, so that Press can look targets up by id and invoke methods by name.
 */
#include "engine/Button.h"

#include "engine/ComponentData.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace engine {

// Integer scaling that rounds down: a channel of 255 becomes 200, 100 becomes 78, and alpha 255
// becomes 127.
Color Button::DisabledTint(Color c) {
    return {static_cast<uint8_t>(c.r * 200 / 255), static_cast<uint8_t>(c.g * 200 / 255), static_cast<uint8_t>(c.b * 200 / 255),
            static_cast<uint8_t>(c.a / 2)};
}

void Button::Press() {
    if (!interactable) return;
    // Copies, so a listener may add or clear listeners or destroy this button.
    const auto now = listeners;
    const auto calls = bindings;
    // Taken before the listeners run, because one of them may destroy this button and Object()
    // could then no longer be used.
    const ObjectId self = Object().Id();
    for (auto& fn : now) fn();
    for (auto& b : calls) {
        // An unset target means the button's own object. A lookup that gives null skips this call,
        // and the others still run.
        GameObject* target = b.target ? b.target.Get() : self.Get();
        if (target) ComponentRegistry::Invoke(*target, b.type, b.method, b.arg);
    }
}

bool Button::OnClick(GameObject&) {
    Press();
    return true;
}

void Button::Configure(const ComponentData& data) {
    interactable = data.Bool("interactable", interactable);
    const auto* list = data.Raw("onClick");
    if (!list) return;
    if (!list->is_array()) {
        data.Error("onClick", "expected a list of {\"target\", \"call\": \"Type.Method\", \"arg\"}");
        return;
    }
    // A bad entry is reported and skipped, and the good ones around it are still bound.
    for (auto& entry : *list) {
        auto call = entry.is_object() ? entry.find("call") : entry.end();
        if (!entry.is_object() || call == entry.end() || !call->is_string()) {
            data.Error("onClick", "each entry needs \"call\": \"Type.Method\"");
            continue;
        }
        const std::string text = call->get<std::string>();
        const size_t dot = text.find('.');
        Binding b;
        b.type = text.substr(0, dot);
        // "Door.Open" splits into Door and Open; a text without a dot becomes the type with an
        // empty method.
        b.method = dot == std::string::npos ? "" : text.substr(dot + 1);
        if (!ComponentRegistry::HasMethod(b.type, b.method)) {
            data.Error("onClick", "no callable '" + text + "'");
            continue;
        }
        GameObject* receiver = &Object();
        if (auto target = entry.find("target"); target != entry.end()) {
            if (!target->is_string()) {
                data.Error("onClick", "\"target\" must be an object path");
                continue;
            }
            receiver = data.ResolvePath(target->get<std::string>(), "onClick");
            if (!receiver) continue;
            // Stays unset when no target is named, so a copied button calls its own object and not
            // the original's.
            b.target = receiver->Id();
        }
        // A call that reaches no such component would do nothing on every press: a content error now.
        if (!ComponentRegistry::FindOn(*receiver, b.type)) {
            data.Error("onClick", "'" + receiver->Path() + "' has no " + b.type + " to call " + text + " on");
            continue;
        }
        // A text is passed without its quotes, other JSON in its written form: the number 5
        // arrives as "5".
        if (auto arg = entry.find("arg"); arg != entry.end())
            b.arg = arg->is_string() ? arg->get<std::string>() : arg->dump();
        bindings.push_back(std::move(b));
    }
}

void Button::RemapObjects(const std::function<ObjectId(ObjectId)>& copyOf) {
    for (auto& b : bindings)
        if (b.target) b.target = copyOf(b.target);
}

}  // namespace engine
