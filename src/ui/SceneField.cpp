/*
 * Resolves scene paths to objects, climbing parents first and then searching downwards.
 */
#include "ui/SceneField.h"

#include <string>

#include "engine/GameObject.h"

namespace ui {

engine::GameObject* FindFrom(engine::GameObject& from, std::string_view path) {
    engine::GameObject* at = &from;
    while (at && path.starts_with("..")) {
        at = at->Parent();
        // "../Other" loses three characters and leaves "Other"; a bare ".." loses two and leaves
        // an empty path, which means the object reached.
        path.remove_prefix(path.size() > 2 && path[2] == '/' ? 3 : 2);
    }
    if (!at) return nullptr;
    return path.empty() || path == "." ? at : at->Find(path);
}

engine::GameObject* ObjectField(const engine::ComponentData& data, const char* key, std::string_view fallback) {
    if (data.Has(key)) return data.Object(key);
    return FindFrom(data.Owner(), fallback);
}

}  // namespace ui
