#include "engine/ComponentData.h"

#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneSource.h"

namespace engine {

ComponentData::ComponentData(const nlohmann::ordered_json& f, const SceneSource& s, GameObject& o, std::string t)
    : fields(f), source(s), owner(o), type(std::move(t)) {}

const nlohmann::ordered_json* ComponentData::Raw(const char* key) const {
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
}

bool ComponentData::Has(const char* key) const { return Raw(key) != nullptr; }

void ComponentData::Error(const char* key, const std::string& message) const {
    Log::Error(source.file + ":" + std::to_string(source.KeyLine(fields, key)) + ": '" + owner.Path() + "' " + type + "." +
               key + ": " + message);
}

float ComponentData::Float(const char* key, float fallback) const {
    const auto* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_number()) {
        Error(key, "expected a number");
        return fallback;
    }
    return v->get<float>();
}

int ComponentData::Int(const char* key, int fallback) const {
    const auto* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_number_integer()) {
        Error(key, "expected a whole number");
        return fallback;
    }
    return v->get<int>();
}

bool ComponentData::Bool(const char* key, bool fallback) const {
    const auto* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Error(key, "expected true or false");
        return fallback;
    }
    return v->get<bool>();
}

std::string ComponentData::String(const char* key, const std::string& fallback) const {
    const auto* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        Error(key, "expected a text");
        return fallback;
    }
    return v->get<std::string>();
}

std::vector<std::string> ComponentData::Strings(const char* key) const {
    std::vector<std::string> out;
    const auto* v = Raw(key);
    if (!v) return out;
    if (!v->is_array()) {
        Error(key, "expected a list of texts");
        return out;
    }
    for (auto& e : *v) {
        if (!e.is_string()) {
            Error(key, "expected a list of texts");
            return {};
        }
        out.push_back(e.get<std::string>());
    }
    return out;
}

Vec2 ComponentData::Vec(const char* key, Vec2 fallback) const {
    const auto* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        Error(key, "expected [x, y]");
        return fallback;
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

namespace {

bool ParseHex(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    auto byte = [&](size_t at) { return static_cast<uint8_t>(std::strtoul(text.substr(at, 2).c_str(), nullptr, 16)); };
    out = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : uint8_t{255}};
    return true;
}

}  // namespace

Color ComponentData::Colour(const char* key, Color fallback) const {
    const auto* v = Raw(key);
    if (!v) return fallback;
    Color c;
    if (v->is_string() && ParseHex(v->get<std::string>(), c)) return c;
    if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        uint8_t parts[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_number()) {
                Error(key, "expected a colour");
                return fallback;
            }
            parts[i] = static_cast<uint8_t>(std::clamp((*v)[i].get<int>(), 0, 255));
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    Error(key, "expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    return fallback;
}

GameObject* ComponentData::ResolvePath(const std::string& path, const char* key) const {
    GameObject* found = nullptr;
    if (!path.empty() && path.front() == '/') {
        const std::string rest = path.substr(1);
        const size_t slash = rest.find('/');
        const std::string rootName = rest.substr(0, slash);
        for (GameObject* r : source.roots)
            if (r->Name() == rootName) {
                found = slash == std::string::npos ? r : r->Find(rest.substr(slash + 1));
                if (found) break;
            }
    } else {
        GameObject* at = &owner;
        std::string rest = path;
        while (at && rest.rfind("..", 0) == 0) {
            at = at->Parent();
            rest = rest.size() > 2 && rest[2] == '/' ? rest.substr(3) : rest.substr(2);
        }
        if (at) found = rest.empty() || rest == "." ? at : at->Find(rest);
    }
    if (!found) Error(key, "no object at '" + path + "'");
    return found;
}

GameObject* ComponentData::Object(const char* key) const {
    const auto* v = Raw(key);
    if (!v || v->is_null()) return nullptr;
    if (!v->is_string()) {
        Error(key, "expected an object path");
        return nullptr;
    }
    return ResolvePath(v->get<std::string>(), key);
}

std::vector<GameObject*> ComponentData::Objects(const char* key) const {
    std::vector<GameObject*> out;
    for (const std::string& path : Strings(key))
        if (GameObject* o = ResolvePath(path, key)) out.push_back(o);
    return out;
}

}  // namespace engine
