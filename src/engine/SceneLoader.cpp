/*
 * Turns JSON scenes and templates into trees of game objects, logging errors with file and line.
 * Text is scanned for brace lines and nesting depth, then parsed and indexed, so a JSON object can
 * be traced to its line. Building has two phases: objects and components are made first, for the
 * file and the templates it uses, while override layers are collected; components are configured
 * only once the whole tree exists. Parsed templates are shared through a cache, while scenes are
 * read anew for each build. A bad field is logged and passed over, and the rest is still built.
 */
#include "engine/SceneLoader.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/ComponentData.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneSource.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
constexpr int kMaxDepth = 64;             // nesting of children in one file
constexpr int kMaxPrefabDepth = 8;        // templates that start from templates
constexpr int kMaxJsonDepth = 512;        // nesting of lists and objects in one file, checked before parsing
constexpr long kMaxObjects = 50000;       // objects one build makes, templates expanded

// Keyed by the path without ".json". Entries are shared pointers, so a build that holds a source
// keeps it alive even when the cache is cleared.
std::map<std::string, std::shared_ptr<SceneSource>>& Cache() {
    static std::map<std::string, std::shared_ptr<SceneSource>> cache;
    return cache;
}

// Line of each '{' outside strings, in document order; nothing, with the line in `tooDeep`, when
// lists and objects nest deeper than kMaxJsonDepth (the parser and the builder recurse on them).
std::vector<int> ObjectLines(const std::string& text, int& tooDeep) {
    std::vector<int> out;
    int line = 1, depth = 0;
    bool inString = false, escaped = false;
    tooDeep = 0;
    for (char ch : text) {
        if (ch == '\n') ++line;
        if (inString) {
            // The character after a backslash is skipped whatever it is, so an escaped quote does
            // not end the string and braces in texts are not counted.
            if (escaped) escaped = false;
            else if (ch == '\\') escaped = true;
            else if (ch == '"') inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '{' || ch == '[') {
            // Only objects get a line, but lists count towards the depth as well.
            if (ch == '{') out.push_back(line);
            if (++depth > kMaxJsonDepth) {
                tooDeep = line;
                return {};
            }
        } else if (ch == '}' || ch == ']') {
            --depth;
        }
    }
    return out;
}

// The line of the first occurrence of `token` in the text, or 0.
int LineOf(const std::string& text, const std::string& token) {
    const size_t at = token.empty() ? std::string::npos : text.find(token);
    if (at == std::string::npos) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// What one build may still make: shared by the file's builder and those of the templates it uses,
// so a template that uses itself several times over stops at a bound, with one message.
struct Budget {
    long objectsLeft = kMaxObjects;
    bool reported = false;       // the object bound
    bool reportedNesting = false;  // the template nesting bound
};

// Gives the n-th object of the document the line of the n-th brace found by ObjectLines. This
// needs the same order on both sides: parents before their children, and fields as written, which
// the ordered JSON type keeps. The map is keyed by node address, so the document must not be moved
// or changed afterwards.
void IndexObjects(const Json& node, SceneSource& src, size_t& next) {
    if (node.is_object()) {
        src.lineOf[&node] = next < src.objectLines.size() ? src.objectLines[next] : 0;
        ++next;
        for (auto& item : node.items()) IndexObjects(item.value(), src, next);
    } else if (node.is_array()) {
        for (auto& e : node) IndexObjects(e, src, next);
    }
}

// A component waiting for its fields: the template's, then each override laid over them.
struct PendingConfigure {
    // Not owned: it belongs to the object it was added to, which has to live until the configuring
    // is done.
    Component* component;
    std::string type;
    std::vector<ComponentData::Layer> layers;
};

// Fields every object takes, besides its name.
const std::set<std::string>& ObjectFieldKeys() {
    static const std::set<std::string> keys = {"tag", "active", "anchors", "anchorMin", "anchorMax", "pivot", "pos", "size", "scale", "rot", "note"};
    return keys;
}

// Builds the objects of one source. Each template used gets a nested Builder with its own scope,
// so its "/..." paths start at the template's root, while the budget is shared by all of them. The
// order of calls is Object for each root, then SetRoots, then ConfigureAll; a nested Builder skips
// the last step and hands its pending components to the outer one.
class Builder {
public:
    Builder(std::shared_ptr<SceneSource> s, std::shared_ptr<Budget> b)
        : src(std::move(s)), scope(std::make_shared<SceneScope>()), budget(std::move(b)) {
        scope->source = src;
    }

    std::unique_ptr<GameObject> Object(const Json& node, int depth, int prefabDepth);
    // The file's objects are built: "/..." paths in its fields start at these roots.
    void SetRoots(const std::vector<GameObject*>& roots) {
        scope->roots.clear();
        for (GameObject* r : roots) scope->roots.emplace_back(r->Name(), r);
    }
    // Runs last, so that fields naming other objects can find them wherever they stand in the
    // file, and so that the overrides of outer files have joined the layers.
    void ConfigureAll() {
        for (auto& p : pending) {
            ComponentData data(std::move(p.layers), p.component->Object(), p.type);
            p.component->Configure(data);
        }
        pending.clear();
    }

private:
    void Error(const Json& node, const std::string& message) const {
        Log::Error(src->file + ":" + std::to_string(src->Line(node)) + ": " + message);
    }
    void KeyError(const Json& node, const std::string& key, const std::string& message) const {
        Log::Error(src->file + ":" + std::to_string(src->KeyLine(node, key)) + ": " + message);
    }
    bool ReadVec(const Json& node, const char* key, Vec2& out, const std::string& where) const;
    void CheckKeys(const Json& node, const std::set<std::string>& extra, const std::string& where) const;
    void ApplyFields(const Json& node, GameObject& o, const std::string& where) const;
    // The template's root with its components pending here; null (logged) when it cannot be built.
    std::unique_ptr<GameObject> Instance(const Json& node, const std::string& path, int prefabDepth);
    void Override(const Json& entry, GameObject& root, size_t firstPending, const std::string& where, const std::string& templatePath,
                  int depth, int prefabDepth);

    std::shared_ptr<SceneSource> src;
    std::shared_ptr<SceneScope> scope;
    std::shared_ptr<Budget> budget;
    std::vector<PendingConfigure> pending;
};

// True only when the field is present and holds two numbers. Otherwise `out` keeps its value,
// which lets callers fill it with a default first; an absent field is quiet and a malformed one is
// logged.
bool Builder::ReadVec(const Json& node, const char* key, Vec2& out, const std::string& where) const {
    auto it = node.find(key);
    if (it == node.end()) return false;
    std::optional<float> x, y;
    if (it->is_array() && it->size() == 2) x = ComponentData::AsFloat((*it)[0]), y = ComponentData::AsFloat((*it)[1]);
    if (!x || !y) {
        KeyError(node, key, "'" + where + "' field '" + key + "': expected [x, y]");
        return false;
    }
    out = {*x, *y};
    return true;
}

// `extra` names the structural keys allowed in this place. An unknown key is only logged, and the
// object is built without it.
void Builder::CheckKeys(const Json& node, const std::set<std::string>& extra, const std::string& where) const {
    for (auto& item : node.items())
        if (!ObjectFieldKeys().count(item.key()) && !extra.count(item.key()))
            KeyError(node, item.key(), "'" + where + "': unknown field '" + item.key() + "'");
}

// Sets just the fields that are present, so the same code serves new objects, template instances
// and overrides: what is not mentioned keeps its current value.
void Builder::ApplyFields(const Json& node, GameObject& o, const std::string& where) const {
    if (auto it = node.find("tag"); it != node.end()) {
        if (it->is_string()) o.SetTag(it->get<std::string>());
        else KeyError(node, "tag", "'" + where + "' field 'tag': expected a text");
    }
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean()) o.SetActive(it->get<bool>());
        else KeyError(node, "active", "'" + where + "' field 'active': expected true or false");
    }
    Vec2 v;
    if (ReadVec(node, "anchors", v, where)) o.SetAnchors(v, v);
    // Read after "anchors" has been applied, so a single corner can refine it: "anchors" [0, 0]
    // with "anchorMax" [1, 1] ends as minimum (0, 0) and maximum (1, 1).
    Vec2 min = o.AnchorMin(), max = o.AnchorMax();
    const bool minRead = ReadVec(node, "anchorMin", min, where);  // both read, so both report their errors
    const bool maxRead = ReadVec(node, "anchorMax", max, where);
    if (minRead || maxRead) o.SetAnchors(min, max);
    if (ReadVec(node, "pivot", v, where)) o.SetPivot(v);
    if (ReadVec(node, "pos", v, where)) o.SetAnchoredPos(v);
    if (ReadVec(node, "size", v, where)) o.SetSize(v);
    if (ReadVec(node, "scale", v, where)) o.SetLocalScale({v.x, v.y, 1});
    if (auto it = node.find("rot"); it != node.end()) {
        if (auto degrees = ComponentData::AsFloat(*it)) o.SetRotationZ(*degrees);
        else KeyError(node, "rot", "'" + where + "' field 'rot': expected a number of degrees");
    }
}

std::unique_ptr<GameObject> Builder::Instance(const Json& node, const std::string& path, int prefabDepth) {
    // The file being built is at depth 0 and each template adds 1. Templates are thus expanded
    // down to depth 8, and one used by an object at depth 8 is refused. A template that uses
    // itself ends here, or at the object budget if it branches.
    if (prefabDepth >= kMaxPrefabDepth) {
        if (!budget->reportedNesting)
            KeyError(node, "prefab", "templates nest deeper than " + std::to_string(kMaxPrefabDepth) + " (a template that uses itself?)");
        budget->reportedNesting = true;
        return nullptr;
    }
    // Comes from the cache, so a template used many times is parsed once; each use still builds
    // its own objects.
    auto inner = SceneLoaderAccess::Load(path);
    if (!inner) return nullptr;
    if (!inner->doc.is_object() || inner->doc.contains("objects")) {
        Error(node, "template '" + path + "' is not one object");
        return nullptr;
    }
    Builder nested(inner, budget);
    // The child depth starts again at 0, because that bound is for one file. The template depth
    // carries on.
    auto o = nested.Object(inner->doc, 0, prefabDepth + 1);
    if (!o) return nullptr;
    nested.SetRoots({o.get()});
    // The outer Builder takes over the configuring, so that its own overrides can still add layers
    // to these components.
    for (auto& p : nested.pending) pending.push_back(std::move(p));
    return o;
}

// Applies one entry of an "overrides" list. Without a "component" key it changes the object found
// at the path: its name, fields and further children. With one it changes nothing yet and only
// adds a layer to the pending component. Entries are applied in list order, so a path is looked up
// in the tree as the earlier entries left it.
void Builder::Override(const Json& entry, GameObject& root, size_t firstPending, const std::string& where,
                       const std::string& templatePath, int depth, int prefabDepth) {
    if (!entry.is_object()) {
        Error(entry, "'" + where + "': an override is an object {\"path\", ...}");
        return;
    }
    std::string path;
    if (auto it = entry.find("path"); it != entry.end()) {
        if (!it->is_string()) {
            KeyError(entry, "path", "'" + where + "' override: \"path\" must be a child path (\"\" for the root)");
            return;
        }
        path = it->get<std::string>();
    }
    // A missing or empty path means the template's root.
    GameObject* target = path.empty() ? &root : root.Find(path);
    if (!target) {
        KeyError(entry, "path", "'" + where + "' override: no child '" + path + "' in template '" + templatePath + "'");
        return;
    }
    const std::string targetName = path.empty() ? where : where + "/" + path;
    auto component = entry.find("component");
    if (component == entry.end()) {
        CheckKeys(entry, {"path", "name", "children"}, targetName);
        if (auto it = entry.find("name"); it != entry.end()) {
            if (it->is_string()) target->SetName(it->get<std::string>());
            else KeyError(entry, "name", "'" + targetName + "' field 'name': expected a text");
        }
        ApplyFields(entry, *target, targetName);
        if (auto it = entry.find("children"); it != entry.end()) {
            if (!it->is_array()) KeyError(entry, "children", "'" + targetName + "' field 'children': expected a list");
            else
                for (auto& c : *it)
                    if (auto child = Object(c, depth + 1, prefabDepth)) target->AppendChild(std::move(child));
        }
        return;
    }
    if (!component->is_string()) {
        KeyError(entry, "component", "'" + targetName + "' override: \"component\" must be a component type");
        return;
    }
    const std::string typeName = component->get<std::string>();
    // The search starts at the first component pending for this instance, so others built earlier
    // are not scanned. With several components of one type on the target, the first one added
    // takes the layer. Template overrides are added before those of the file that uses the
    // template, so the outermost comes last.
    for (size_t i = firstPending; i < pending.size(); ++i)
        if (pending[i].component->ObjectPtr() == target && pending[i].type == typeName) {
            pending[i].layers.push_back({&entry, scope, true});
            return;
        }
    KeyError(entry, "component", "'" + targetName + "' override: no component '" + typeName + "' there");
}

// Builds one node in a fixed order: template, name, fields, components, children, overrides.
// Overrides come last so that their paths can also reach the children and components the node
// itself adds. Null means the node is left out, and callers go on with its siblings.
std::unique_ptr<GameObject> Builder::Object(const Json& node, int depth, int prefabDepth) {
    if (!node.is_object()) {
        Error(node, "expected an object, found " + std::string(node.type_name()));
        return nullptr;
    }
    if (depth > kMaxDepth) {
        Error(node, "objects nest deeper than " + std::to_string(kMaxDepth));
        return nullptr;
    }
    if (budget->objectsLeft <= 0) {
        if (!budget->reported) Error(node, "more than " + std::to_string(kMaxObjects) + " objects with the templates expanded (a template that uses itself?); the rest is left out");
        budget->reported = true;
        return nullptr;
    }
    // A node with a template takes two from the budget, one here and one when the nested Builder
    // makes the template's root.
    --budget->objectsLeft;
    std::unique_ptr<GameObject> o;
    std::string templatePath;
    // Taken before the template is expanded, so the range from here on covers the template's
    // components too.
    const size_t firstPending = pending.size();
    if (auto it = node.find("prefab"); it != node.end()) {
        if (!it->is_string()) KeyError(node, "prefab", "field 'prefab': expected a template path");
        else o = Instance(node, templatePath = it->get<std::string>(), prefabDepth);
    }
    // The template's own name stays unless the node gives another.
    std::string name = o ? o->Name() : "GameObject";
    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string()) name = it->get<std::string>();
        else KeyError(node, "name", "field 'name': expected a text");
    }
    const bool fromTemplate = o != nullptr;
    // Also reached when the template could not be built: a plain object takes its place, so the
    // node's own fields and children are kept.
    if (!o) o = std::make_unique<GameObject>(name);
    o->SetName(name);
    const std::string where = name;
    CheckKeys(node, {"name", "components", "children", "prefab", "overrides"}, where);
    ApplyFields(node, *o, where);

    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) KeyError(node, "components", "'" + where + "' field 'components': expected a list");
        else
            for (auto& c : *it) {
                auto type = c.is_object() ? c.find("type") : c.end();
                if (!c.is_object() || type == c.end() || !type->is_string()) {
                    // Only objects have a line in the index, so for an entry of another kind the
                    // message points at the object around it.
                    Error(c.is_object() ? c : node, "'" + where + "': a component needs a \"type\"");
                    continue;
                }
                const std::string typeName = type->get<std::string>();
                auto component = ComponentRegistry::Create(typeName);
                if (!component) {
                    Error(c, "'" + where + "': unknown component type '" + typeName + "'");
                    continue;
                }
                Component* raw = o->AddComponent(std::move(component));
                // Configuring waits for ConfigureAll; here the node's fields become the first
                // layer. The flag is false for a component's own fields and true for an
                // override's.
                pending.push_back({raw, typeName, {{&c, scope, false}}});
            }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) KeyError(node, "children", "'" + where + "' field 'children': expected a list");
        else
            for (auto& c : *it)
                if (auto child = Object(c, depth + 1, prefabDepth)) o->AppendChild(std::move(child));
    }
    if (auto it = node.find("overrides"); it != node.end()) {
        // When a "prefab" is given but could not be built, neither of these messages fits and the
        // last branch is skipped: one failed template does not add an error for each override.
        if (!node.contains("prefab"))
            KeyError(node, "overrides", "'" + where + "': \"overrides\" needs a \"prefab\" to override");
        else if (!it->is_array())
            KeyError(node, "overrides", "'" + where + "' field 'overrides': expected a list");
        else if (fromTemplate)
            for (auto& entry : *it) Override(entry, *o, firstPending, where, templatePath, depth, prefabDepth);
    }
    return o;
}

}  // namespace

// Returns null, with the error logged, when the text cannot be used. `file` only labels the
// messages, so any name will do.
std::shared_ptr<SceneSource> SceneLoader::Parse(const std::string& text, const std::string& file) {
    auto src = std::make_shared<SceneSource>();
    src->file = file;
    int tooDeep = 0;
    // Has to come before the parse, since its depth check keeps the recursion of the parser and of
    // IndexObjects bounded.
    src->objectLines = ObjectLines(text, tooDeep);
    if (tooDeep) {
        Log::Error(file + ":" + std::to_string(tooDeep) + ": lists and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return nullptr;
    }
    try {
        src->doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // Turn the byte offset into a line and column.
        size_t line = 1, col = 1;
        for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            if (text[i] == '\n') ++line, col = 1;
            else ++col;
        }
        std::string what = e.what();
        // Drops the library's prefix, which would repeat the position.
        if (auto at = what.find("syntax error"); at != std::string::npos) what = what.substr(at);
        Log::Error(file + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " + what);
        return nullptr;
    } catch (const Json::exception& e) {
        // A number beyond a double's range ("number overflow parsing '1e400'"): the message quotes it.
        std::string what = e.what(), token;
        // These errors carry no byte offset, so the quoted number is searched for in the text to
        // get a line. The line is 0 when the message quotes nothing or the text does not contain
        // it.
        if (auto open = what.find('\''); open != std::string::npos)
            if (auto close = what.find('\'', open + 1); close != std::string::npos) token = what.substr(open + 1, close - open - 1);
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        Log::Error(file + ":" + std::to_string(LineOf(text, token)) + ": " + what);
        return nullptr;
    }
    size_t next = 0;
    // Done once the document is in its final place, because the index stores addresses of its
    // nodes.
    IndexObjects(src->doc, *src, next);
    size_t start = 0;
    // The test includes the end of the text, so a final newline yields one last empty line. For
    // "a", newline, "b" the starts are 0 and 2, and the next, 4, is past the size of 3.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        src->lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return src;
}

// Without `cache` the file is read again and the result is not stored. Failures are not stored
// either, so a repaired file is picked up at the next call.
std::shared_ptr<SceneSource> SceneLoader::LoadFile(const std::string& path, bool cache) {
    if (cache)
        if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    // Looked up here as well because LoadText would also accept a ".txt" file or a bare name. It
    // tries ".json" first, so it reads the file found here.
    auto file = Resources::Find(path, {".json"});
    if (!file) {
        Resources::ReportMissing(path.rfind("scene/", 0) == 0 ? "scene" : "template", path);
        return nullptr;
    }
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    auto src = Parse(*text, path + ".json");
    if (src && cache) Cache()[path] = src;
    return src;
}

std::shared_ptr<SceneSource> SceneLoaderAccess::Load(const std::string& path) { return SceneLoader::LoadFile(path, true); }

namespace {

std::vector<GameObject*> RootPointers(const SceneLoader::Roots& roots) {
    std::vector<GameObject*> out;
    for (auto& r : roots) out.push_back(r.get());
    return out;
}

// Accepts three shapes: an object without "objects" is a single template, an object with it is a
// scene, and a bare list is a scene too. Nothing is returned when "objects" is not a list; an
// empty result means the shape was right but no root was built. Each call starts with a full
// object budget.
std::optional<SceneLoader::Roots> BuildRoots(const std::shared_ptr<SceneSource>& src) {
    const Json* list = &src->doc;
    if (src->doc.is_object()) {
        auto it = src->doc.find("objects");
        if (it == src->doc.end()) {
            // One object: a template.
            Builder b(src, std::make_shared<Budget>());
            SceneLoader::Roots roots;
            if (auto o = b.Object(src->doc, 0, 0)) roots.push_back(std::move(o));
            b.SetRoots(RootPointers(roots));
            b.ConfigureAll();
            return roots;
        }
        list = &*it;
    }
    if (!list->is_array()) {
        Log::Error(src->file + ":" + std::to_string(src->Line(src->doc)) + ": \"objects\" must be a list");
        return std::nullopt;
    }
    Builder b(src, std::make_shared<Budget>());
    SceneLoader::Roots roots;
    for (auto& node : *list)
        if (auto o = b.Object(node, 0, 0)) roots.push_back(std::move(o));
    // The scope needs the roots before any component is configured, since "/..." paths are looked
    // up from them.
    b.SetRoots(RootPointers(roots));
    b.ConfigureAll();
    return roots;
}

}  // namespace

// The scene file bypasses the cache, so edits show at the next build, but the templates it uses
// still come from the cache until ClearCache.
std::optional<SceneLoader::Roots> SceneLoader::BuildScene(const std::string& name) {
    auto src = LoadFile("scene/" + name, false);
    if (!src) return std::nullopt;
    return BuildRoots(src);
}

std::unique_ptr<GameObject> SceneLoader::BuildPrefab(const std::string& path) {
    auto src = LoadFile(path, true);
    if (!src) return nullptr;
    // BuildRoots would accept a scene here and build all its roots, of which only one could be
    // returned, so the shape is checked first.
    if (!src->doc.is_object() || src->doc.contains("objects")) {
        Log::Error(src->file + ":1: a template must be one object");
        return nullptr;
    }
    auto roots = BuildRoots(src);
    if (!roots || roots->empty()) return nullptr;
    return std::move(roots->front());
}

// Takes the text itself and caches nothing for it; templates named in it are still loaded from the
// assets.
std::optional<SceneLoader::Roots> SceneLoader::BuildFromText(const std::string& text, const std::string& file) {
    auto src = Parse(text, file);
    if (!src) return std::nullopt;
    return BuildRoots(src);
}

// Templates are read from disk again at their next use; objects already built are not touched.
void SceneLoader::ClearCache() { Cache().clear(); }

}  // namespace engine
