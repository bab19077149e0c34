#pragma once
// One component's fields as written in a scene or template file, with typed readers that report a
// bad field with its file and line and fall back to the component's default.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

class GameObject;
struct SceneSource;

class ComponentData {
public:
    ComponentData(const nlohmann::ordered_json& fields, const SceneSource& source, GameObject& owner, std::string type);

    bool Has(const char* key) const;
    float Float(const char* key, float fallback) const;
    int Int(const char* key, int fallback) const;
    bool Bool(const char* key, bool fallback) const;
    std::string String(const char* key, const std::string& fallback) const;
    std::vector<std::string> Strings(const char* key) const;
    // [x, y]
    Vec2 Vec(const char* key, Vec2 fallback) const;
    // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0-255.
    Color Colour(const char* key, Color fallback) const;
    // An object by path: relative to this object ("Panel/NoBerry", "../Other") or from a root of the
    // same file ("/Canvas/Panel"). Null, reported, when the path does not resolve.
    GameObject* Object(const char* key) const;
    std::vector<GameObject*> Objects(const char* key) const;
    const nlohmann::ordered_json* Raw(const char* key) const;

    GameObject& Owner() const { return owner; }
    // Logs "FILE:LINE: 'OBJECT' TYPE.KEY: message".
    void Error(const char* key, const std::string& message) const;
    // Resolves a path as Object() does, for fields nested inside other fields.
    GameObject* ResolvePath(const std::string& path, const char* key) const;

private:
    const nlohmann::ordered_json& fields;
    const SceneSource& source;
    GameObject& owner;
    std::string type;
};

}  // namespace engine
