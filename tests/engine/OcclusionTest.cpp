// Drawing leaves out what a full-screen opaque picture hides, wherever that picture sits in the tree:
// everything drawn before it, and nothing drawn after it.

#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ScrollArea.h"

namespace engine {
namespace {

// Records every box drawn, by the red value that names it.
class RecordingCanvas : public Canvas {
public:
    Vec2 Size() const override { return {100, 200}; }
    void Clear(Color) override {}
    void DrawImage(const ImageDraw& image) override { drawn.push_back(image.color.r); }
    void DrawText(const std::string&, const TextStyle&, const Rect&, float) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    std::vector<int> drawn;
};

// A plain box named by its red value; `full` covers the 100 x 200 screen.
GameObject* Box(World& w, GameObject* parent, uint8_t id, bool full, uint8_t alpha = 255) {
    GameObject* o = w.CreateObject("Box" + std::to_string(id), parent);
    o->SetAnchors({0, 0}, {0, 0});
    o->SetPivot({0, 0});
    o->SetSize(full ? Vec2{100, 200} : Vec2{10, 10});
    o->AddComponent<Image>()->SetColor({id, 0, 0, alpha});
    return o;
}

TEST(Occlusion, ACoverHidesWhatIsDrawnBeforeItAtAnyDepth) {
    struct Row {
        const char* name;
        bool clipped;      // the cover's parent clips its children
        uint8_t alpha;     // the cover's opacity
        std::vector<int> drawn;
    };
    const Row rows[] = {
        // Scene: 1 (small), holder 2 (full) with floor 3 (full, the cover) and 4 (small); then 5; the HUD 6.
        {"a nested floor hides the earlier boxes and its holder", false, 255, {3, 4, 5, 6}},
        {"a see-through floor leaves its holder as the cover", false, 200, {2, 3, 4, 5, 6}},
        {"a floor cut by a clipping parent covers only the parent; the holder still hides what is before",
         true, 255, {2, 3, 4, 5, 6}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World w({100, 200});
        GameObject* scene = w.CreateObject("Scene");
        scene->SetAnchors({0, 0}, {1, 1});  // the whole screen
        scene->SetSize({0, 0});
        Box(w, scene, 1, false);
        GameObject* holder = Box(w, scene, 2, true);
        if (row.clipped) holder->AddComponent<ScrollArea>();
        Box(w, holder, 3, true, row.alpha);
        Box(w, holder, 4, false);
        Box(w, scene, 5, false);
        GameObject* hud = w.CreateObject("Hud");
        Box(w, hud, 6, false);
        RecordingCanvas canvas;
        w.Render(canvas);
        EXPECT_EQ(canvas.drawn, row.drawn);
    }
}

}  // namespace
}  // namespace engine
