#pragma once
// References read from scene data. A component's field names an object by path, as scene files do
// ("Panel/NoBerry", "../Other", "/Root/Child"); when the scene leaves the field out, the reference
// falls back to the path of the layout the screen was drawn for, relative to the component's object.
// A path the scene names and that leads nowhere is logged with its file and line; a fallback that
// leads nowhere is simply no reference.

#include <string_view>

#include "engine/ComponentData.h"
#include "engine/ObjectId.h"
#include "ui/Ref.h"

namespace ui {

// `path` from `from`: names of children, each ".." one step up; null when it leads nowhere.
engine::GameObject* FindFrom(engine::GameObject& from, std::string_view path);

engine::GameObject* ObjectField(const engine::ComponentData& data, const char* key, std::string_view fallback);

inline engine::ObjectId IdField(const engine::ComponentData& data, const char* key, std::string_view fallback) {
    engine::GameObject* o = ObjectField(data, key, fallback);
    return o ? o->Id() : engine::ObjectId{};
}

template <class T>
Ref<T> RefField(const engine::ComponentData& data, const char* key, std::string_view fallback) {
    return Ref<T>::On(ObjectField(data, key, fallback));
}

}  // namespace ui
