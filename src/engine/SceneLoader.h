#pragma once
// Builds object trees from scene files ("scene/<name>.json") and templates ("prefab/...json").
//
// A file holds objects: {"name", "tag", "active", "anchors" or "anchorMin"/"anchorMax", "pivot",
// "pos" (anchored position), "size", "scale", "rot", "components": [{"type": ..., fields}],
// "children": [...], "note"}. A scene file is {"objects": [...]}, a template file one object.
//
// An object may start from a template: {"prefab": "prefab/...", ...}. Its own fields then apply to
// the template's root, its "components" and "children" are added after the template's, and
// "overrides" changes what the template holds, addressed by child path ("" is the root):
//
//   {"prefab": "prefab/cafe/Cafe", "name": "Cafe1", "active": false,
//    "overrides": [
//      {"path": "", "component": "CafeGO", "cafe": "Cafe1"},                          the root's CafeGO
//      {"path": "Floor0/Table/1b/TablePic", "component": "Image", "sprite": "img/..."},  a child's Image
//      {"path": "Floor0/Barista", "active": false, "pos": [880, -1500]},               a child's object fields
//      {"path": "Floor0/Table", "children": [{"name": "Sign"}]}]}                       children added there
//
// An entry without "component" sets object fields ("name", "tag", "active", "anchors", "anchorMin",
// "anchorMax", "pivot", "pos", "size", "scale", "rot") and may add "children" after the child's own
// (pages into a manual's "Pages" holder). One with "component" sets fields of the first
// component of that type on that object; each field replaces the template's value whole (a list is
// not merged), and the fields it does not name keep the template's. Entries apply in order, so a
// later one addresses a child by the name an earlier one gave it. An instance inside a template is
// reached through its path ("Desk/Top/Mat"), and an override from outside wins over the template's
// own. Paths in override fields are read as written in the overriding file: "/X/..." starts at that
// file's roots, while the template's own "/Root/..." paths keep meaning its root, whatever the
// instance is named (but not through a child an override renamed).
//
// Errors name the file and line: a bad field, an unknown component, an override whose path or
// component is not in the template. A bad part is left out (a bad override value falls back to the
// template's) and the rest is built.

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
