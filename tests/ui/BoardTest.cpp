/*
 * Checks how a board spreads cells over pages and which page it then shows. The fixture writes a
 * page template into its own resource folder, points the resource root at it and builds a world
 * with one board. The tests create cells in that world, hand them to the board through Load, and
 * read the result back from the cells' parents and positions and the pages' active flags. A world
 * step finishes off what was closed or left out, so pointers to such objects are good only until
 * that step.
 */
#include "ui/Board.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "content/EnumNames.h"
#include "content/MaterialMng.h"
#include "core/GameTest.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "ui/MaterialUI.h"

namespace ui::test {
namespace {

using engine::GameObject;
using engine::Vec2;

// A board on page templates of known sizes, written into the test's own resource folder.
class BoardTest : public game::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        InitCatalogues();
        previousRoot = engine::Resources::Root();
        const std::filesystem::path root = folder / "assets";
        std::filesystem::create_directories(root / "prefab/boardtest");
        // This size sets the limits the tests rely on: with offsets of 20 and 125 a cell may be at
        // most 1000 - 2 * 20 = 960 wide and 700 - 2 * 125 = 450 high.
        std::ofstream(root / "prefab/boardtest/Page.json") << R"({"name": "Page", "anchors": [0, 1], "pivot": [0, 1], "size": [1000, 700]})";
        engine::Resources::SetRoot(root);
        // A template cached under another root has to go before the board loads its page; TearDown
        // clears again so that this page does not reach later tests.
        engine::SceneLoader::ClearCache();
        world = std::make_unique<engine::World>();
        board = world->CreateObject("Board")->AddComponent<Board>();
    }

    void TearDown() override {
        world.reset();
        engine::SceneLoader::ClearCache();
        engine::Resources::SetRoot(previousRoot);
        GameTest::TearDown();
    }

    std::vector<GameObject*> Cells(const std::vector<Vec2>& sizes) {
        std::vector<GameObject*> cells;
        for (Vec2 size : sizes) {
            GameObject* o = world->CreateObject("Cell" + std::to_string(cells.size()));
            o->SetSize(size);
            cells.push_back(o);
        }
        return cells;
    }
    std::vector<GameObject*> Cells(int count, Vec2 size = {200, 200}) { return Cells(std::vector<Vec2>(static_cast<size_t>(count), size)); }

    // Material cells for the first `count` material types, in enumeration order.
    std::vector<GameObject*> MaterialCells(int count, Vec2 size = {200, 200}) {
        std::vector<GameObject*> cells;
        // The cast relies on the material types counting up from 0 without gaps. It lets the tests
        // use one number both as a cell's index and as the entry to find.
        for (int i = 0; i < count; ++i) {
            const auto type = static_cast<game::MaterialType>(i);
            GameObject* o = world->CreateObject(std::string(game::Name(type)));
            o->SetSize(size);
            o->AddComponent<MaterialUI>()->info = {game::Singleton<game::MaterialMng>::Instance().Get(type), 1};
            cells.push_back(o);
        }
        return cells;
    }

    // 1000 x 700 pages; with these offsets, cells of 200 x 200 go four to a row and two rows to a page.
    void Load(const std::vector<GameObject*>& cells, int find = -1) { board->Load(cells, "prefab/boardtest/Page", 20, 125, nullptr, find); }

    int PageOf(const GameObject* cell) const {
        for (int i = 0; i < board->PageCount(); ++i)
            if (cell->Parent() == board->boards[static_cast<size_t>(i)]) return i;
        return -1;
    }

    // The pages that are showing.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < board->PageCount(); ++i)
            if (board->boards[static_cast<size_t>(i)]->ActiveSelf()) shown.push_back(i);
        return shown;
    }

    std::filesystem::path previousRoot;
    std::unique_ptr<engine::World> world;
    Board* board = nullptr;
};

// Where one cell is expected: cell is its index in the row's sizes, and y falls further below zero
// down the page. For page -1 the position is not looked at.
struct Spot {
    int cell, page;
    float x, y;
};

struct LayoutRow {
    const char* name;
    float xOffset, yOffset;
    std::vector<Vec2> sizes;
    int pages;
    std::vector<Spot> spots;  // page -1: left out
};

std::vector<Vec2> Repeat(int n, Vec2 size) { return std::vector<Vec2>(static_cast<size_t>(n), size); }

std::vector<Vec2> Join(std::vector<Vec2> a, const std::vector<Vec2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The expected numbers follow from the offsets, which serve both as margins and as gaps. Across,
// cells of 200 start at 20, 240, 460 and 680; a fifth would start at 900 and end at 1100, past the
// page's 1000, so it opens a row. Down, rows start at 125 and 125 + 200 + 125 = 450; a third would
// start at 775, below the page's 700, so it opens a page.
TEST_F(BoardTest, CellsFlowRowByRowOntoAsManyPagesAsTheyNeed) {
    const Vec2 square{200, 200};
    const LayoutRow rows[] = {
        {"four 200-wide cells to a row; the fifth starts the next row", 20, 125, Repeat(5, square), 1,
         {{0, 0, 20, -125}, {1, 0, 240, -125}, {2, 0, 460, -125}, {3, 0, 680, -125}, {4, 0, 20, -450}}},
        {"the second row ends at 650 and fits; the third starts a new page", 20, 125, Repeat(9, square), 2,
         {{7, 0, 680, -450}, {8, 1, 20, -125}}},
        {"two full pages", 20, 125, Repeat(16, square), 2, {{15, 1, 680, -450}}},
        {"one more cell opens a third page", 20, 125, Repeat(17, square), 3, {{16, 2, 20, -125}}},
        {"a single cell", 20, 125, Repeat(1, square), 1, {{0, 0, 20, -125}}},
        {"no cells make no page", 20, 125, {}, 0, {}},
        {"rows move down by the tallest cell so far on the page, which a new page forgets", 20, 0,
         Join(Join({{200, 300}}, Repeat(12, {200, 100})), {{200, 100}}), 2,
         {{0, 0, 20, 0}, {4, 0, 20, -300}, {8, 0, 20, -600}, {11, 0, 680, -600}, {12, 1, 20, 0}, {13, 1, 240, 0}}},
        {"a cell wider than an empty page is left out and takes no room", 20, 125, {square, {961, 200}, square}, 1,
         {{0, 0, 20, -125}, {1, -1, 0, 0}, {2, 0, 240, -125}}},
        {"a cell that just fits the width goes on a row of its own", 20, 125, {square, {960, 200}}, 1,
         {{0, 0, 20, -125}, {1, 0, 20, -450}}},
        {"a cell taller than an empty page is left out", 20, 125, {{200, 451}, {200, 450}}, 1, {{0, -1, 0, 0}, {1, 0, 20, -125}}},
        {"a cell left out makes its row no taller", 20, 125, Join({{200, 451}}, Repeat(5, square)), 1,
         {{0, -1, 0, 0}, {4, 0, 680, -125}, {5, 0, 20, -450}}},
    };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        board->Close();
        const std::vector<GameObject*> cells = Cells(row.sizes);
        board->Load(cells, "prefab/boardtest/Page", row.xOffset, row.yOffset);
        EXPECT_EQ(board->PageCount(), row.pages);
        EXPECT_EQ(board->page, 0);
        if (row.pages > 0) {
            EXPECT_EQ(Shown(), std::vector<int>{0});
        }
        // These checks have to come before the step at the end of the loop: a cell left out is
        // already marked for destruction, and its pointer must not be read once the frame is over.
        for (const Spot& s : row.spots) {
            const GameObject* cell = cells[static_cast<size_t>(s.cell)];
            EXPECT_EQ(PageOf(cell), s.page) << "cell " << s.cell;
            if (s.page < 0) {
                // A cell left out is destroyed with the frame, not left behind as a stray root.
                EXPECT_EQ(cell->Parent(), nullptr) << "cell " << s.cell;
                EXPECT_TRUE(cell->IsDestroying()) << "cell " << s.cell << " would stay a stray root of the scene";
                continue;
            }
            EXPECT_FLOAT_EQ(cell->AnchoredPos().x, s.x) << "cell " << s.cell;
            EXPECT_FLOAT_EQ(cell->AnchoredPos().y, s.y) << "cell " << s.cell;
            EXPECT_FLOAT_EQ(cell->Size().x, row.sizes[static_cast<size_t>(s.cell)].x) << "cell " << s.cell;
        }
        // Every placed cell lies inside its page.
        for (const GameObject* cell : cells)
            if (PageOf(cell) >= 0) {
                EXPECT_LE(cell->AnchoredPos().x + cell->Size().x, 1000.0f);
                EXPECT_GE(-cell->AnchoredPos().y + cell->Size().y, 0.0f);
                EXPECT_LE(-cell->AnchoredPos().y + cell->Size().y, 700.0f);
            }
        world->Step(0.1);
    }
}

// Each step starts from the page the one before left open, so the order of the table matters.
// Seventeen cells make pages 0 to 2: Prev from 0 wraps to 2, Next from 2 wraps to 0, and opening 3
// or -1 changes nothing.
TEST_F(BoardTest, PrevAndNextWrapAroundAndOnePageShowsAtATime) {
    Load(Cells(17));
    ASSERT_EQ(board->PageCount(), 3);
    ASSERT_EQ(Shown(), std::vector<int>{0});
    struct Step {
        enum { Prev, Next, Open } op;
        int arg, page;
    } steps[] = {
        {Step::Prev, 0, 2},  {Step::Prev, 0, 1},  {Step::Next, 0, 2}, {Step::Next, 0, 0}, {Step::Next, 0, 1},
        {Step::Open, 3, 1},  {Step::Open, -1, 1}, {Step::Open, 2, 2}, {Step::Next, 0, 0}, {Step::Open, 0, 0},
    };
    for (const Step& s : steps) {
        switch (s.op) {
            case Step::Prev: board->Prev(); break;
            case Step::Next: board->Next(); break;
            case Step::Open: board->OpenPage(s.arg); break;
        }
        EXPECT_EQ(board->page, s.page);
        EXPECT_EQ(Shown(), std::vector<int>{s.page});
    }

    // With a single page both directions wrap to the page already open. It has to stay visible,
    // which would fail if the old page were hidden after the new one is shown.
    board->Close();
    Load(Cells(3));
    ASSERT_EQ(board->PageCount(), 1);
    board->Next();
    EXPECT_EQ(Shown(), std::vector<int>{0});
    board->Prev();
    EXPECT_EQ(Shown(), std::vector<int>{0});
    EXPECT_EQ(board->page, 0);
}

// Wrapping by the page count would divide by zero here, so each call has to cope with an empty
// board; page stays 0 although there is no page 0.
TEST_F(BoardTest, FlippingABoardWithoutPagesDoesNothing) {
    Load({});
    board->Next();
    board->Prev();
    board->OpenPage(0);
    board->FindPage(0);
    EXPECT_EQ(board->PageCount(), 0);
    EXPECT_EQ(board->page, 0);
}

TEST_F(BoardTest, LoadOpensThePageOfTheEntryAskedFor) {
    const int onBoard = 17;  // 8 a page: material i is on page i / 8; the last material types are on no page
    ASSERT_GT(game::EnumCount<game::MaterialType>(), onBoard);
    const struct {
        int find, page;
    } rows[] = {{-1, 0}, {0, 0}, {7, 0}, {8, 1}, {9, 1}, {15, 1}, {16, 2}, {onBoard, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.find);
        board->Close();
        world->Step(0.1);
        Load(MaterialCells(onBoard), row.find);
        ASSERT_EQ(board->PageCount(), 3);
        EXPECT_EQ(board->page, row.page);
        EXPECT_EQ(Shown(), std::vector<int>{row.page});
    }
    // Asking again on a loaded board.
    board->FindPage(12);
    EXPECT_EQ(Shown(), std::vector<int>{1});
    board->FindPage(onBoard + 1);
    EXPECT_EQ(Shown(), std::vector<int>{0});

    // A material whose cell was left out is on no page.
    board->Close();
    // Cell 9 is wider than the 960 that fit, so the other nine put eight on page 0 and one on page
    // 1. Dividing 9 by 8 would give page 1; the expected page 0 shows that the search goes by the
    // cells actually placed.
    std::vector<GameObject*> cells = MaterialCells(10);
    cells[9]->SetSize({1200, 200});
    Load(cells, 9);
    EXPECT_EQ(board->PageCount(), 2);
    EXPECT_EQ(PageOf(cells[9]), -1);
    EXPECT_EQ(Shown(), std::vector<int>{0});
}

TEST_F(BoardTest, RebuildingReplacesThePagesAndOpensTheChangedEntry) {
    Load(MaterialCells(17));
    board->Next();
    board->Next();
    ASSERT_EQ(board->page, 2);
    // Ids are kept instead of pointers because they can still be asked after the objects are gone,
    // when Get returns null.
    std::vector<engine::ObjectId> oldPages;
    for (GameObject* p : board->boards) oldPages.push_back(p->Id());
    const engine::ObjectId oldCell = board->boards[0]->Child(0)->Id();

    // A screen closes its board before it rebuilds it: the old pages go with their cells.
    board->Close();
    EXPECT_EQ(board->PageCount(), 0);
    // Material 10 is on page 10 / 8 = 1. The board was last on page 2, which twelve cells no
    // longer reach, so the old page number must not carry over.
    Load(MaterialCells(12), 10);
    world->Step(0.1);
    for (engine::ObjectId id : oldPages) EXPECT_EQ(id.Get(), nullptr);
    EXPECT_EQ(oldCell.Get(), nullptr);
    EXPECT_EQ(board->PageCount(), 2);
    EXPECT_EQ(board->page, 1);
    EXPECT_EQ(Shown(), std::vector<int>{1});
    int placed = 0;
    // The template has no children of its own, so a page's children are its cells: 8 + 4 = 12,
    // with none lost or left from the first load.
    for (GameObject* p : board->boards) placed += p->ChildCount();
    EXPECT_EQ(placed, 12);

    // Without an entry to find, the rebuilt board starts on its first page.
    board->Close();
    Load(MaterialCells(12));
    EXPECT_EQ(board->page, 0);
    EXPECT_EQ(Shown(), std::vector<int>{0});
}

}  // namespace
}  // namespace ui::test
