#include "engine/SceneSource.h"

namespace engine {

int SceneSource::Line(const nlohmann::ordered_json& node) const {
    auto it = lineOf.find(&node);
    return it == lineOf.end() ? 0 : it->second;
}

int SceneSource::KeyLine(const nlohmann::ordered_json& node, const std::string& key) const {
    const int start = Line(node);
    if (start <= 0) return start;
    const std::string quoted = "\"" + key + "\"";
    // The key is on the object's line or a later one; the first hit is the best guess without a
    // position-keeping parser.
    for (size_t i = static_cast<size_t>(start - 1); i < lines.size(); ++i)
        if (lines[i].find(quoted) != std::string::npos) return static_cast<int>(i + 1);
    return start;
}

}  // namespace engine
