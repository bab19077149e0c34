// A frame written down compares command by command on everything that reaches the screen, so a canvas
// that keeps an unchanged bottom of the frame sees every change; the kept part ends where no clip is open.

#include "engine/DrawList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

DrawList Room() {
    DrawList list({100, 200});
    list.DrawImage({"img/floor", {0, 0, 100, 200}});
    list.DrawImage({"img/table", {10, 20, 30, 40}, {200, 100, 50, 255}, 15});
    TextStyle style;
    style.size = 30;
    list.DrawText("Menu", style, {5, 5, 90, 20}, 0);
    list.PushClip({0, 100, 50, 50});
    list.DrawImage({"", {0, 100, 80, 80}, {10, 10, 10, 255}});
    list.PopClip();
    list.DrawImage({"img/walker", {40, 60, 20, 20}});
    return list;
}

TEST(DrawList, EveryChangeToADrawnThingEndsTheSharedPrefix) {
    using Cmd = DrawList::Command;
    struct Row {
        const char* what;
        size_t at;  // the command changed
        std::function<void(Cmd&)> change;
    };
    const Row rows[] = {
        {"picture", 1, [](Cmd& c) { c.image.sprite = "img/table2"; }},
        {"place", 1, [](Cmd& c) { c.image.rect.x += 1; }},
        {"size", 1, [](Cmd& c) { c.image.rect.h -= 0.5f; }},
        {"colour", 1, [](Cmd& c) { c.image.color.g = 101; }},
        {"fade", 1, [](Cmd& c) { c.image.color.a = 254; }},
        {"turn", 1, [](Cmd& c) { c.image.rotationDeg = 16; }},
        {"text", 2, [](Cmd& c) { c.text = "Menu!"; }},
        {"text place", 2, [](Cmd& c) { c.image.rect.y = 6; }},
        {"text turn", 2, [](Cmd& c) { c.image.rotationDeg = 90; }},
        {"font", 2, [](Cmd& c) { c.style.font = "font/Other"; }},
        {"font size", 2, [](Cmd& c) { c.style.size = 31; }},
        {"text colour", 2, [](Cmd& c) { c.style.color.r = 1; }},
        {"alignment", 2, [](Cmd& c) { c.style.align = TextAlign::UpperLeft; }},
        {"wrapping", 2, [](Cmd& c) { c.style.wrap = false; }},
        {"clip", 3, [](Cmd& c) { c.image.rect.w = 51; }},
        {"a picture where a text was", 2, [](Cmd& c) { c.kind = Cmd::Kind::Image; }},
    };
    const DrawList room = Room();
    EXPECT_EQ(room.SamePrefix(Room().Commands()), room.Commands().size());
    for (const Row& r : rows) {
        std::vector<Cmd> changed = room.Commands();
        r.change(changed[r.at]);
        EXPECT_EQ(room.SamePrefix(changed), r.at) << r.what;
    }
    std::vector<Cmd> shorter = room.Commands();
    shorter.pop_back();
    EXPECT_EQ(room.SamePrefix(shorter), shorter.size()) << "a frame that ends early shares what it has";
}

TEST(DrawList, APrefixIsCutWhereNoClipIsOpen) {
    const DrawList room = Room();  // floor, table, text, push, box, pop, walker
    struct Row {
        size_t limit, closed;
    };
    for (const Row r : {Row{0, 0}, Row{2, 2}, Row{3, 3}, Row{4, 3}, Row{5, 3}, Row{6, 6}, Row{7, 7}, Row{99, 7}})
        EXPECT_EQ(room.ClosedBefore(r.limit), r.closed) << r.limit;
}

// Played back, a list draws what was written, in order, onto any canvas; a list drawn into another
// list adds its commands.
TEST(DrawList, PlaysBackWhatWasWritten) {
    const DrawList room = Room();
    DrawList copy({100, 200});
    room.Play(copy, 1, 4);
    ASSERT_EQ(copy.Commands().size(), 3u);
    EXPECT_EQ(copy.SamePrefix({room.Commands().begin() + 1, room.Commands().begin() + 4}), 3u);
    DrawList whole({100, 200});
    whole.DrawFrame(room);
    EXPECT_EQ(whole.SamePrefix(room.Commands()), room.Commands().size());
    const std::vector<ImageDraw> pictures = room.Pictures();
    ASSERT_EQ(pictures.size(), 3u) << "boxes need no picture";
    EXPECT_EQ(pictures[2].sprite, "img/walker");
}

}  // namespace
}  // namespace engine
