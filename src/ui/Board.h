#pragma once
// A paged list screen: cells flowed row by row onto pages made from a page template, one page shown at a time.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace ui {

class Board : public engine::ComponentOf<Board> {
public:
    std::vector<engine::GameObject*> boards;
    int page = 0;

    // Lays the cells out on new pages created under `parent` (this board's object when null) and opens
    // page 0, or the page holding a material cell of type `find` when it is not -1. A cell too big for an
    // empty page is destroyed.
    void Load(const std::vector<engine::GameObject*>& array, const std::string& prefabPath, float xOffset = 1.0f,
              float yOffset = 1.0f, engine::GameObject* parent = nullptr, int find = -1);
    // Shows this board, adds one hidden page from the template and returns it.
    engine::GameObject* CreateBoard(const std::string& prefabPath, engine::GameObject* parent);
    void OpenPage(int open);
    virtual void Prev();
    virtual void Next();
    void FindPage(int last);
    void Init() { page = 0; }
    // Destroys every page with its cells.
    virtual void Close();
    void DestroyAllPages();
    int PageCount() const { return static_cast<int>(boards.size()); }
};

}  // namespace ui
