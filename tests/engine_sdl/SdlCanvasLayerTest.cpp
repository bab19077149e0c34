// The software canvas keeps the unchanged bottom of a frame (a room's floor and furniture) in a layer
// and copies it back. It must never show a stale frame: whatever changes in the kept part (an object
// shown, hidden, moved, put in front, its picture, colour or text changed) shows in the very next
// frame, pixel for pixel as a canvas that keeps nothing draws it.

#include "engine/sdl/SdlCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ScrollArea.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/sdl/SdlHeadlessBackend.h"

namespace engine {
namespace {

constexpr Vec2 kScreen{400, 300};

GameObject* Place(World& w, GameObject* parent, const std::string& name, Rect r) {
    GameObject* o = w.CreateObject(name, parent);
    o->SetAnchors({0, 0}, {0, 0});
    o->SetPivot({0, 0});
    o->SetAnchoredPos({r.x, r.y});
    o->SetSize({r.w, r.h});
    return o;
}

Image* Picture(World& w, GameObject* parent, const std::string& name, Rect r, const std::string& sprite, Color c = Color::White()) {
    Image* image = Place(w, parent, name, r)->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(c);
    return image;
}

// A room: an opaque floor over the whole screen, furniture, a label and a clipped shelf; a friend
// walking over it and a counter on top.
class SdlCanvasLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::UseTestData();
        room = w.CreateObject("Room");
        room->SetAnchors({0, 0}, {1, 1});
        room->SetSize({0, 0});
        room->AddComponent<Image>()->SetSprite("img/Square");
        table = Picture(w, room, "Table", {40, 40, 80, 60}, "img/Dot");
        chair = Picture(w, room, "Chair", {150, 60, 40, 40}, "", {120, 40, 20, 255});
        lamp = Picture(w, room, "Lamp", {220, 180, 50, 50}, "img/Halves");
        lamp->Object().SetActive(false);
        label = Place(w, room, "Label", {20, 230, 200, 50})->AddComponent<Text>();
        label->SetText("HH");
        GameObject* shelf = Place(w, room, "Shelf", {300, 40, 60, 60});
        shelf->AddComponent<ScrollArea>();
        Picture(w, shelf, "Jar", {280, 20, 100, 100}, "img/Dot");  // cut by the shelf
        walker = &Picture(w, nullptr, "Walker", {10, 120, 30, 30}, "img/Dot")->Object();
        GameObject* hud = w.CreateObject("Hud");
        hud->SetAnchors({0, 0}, {1, 1});
        hud->SetSize({0, 0});
        Place(w, hud, "Counter", {300, 250, 90, 40})->AddComponent<Text>()->SetText("200");
    }

    // Draws the next frame, the walker a step on, and checks it against a canvas that keeps nothing.
    void Frame(const std::string& what, bool walk = true) {
        if (walk) walker->SetAnchoredPos(walker->AnchoredPos() + Vec2{3, 0});
        w.Render(backend.GetCanvas());
        sdl::SdlHeadlessBackend fresh(kScreen);
        w.Render(fresh.GetCanvas());
        const sdltest::FrameDiff diff = sdltest::Compare(sdltest::Pixels(backend, kScreen), sdltest::Pixels(fresh, kScreen), 400);
        EXPECT_EQ(diff.count, 0) << what << ": first at " << diff.firstX << "," << diff.firstY;
    }

    // Walks until what stands still has been kept, the whole room again.
    void Settle() {
        for (int i = 0; i < 40 && backend.GetSdlCanvas().LayerCommands() != WalkerAt(); ++i) {
            walker->SetAnchoredPos(walker->AnchoredPos() + Vec2{1, 0});
            w.Render(backend.GetCanvas());
        }
        ASSERT_EQ(backend.GetSdlCanvas().LayerCommands(), WalkerAt());
    }

    // Where the walker's picture comes in the frame: the room's commands are all before it.
    size_t WalkerAt() {
        DrawList list(kScreen);
        w.Render(list);
        for (size_t i = 0; i < list.Commands().size(); ++i)
            if (list.Commands()[i].image.rect.w == 30) return i;
        return 0;
    }

    LogCapture quiet;
    World w{kScreen};
    sdl::SdlHeadlessBackend backend{kScreen};
    GameObject* room = nullptr;
    GameObject* walker = nullptr;
    Image* table = nullptr;
    Image* chair = nullptr;
    Image* lamp = nullptr;
    Text* label = nullptr;
};

TEST_F(SdlCanvasLayerTest, AChangeInTheKeptRoomShowsInTheNextFrame) {
    const sdl::SdlCanvas& canvas = backend.GetSdlCanvas();
    Frame("the first frame");
    Frame("the second frame, where the room is kept");
    ASSERT_EQ(canvas.LayerCommands(), WalkerAt()) << "the room, and nothing that moves, is kept";
    ASSERT_GT(canvas.LayerCommands(), 5u);
    int builds = canvas.LayerBuilds();
    Frame("a frame drawn over the kept room");
    EXPECT_EQ(canvas.LayerBuilds(), builds) << "an unchanged room is copied, not drawn";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a lamp shown", [&] { lamp->Object().SetActive(true); }},
        {"a table hidden", [&] { table->Object().SetActive(false); }},
        {"a chair moved", [&] { chair->Object().SetAnchoredPos({160, 70}); }},
        {"a chair recoloured", [&] { chair->SetColor({20, 40, 120, 255}); }},
        {"a picture changed", [&] { lamp->SetSprite("img/Green"); }},
        {"a picture faded", [&] { lamp->SetColor({255, 255, 255, 100}); }},
        {"a label changed", [&] { label->SetText("HI"); }},
        {"a chair put in front", [&] { chair->Object().SetSiblingIndex(room->ChildCount() - 1); }},
        {"the floor changed", [&] { room->GetComponent<Image>()->SetSprite("img/White"); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        Settle();  // the whole room kept
        c.make();
        Frame(c.what);
        EXPECT_LT(canvas.LayerCommands(), WalkerAt()) << "only what is below the change is kept";
        Frame(std::string(c.what) + ", a frame later");
    }
}

TEST_F(SdlCanvasLayerTest, WhatStaysStillJoinsTheLayerAndShowsWhenItMovesAgain) {
    const sdl::SdlCanvas& canvas = backend.GetSdlCanvas();
    Frame("first");
    Frame("second");
    const size_t room = canvas.LayerCommands();
    ASSERT_GT(room, 0u);
    for (int i = 0; i < 40; ++i) Frame("the walker standing still", false);
    EXPECT_GT(canvas.LayerCommands(), room) << "what stood still for a while is kept too";
    Frame("the walker moving again");
    Frame("the walker moving on");
    EXPECT_EQ(canvas.LayerCommands(), room);
}

TEST_F(SdlCanvasLayerTest, NothingIsKeptUnderAFloorThatLetsThePreviousFrameShow) {
    const sdl::SdlCanvas& canvas = backend.GetSdlCanvas();
    room->GetComponent<Image>()->SetSprite("img/Dot");  // see-through: what is under it is last frame's
    for (int i = 0; i < 3; ++i) {
        w.Render(backend.GetCanvas());
        EXPECT_EQ(canvas.LayerCommands(), 0u);
    }
    room->GetComponent<Image>()->SetSprite("");  // a solid box hides all
    for (int i = 0; i < 3; ++i) Frame("a solid floor");
    EXPECT_GT(canvas.LayerCommands(), 0u);
}

}  // namespace
}  // namespace engine
