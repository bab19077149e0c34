/*
 * Turns the JSON fields of one component into typed values, drawn from a stack of layers in which
 * later ones win. The typed getters go through Read, which tries layers from last to first, logs a
 * value it cannot use and goes on to the layer beneath, and leaves the caller's fallback for when
 * none fits. Object paths resolve from the owner or, with a leading slash, from the roots in a
 * layer's scope. Problems are logged with their place in the source, and loading goes on.
 */
#include "engine/ComponentData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneSource.h"

namespace engine {

ComponentData::ComponentData(std::vector<Layer> l, GameObject& o, std::string t)
    : layers(std::move(l)), owner(o), type(std::move(t)) {}

namespace {

// In an override layer "path" and "component" do not count as fields, so a component field with
// either name can only be set by a layer that is not an override.
bool Names(const ComponentData::Layer& layer, const char* key) {
    if (!layer.fields) return false;
    if (layer.isOverride && (std::strcmp(key, "path") == 0 || std::strcmp(key, "component") == 0)) return false;
    return layer.fields->contains(key);
}

// Accepts six or eight hex digits after the #: "#ff8000" gives 255, 128, 0 with alpha 255. The
// output is written only on success.
bool ParseHex(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // The cast matters because isxdigit is undefined for negative char values, which non-ASCII
    // bytes can be.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    auto byte = [&](size_t at) { return static_cast<uint8_t>(std::strtoul(text.substr(at, 2).c_str(), nullptr, 16)); };
    out = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : uint8_t{255}};
    return true;
}

}  // namespace

std::optional<float> ComponentData::AsFloat(const nlohmann::ordered_json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Checked while still a double, since narrowing a value beyond float's range is undefined:
    // 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> ComponentData::AsInt(const nlohmann::ordered_json& v) {
    // Unsigned values are tested first because reading a huge one as int64_t would wrap:
    // 18446744073709551615 would turn into -1 and pass the range check below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    // A number written as 2.0 is stored as floating point, so it is refused although its value is
    // whole.
    if (!v.is_number_integer()) return std::nullopt;
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
}

// Finds the topmost layer that names the key, whether or not its value is usable.
const ComponentData::Layer* ComponentData::LayerOf(const char* key) const {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (Names(*it, key)) return &*it;
    return nullptr;
}

// Gives the topmost value unchecked, with no fall back to lower layers if its type is wrong. The
// pointer leads into the layer's own JSON, so it must not outlive that.
const nlohmann::ordered_json* ComponentData::Raw(const char* key) const {
    const Layer* layer = LayerOf(key);
    return layer ? &*layer->fields->find(key) : nullptr;
}

bool ComponentData::Has(const char* key) const { return Raw(key) != nullptr; }

void ComponentData::ErrorAt(const Layer* layer, const char* key, const std::string& message) const {
    // A key that no layer names is reported against the first layer, and without a source the
    // place stays "?:0".
    if (!layer && !layers.empty()) layer = &layers.front();
    std::string where = "?:0";
    if (layer && layer->scope && layer->scope->source) {
        const SceneSource& source = *layer->scope->source;
        where = source.file + ":" + std::to_string(layer->fields ? source.KeyLine(*layer->fields, key) : 0);
    }
    Log::Error(where + ": '" + owner.Path() + "' " + type + "." + key + ": " + message);
}

void ComponentData::Error(const char* key, const std::string& message) const { ErrorAt(LayerOf(key), key, message); }

// The parser returns a value, or nothing with the reason in its last argument. With 5 in the base
// layer and "big" in an override, Int logs the override's error and returns 5.
template <class T, class Parse>
std::optional<T> ComponentData::Read(const char* key, Parse parse) const {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (!Names(*it, key)) continue;
        std::string problem;
        if (std::optional<T> value = parse(*it->fields->find(key), *it, problem)) return value;
        ErrorAt(&*it, key, problem);
    }
    return std::nullopt;
}

float ComponentData::Float(const char* key, float fallback) const {
    return Read<float>(key, [](const nlohmann::ordered_json& v, const Layer&, std::string& problem) -> std::optional<float> {
               if (auto f = AsFloat(v)) return f;
               problem = v.is_number() ? "the number is out of range" : "expected a number";
               return std::nullopt;
           }).value_or(fallback);
}

int ComponentData::Int(const char* key, int fallback) const {
    return Read<int>(key, [](const nlohmann::ordered_json& v, const Layer&, std::string& problem) -> std::optional<int> {
               if (auto i = AsInt(v)) return i;
               // Tells the two failures apart: 3000000000 is out of range, while 2.5 is not a
               // whole number.
               problem = v.is_number_integer() ? "the number is out of range" : "expected a whole number";
               return std::nullopt;
           }).value_or(fallback);
}

bool ComponentData::Bool(const char* key, bool fallback) const {
    return Read<bool>(key, [](const nlohmann::ordered_json& v, const Layer&, std::string& problem) -> std::optional<bool> {
               if (v.is_boolean()) return v.get<bool>();
               problem = "expected true or false";
               return std::nullopt;
           }).value_or(fallback);
}

std::string ComponentData::String(const char* key, const std::string& fallback) const {
    return Read<std::string>(key, [](const nlohmann::ordered_json& v, const Layer&, std::string& problem) -> std::optional<std::string> {
               if (v.is_string()) return v.get<std::string>();
               problem = "expected a text";
               return std::nullopt;
           }).value_or(fallback);
}

std::vector<std::string> ComponentData::Strings(const char* key) const {
    using List = std::vector<std::string>;
    return Read<List>(key, [](const nlohmann::ordered_json& v, const Layer&, std::string& problem) -> std::optional<List> {
               List out;
               if (v.is_array())
                   for (auto& e : v) {
                       // Stopping early leaves the result shorter than the source, which the size
                       // check below turns into an error. An empty list passes as a valid empty
                       // result.
                       if (!e.is_string()) break;
                       out.push_back(e.get<std::string>());
                   }
               if (v.is_array() && out.size() == v.size()) return out;
               problem = "expected a list of texts";
               return std::nullopt;
           }).value_or(List{});
}

Vec2 ComponentData::Vec(const char* key, Vec2 fallback) const {
    return Read<Vec2>(key, [](const nlohmann::ordered_json& v, const Layer&, std::string& problem) -> std::optional<Vec2> {
               if (v.is_array() && v.size() == 2)
                   if (auto x = AsFloat(v[0]), y = AsFloat(v[1]); x && y) return Vec2{*x, *y};
               problem = "expected [x, y]";
               return std::nullopt;
           }).value_or(fallback);
}

Color ComponentData::Colour(const char* key, Color fallback) const {
    return Read<Color>(key, [](const nlohmann::ordered_json& v, const Layer&, std::string& problem) -> std::optional<Color> {
               Color c;
               if (v.is_string() && ParseHex(v.get<std::string>(), c)) return c;
               if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
                   // Alpha starts opaque, so a list of three numbers needs no fourth.
                   uint8_t parts[4] = {0, 0, 0, 255};
                   for (size_t i = 0; i < v.size(); ++i) {
                       const auto part = AsFloat(v[i]);
                       if (!part) {
                           problem = "expected a colour";
                           return std::nullopt;
                       }
                       // Clamped before the cast, which would be undefined outside the byte range,
                       // and the fraction is dropped: 300 gives 255, -5 gives 0 and 127.9 gives
                       // 127.
                       parts[i] = static_cast<uint8_t>(std::clamp(*part, 0.0f, 255.0f));
                   }
                   return Color{parts[0], parts[1], parts[2], parts[3]};
               }
               problem = "expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
               return std::nullopt;
           }).value_or(fallback);
}

// Resolves without logging; callers report a null result. "/Room/Door/Knob" looks for Door/Knob
// below a root named Room, and "../Lamp" looks for Lamp below the owner's parent.
GameObject* ComponentData::Resolve(const std::string& path, const Layer* layer) const {
    if (!path.empty() && path.front() == '/') {
        const std::string rest = path.substr(1);
        const size_t slash = rest.find('/');
        const std::string rootName = rest.substr(0, slash);
        if (!layer && !layers.empty()) layer = &layers.front();
        // The search goes on after a root of the right name that lacks the rest of the path, so a
        // later root with the same name can still supply it.
        if (layer && layer->scope)
            for (const auto& [name, root] : layer->scope->roots)
                if (name == rootName)
                    if (GameObject* found = slash == std::string::npos ? root : root->Find(rest.substr(slash + 1))) return found;
        return nullptr;
    }
    GameObject* at = &owner;
    std::string rest = path;
    // Each round climbs one parent and strips one "..": "../../Lamp" climbs twice and leaves Lamp.
    // Climbing past a root ends the loop with null.
    while (at && rest.rfind("..", 0) == 0) {
        at = at->Parent();
        rest = rest.size() > 2 && rest[2] == '/' ? rest.substr(3) : rest.substr(2);
    }
    if (!at) return nullptr;
    // Nothing left, or a single dot, means the object reached so far, so an empty path names the
    // owner itself.
    return rest.empty() || rest == "." ? at : at->Find(rest);
}

// Uses the scope of the layer that supplied the key, so an absolute path is looked up among the
// roots its writer could name.
GameObject* ComponentData::ResolvePath(const std::string& path, const char* key) const {
    GameObject* found = Resolve(path, LayerOf(key));
    if (!found) Error(key, "no object at '" + path + "'");
    return found;
}

GameObject* ComponentData::Object(const char* key) const {
    const auto* top = Raw(key);
    // An explicit null in the topmost layer clears the reference: no error is logged and lower
    // layers are not consulted, as they would be for a bad path.
    if (!top || top->is_null()) return nullptr;
    auto found = Read<GameObject*>(key, [this](const nlohmann::ordered_json& v, const Layer& layer, std::string& problem) -> std::optional<GameObject*> {
        if (!v.is_string()) {
            problem = "expected an object path";
            return std::nullopt;
        }
        // Each candidate resolves in the scope of its own layer, so falling back to a lower one
        // also switches the roots searched.
        if (GameObject* o = Resolve(v.get<std::string>(), &layer)) return o;
        problem = "no object at '" + v.get<std::string>() + "'";
        return std::nullopt;
    });
    return found.value_or(nullptr);
}

std::vector<GameObject*> ComponentData::Objects(const char* key) const {
    using List = std::vector<GameObject*>;
    // A value of the wrong shape rejects the whole list and lets a lower layer answer. A path that
    // finds nothing is only logged and left out, so the result can be shorter than the list and
    // later positions shift.
    return Read<List>(key, [this, key](const nlohmann::ordered_json& v, const Layer& layer, std::string& problem) -> std::optional<List> {
               List out;
               if (!v.is_array()) {
                   problem = "expected a list of object paths";
                   return std::nullopt;
               }
               for (auto& e : v) {
                   if (!e.is_string()) {
                       problem = "expected a list of object paths";
                       return std::nullopt;
                   }
                   if (GameObject* o = Resolve(e.get<std::string>(), &layer)) out.push_back(o);
                   else ErrorAt(&layer, key, "no object at '" + e.get<std::string>() + "'");
               }
               return out;
           }).value_or(List{});
}

}  // namespace engine
