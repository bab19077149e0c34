#pragma once
// Builds object trees from scene files ("scene/<name>.json") and templates ("prefab/...json").
//
// A file holds objects: {"name", "tag", "active", "anchors" or "anchorMin"/"anchorMax", "pivot",
// "pos" (anchored position), "size", "scale", "rot", "components": [{"type": ..., fields}],
// "children": [...]}; an object may start from a template with "prefab": "prefab/...". A scene
// file is {"objects": [...]}, a template file one object. Errors name the file and line; a bad
// part is left out and the rest is built.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
struct SceneSource;

// Lets the builder reach cached templates.
struct SceneLoaderAccess {
    static std::shared_ptr<SceneSource> Load(const std::string& path);
};

class SceneLoader {
public:
    using Roots = std::vector<std::unique_ptr<GameObject>>;

    // The scene's roots, built but not yet live; nothing (logged) when the file is missing or unreadable.
    static std::optional<Roots> BuildScene(const std::string& name);
    // A template's root, built but not yet live; null (logged) when it cannot be built.
    static std::unique_ptr<GameObject> BuildPrefab(const std::string& path);
    // Builds roots from JSON text (a scene document or one object), labelled `file` in messages.
    static std::optional<Roots> BuildFromText(const std::string& text, const std::string& file);
    // Forgets parsed templates (after assets change on disk).
    static void ClearCache();

private:
    friend struct SceneLoaderAccess;
    static std::shared_ptr<SceneSource> Parse(const std::string& text, const std::string& file);
    static std::shared_ptr<SceneSource> LoadFile(const std::string& path, bool cache);
};

}  // namespace engine
