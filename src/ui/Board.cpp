/*
 * Flows cells onto pages and shows one page at a time. Load places the cells and asks CreateBoard
 * for a hidden page whenever one fills up; turning and searching then go through OpenPage, which
 * hides the old page and shows the new one. `boards` holds the pages in order and `page` is the
 * index of the shown one. Load only appends, so earlier pages stay in the list until
 * DestroyAllPages runs.
 */
#include "ui/Board.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/MaterialUI.h"

namespace ui {

void Board::Load(const std::vector<engine::GameObject*>& array, const std::string& prefabPath, float xOffset, float yOffset,
                 engine::GameObject* parent, int find) {
    page = 0;
    if (array.empty()) return;
    engine::GameObject* where = parent ? parent : ObjectPtr();
    engine::GameObject* current = CreateBoard(prefabPath, where);
    if (!current) return;
    const engine::Vec2 pageSize = current->Size();
    float x = xOffset, y = yOffset, rowHeight = 0;
    for (engine::GameObject* cell : array) {
        if (!cell) continue;
        const engine::Vec2 size = cell->Size();
        const float w = size.x, h = size.y;
        // The offsets count on both sides: with an offset of 10, a page 1000 wide takes a cell up
        // to 980 wide.
        if (w + 2 * xOffset > pageSize.x || h + 2 * yOffset > pageSize.y) {
            // Too big for any page: it would stay a stray root of the scene.
            engine::World::Get().Destroy(cell);
            continue;
        }
        rowHeight = std::max(rowHeight, h);
        // On a page 1000 wide with offsets of 10, cells of 300 x 360 start at x 10, 320 and 630; a
        // fourth at 940 would end at 1240, so it moves to x 10 and y goes from 10 to 380.
        if (x + w > pageSize.x) {
            x = xOffset;
            y = y + rowHeight + yOffset;
        }
        // Tested after the row break, since the break may have pushed y past the page's end.
        if (y + h > pageSize.y) {
            current = CreateBoard(prefabPath, where);
            if (!current) return;
            x = xOffset;
            y = yOffset;
            rowHeight = h;
        }
        cell->SetParent(current, true);
        cell->SetAnchors({0, 1}, {0, 1});
        cell->SetPivot({0, 1});
        // y counts downwards from the top-left anchor, while anchored positions grow upwards,
        // hence the minus.
        cell->SetAnchoredPos({x, -y});
        cell->SetLocalScale({1, 1, 1});
        x = x + w + xOffset;
    }
    if (find == -1) OpenPage(0);
    else FindPage(find);
}

engine::GameObject* Board::CreateBoard(const std::string& prefabPath, engine::GameObject* parent) {
    Object().SetActive(true);
    engine::GameObject* p = engine::World::Get().Instantiate(prefabPath, parent);
    if (!p) return nullptr;
    p->SetLocalScale({1, 1, 1});
    p->SetActive(false);
    boards.push_back(p);
    return p;
}

void Board::OpenPage(int open) {
    if (boards.empty() || open < 0 || open >= PageCount()) return;
    // DestroyAllPages leaves `page` as it was, so the old index may no longer exist and is checked
    // before use.
    if (page >= 0 && page < PageCount()) boards[page]->SetActive(false);
    page = open;
    boards[page]->SetActive(true);
}

void Board::Prev() {
    if (boards.empty()) return;
    // Wraps round: with three pages, Prev on page 0 opens page 2, and Next on page 2 opens page 0.
    OpenPage(page == 0 ? PageCount() - 1 : page - 1);
}

void Board::Next() {
    if (boards.empty()) return;
    OpenPage(page >= PageCount() - 1 ? 0 : page + 1);
}

// Opens the first page with a material cell whose type number equals `last`. Cells without meta
// are passed over, and page 0 opens when nothing matches.
void Board::FindPage(int last) {
    for (int i = 0; i < PageCount(); ++i)
        for (MaterialUI* cell : boards[i]->GetComponentsInChildren<MaterialUI>(true))
            if (cell->info.meta && static_cast<int>(cell->info.meta->type) == last) {
                OpenPage(i);
                return;
            }
    OpenPage(0);
}

void Board::Close() { DestroyAllPages(); }

void Board::DestroyAllPages() {
    for (engine::GameObject* p : boards) engine::World::Get().Destroy(p);
    boards.clear();
}

}  // namespace ui
