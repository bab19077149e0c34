#pragma once
// A parsed scene or template file: the document, where each of its JSON objects starts, and the
// text for finding keys; and the scope of one build of it, for paths that start at a root.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

struct SceneSource {
    std::string file;  // as shown in messages
    nlohmann::ordered_json doc;
    std::vector<int> objectLines;                          // line of each '{' in document order
    std::map<const nlohmann::ordered_json*, int> lineOf;   // each JSON object of doc -> its line
    std::vector<std::string> lines;                        // the file's text, for finding keys

    // Line of a JSON object, 0 when unknown.
    int Line(const nlohmann::ordered_json& node) const;
    // The line of `"key"` inside the object node, falling back to the object's own line.
    int KeyLine(const nlohmann::ordered_json& node, const std::string& key) const;
};

// One build of a file: a scene, or one instance of a template. "/Name/..." paths written in the
// file start at its roots, known by the names the file gives them (an instance renamed where it
// is used still answers to its template's name).
struct SceneScope {
    std::shared_ptr<const SceneSource> source;
    std::vector<std::pair<std::string, GameObject*>> roots;  // filled once the file's objects are built
};

}  // namespace engine
