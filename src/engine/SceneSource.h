#pragma once
// A parsed scene or template file: the document, where each of its JSON objects starts, and the
// roots built from it (for paths that start at a root).

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

struct SceneSource {
    std::string file;  // as shown in messages
    nlohmann::ordered_json doc;
    std::vector<int> objectLines;                          // line of each '{' in document order
    std::map<const nlohmann::ordered_json*, int> lineOf;   // each JSON object of doc -> its line
    std::vector<GameObject*> roots;                        // filled while building

    // Line of a JSON object, 0 when unknown.
    int Line(const nlohmann::ordered_json& node) const;
    // The line of `"key"` inside the object node, falling back to the object's own line.
    int KeyLine(const nlohmann::ordered_json& node, const std::string& key) const;
    std::vector<std::string> lines;  // the file's text, for finding keys
};

}  // namespace engine
