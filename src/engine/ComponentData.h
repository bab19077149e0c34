#pragma once
// One component's fields as written in scene and template files, with typed readers that report a
// bad field with its file and line and fall back to the component's default. The fields come in
// layers: a template's own, then each instance's overrides; the last layer that names a field wins.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

class GameObject;
struct SceneScope;

class ComponentData {
public:
    // One file's say: its fields for the component, and the file's scope for messages and "/..." paths.
    // An override layer is an override entry, whose "path" and "component" keys are not fields.
    struct Layer {
        const nlohmann::ordered_json* fields = nullptr;
        std::shared_ptr<const SceneScope> scope;
        bool isOverride = false;
    };

    ComponentData(std::vector<Layer> layers, GameObject& owner, std::string type);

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
    // file the field is written in ("/Canvas/Panel"; in a template, its root by the template's own name).
    // Null, reported, when the path does not resolve.
    GameObject* Object(const char* key) const;
    std::vector<GameObject*> Objects(const char* key) const;
    const nlohmann::ordered_json* Raw(const char* key) const;

    // A JSON number that a float holds (finite, within its range), else nothing: for fields read by hand.
    static std::optional<float> AsFloat(const nlohmann::ordered_json& v);
    // A JSON whole number that an int holds, else nothing.
    static std::optional<int> AsInt(const nlohmann::ordered_json& v);

    GameObject& Owner() const { return owner; }
    // Logs "FILE:LINE: 'OBJECT' TYPE.KEY: message", at the layer that names the key (else the first).
    void Error(const char* key, const std::string& message) const;
    // Resolves a path as Object() does, for fields nested inside the field `key`.
    GameObject* ResolvePath(const std::string& path, const char* key) const;

private:
    // The top layer that names the key, or null when none does.
    const Layer* LayerOf(const char* key) const;
    void ErrorAt(const Layer* layer, const char* key, const std::string& message) const;
    // The key's value from the top layer down: a value `parse` refuses is reported and the layer
    // below is read; nothing when no layer has a good one.
    template <class T, class Parse>
    std::optional<T> Read(const char* key, Parse parse) const;
    // A path as written in `layer` (null: the first), or null.
    GameObject* Resolve(const std::string& path, const Layer* layer) const;

    std::vector<Layer> layers;
    GameObject& owner;
    std::string type;
};

}  // namespace engine
