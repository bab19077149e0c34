#pragma once
// A named set of sprites in one folder: Get("Lion") gives the sprite path "<folder>/Lion".

#include <string>

namespace engine {

class Atlas {
public:
    Atlas() = default;
    explicit Atlas(std::string folderPath) : folder(std::move(folderPath)) {}
    std::string Get(const std::string& name) const { return folder.empty() ? name : folder + "/" + name; }
    const std::string& Folder() const { return folder; }
    bool Empty() const { return folder.empty(); }

private:
    std::string folder;
};

}  // namespace engine
