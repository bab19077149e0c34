#pragma once
// A pressable widget: a click runs its listeners and the calls bound in scene data. A button that
// is not interactable still takes the pointer (nothing behind it is touched) but does nothing.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Button : public ComponentOf<Button> {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    // Listeners added in code are not copied with the object.
    void AddListener(std::function<void()> fn) { listeners.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners.clear(); }
    // Presses the button as a click would (if interactable).
    void Press();

    bool TakesHits() const override { return true; }
    bool OnClick(GameObject& hit) override;
    void Configure(const ComponentData& data) override;
    void RemapObjects(const std::function<ObjectId(ObjectId)>& copyOf) override;

    // How a disabled button's picture is tinted.
    static Color DisabledTint(Color c);

    Button() = default;
    Button(const Button& o) : ComponentOf<Button>(o), interactable(o.interactable), bindings(o.bindings) {}

private:
    struct Binding {
        ObjectId target;  // empty: this button's object
        std::string type, method, arg;
    };
    bool interactable = true;
    std::vector<std::function<void()>> listeners;
    std::vector<Binding> bindings;
};

}  // namespace engine
