/*
 * Drives a World with simulated pointer events, positions and fixed steps, then checks which
 * objects hear about them. Small recording components append a line per callback to a vector owned
 * by the test, and comparing the whole vector checks order, duplicates and silence together.
 * Coordinates have y pointing up, with the origin at the screen's lower-left corner. Destruction
 * waits for the end of a step, so results are read after stepping.
 */
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScrollArea.h"
#include "engine/Text.h"

using namespace engine;

namespace {

// Records the clicks and drags it receives.
class Catcher : public ComponentOf<Catcher> {
public:
    // Borrowed from the test and dereferenced without a null check, so it must be set before an
    // event is logged.
    std::vector<std::string>* log = nullptr;
    bool drags = false;
    // The hit object differs from Object() when the click has bubbled: a tap on Icon logs "Panel
    // click Icon".
    bool OnClick(GameObject& hit) override {
        log->push_back(Object().Name() + " click " + hit.Name());
        return true;
    }
    bool OnBeginDrag(Vec2) override {
        if (drags) log->push_back(Object().Name() + " begin");
        return drags;
    }
    // The cast keeps decimals out of the expected strings: 600.0f logs as 600, not 600.000000.
    void OnDrag(Vec2 p) override { log->push_back(Object().Name() + " drag " + std::to_string(static_cast<int>(p.x))); }
    void OnEndDrag(Vec2) override { log->push_back(Object().Name() + " end"); }
};

// Zero anchors and pivot make r an offset from the parent's lower-left corner, so Icon at {100,
// 100, 100, 100} in Panel spans 100 to 200 on both axes.
GameObject* Box(World& w, const char* name, GameObject* parent, Rect r) {
    GameObject* o = w.CreateObject(name, parent);
    o->SetAnchors({0, 0}, {0, 0});
    o->SetPivot({0, 0});
    o->SetAnchoredPos({r.x, r.y});
    o->SetSize({r.w, r.h});
    return o;
}

// The closing step lets a Destroy queued by a handler take effect before the test looks.
void Tap(World& w, Vec2 p) {
    w.PointerDown(p);
    w.PointerUp(p);
    w.Step(1.0 / 60);
}

}  // namespace

TEST(Input, ClicksGoToTheFrontMostTakerAndBubbleToTheNearestHandler) {
    World w;
    std::vector<std::string> log;
    GameObject* panel = Box(w, "Panel", nullptr, {0, 0, 500, 500});
    panel->AddComponent<Image>();
    panel->AddComponent<Catcher>()->log = &log;
    GameObject* icon = Box(w, "Icon", panel, {100, 100, 100, 100});
    icon->AddComponent<Image>();                                  // takes hits, handles nothing: bubbles to Panel
    GameObject* label = Box(w, "Label", panel, {300, 300, 100, 100});
    label->AddComponent<Text>();                                  // labels never take hits
    GameObject* cover = Box(w, "Cover", nullptr, {150, 150, 50, 50});  // a later root is in front
    cover->AddComponent<Image>()->SetColor({0, 0, 0, 0});          // transparent, still a touch area
    cover->AddComponent<Catcher>()->log = &log;

    Tap(w, {120, 120});
    // Inside both Icon and Cover, whereas 120 falls short of Cover's edge at 150.
    Tap(w, {160, 160});
    Tap(w, {350, 350});
    Tap(w, {900, 900});  // nothing there
    cover->SetActive(false);
    Tap(w, {160, 160});
    EXPECT_EQ(log, (std::vector<std::string>{"Panel click Icon", "Cover click Cover", "Panel click Panel", "Panel click Icon"}));
}

TEST(Input, DisabledButtonsBlockWithoutFiringAndAPressThatLeavesIsNoClick) {
    World w;
    std::vector<std::string> log;
    GameObject* under = Box(w, "Under", nullptr, {0, 0, 400, 400});
    under->AddComponent<Image>();
    under->AddComponent<Catcher>()->log = &log;
    GameObject* btnObj = Box(w, "Btn", nullptr, {0, 0, 100, 100});
    // There is no Image here: the Button alone makes the box take touches ahead of Under.
    auto* button = btnObj->AddComponent<Button>();
    int fired = 0;
    button->AddListener([&] { ++fired; });
    Tap(w, {50, 50});
    button->SetInteractable(false);
    Tap(w, {50, 50});
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(log.empty());  // the disabled button still took the touch

    // The press lands on the button and the release on Under, so an empty log shows that the
    // object under the release point gets no click.
    w.PointerDown({50, 50});
    w.PointerUp({300, 300});  // released elsewhere
    w.Step(1.0 / 60);
    EXPECT_TRUE(log.empty());
}

TEST(Input, DragsGoToThePressedObjectAndAreNotClicks) {
    World w;
    std::vector<std::string> log;
    GameObject* thing = Box(w, "Thing", nullptr, {0, 0, 100, 100});
    thing->AddComponent<Image>();
    auto* c = thing->AddComponent<Catcher>();
    c->log = &log;
    c->drags = true;
    w.PointerDown({50, 50});
    w.PointerMove({55, 50});   // within the threshold: still a press
    w.PointerMove({300, 50});  // becomes a drag; later moves follow it off the object
    w.PointerMove({600, 50});
    w.PointerUp({600, 50});
    w.Step(1.0 / 60);
    // The move that crosses the threshold reports just the begin, which is why there is no "drag
    // 300".
    EXPECT_EQ(log, (std::vector<std::string>{"Thing begin", "Thing drag 600", "Thing end"}));
}

TEST(Input, APressThatNeverEndedIsEndedByTheNextOne) {
    World w;
    std::vector<std::string> log;
    GameObject* thing = Box(w, "Thing", nullptr, {0, 0, 100, 100});
    thing->AddComponent<Image>();
    auto* c = thing->AddComponent<Catcher>();
    c->log = &log;
    c->drags = true;
    w.PointerDown({50, 50});
    w.PointerMove({300, 50});  // dragging, and the release is lost
    // This press first closes the open drag, logging "Thing end"; its own release, without
    // movement, is then an ordinary click.
    w.PointerDown({50, 50});
    w.PointerUp({50, 50});
    w.Step(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"Thing begin", "Thing end", "Thing click Thing"}));
}

TEST(Input, AHandlerMayDestroyWhatItWasGiven) {
    World w;
    GameObject* panel = Box(w, "Panel", nullptr, {0, 0, 100, 100});
    auto* b = panel->AddComponent<Button>();
    // The listener destroys the object whose button is still running it, and adds a root during
    // the same dispatch.
    b->AddListener([&] {
        w.Destroy(panel);
        w.CreateObject("Next");
    });
    Tap(w, {10, 10});
    EXPECT_EQ(w.FindPath("Panel"), nullptr);
    EXPECT_NE(w.FindPath("Next"), nullptr);
}

TEST(Input, ScrollAreasClipAndKeepTheirContentInside) {
    World w;
    GameObject* view = Box(w, "View", nullptr, {0, 0, 200, 200});
    auto* scroll = view->AddComponent<ScrollArea>();
    GameObject* content = w.CreateObject("Content", view);
    // Hung from the view's upper-left corner, 600 units of content in a 200 unit view span y -400
    // to 200, which puts Cell at -400 to -350.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSize({200, 600});
    scroll->SetContent(content);
    GameObject* cell = Box(w, "Cell", content, {0, 0, 50, 50});  // near the content's bottom, out of view
    cell->AddComponent<Image>();
    EXPECT_EQ(w.HitTest({10, 10}), view);  // the cell lies below the viewport: clipped
    w.PointerDown({100, 100});
    w.PointerMove({100, 200});
    // The pointer travels 800 up, but the content has just 600 - 200 = 400 to give, so it stops
    // with its bottom edge at 0 and Cell at 0 to 50.
    w.PointerMove({100, 900});  // far past the end: clamped
    w.PointerUp({100, 900});
    w.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(content->WorldRect().y, 0);
    EXPECT_EQ(w.HitTest({10, 10}), cell);
}

namespace {

class TriggerLog : public ComponentOf<TriggerLog> {
public:
    std::vector<std::string>* log = nullptr;
    // The receiver is named first, which tells the two halves of one overlap apart.
    void OnTriggerEnter(GameObject& o) override { log->push_back(Object().Name() + " enter " + o.Name()); }
    void OnTriggerStay(GameObject& o) override { log->push_back(Object().Name() + " stay " + o.Name()); }
    void OnTriggerExit(GameObject& o) override { log->push_back(Object().Name() + " exit " + o.Name()); }
};

}  // namespace

TEST(Triggers, OverlapsBecomeEnterStayExitForBothSides) {
    World w;
    std::vector<std::string> log;
    GameObject* a = w.CreateObject("A");
    GameObject* b = w.CreateObject("B");
    for (GameObject* o : {a, b}) {
        // Equal boxes of 100 overlap when their offsets differ by less than 100: not at 500, but
        // at 50.
        o->AddComponent<BoxCollider>()->SetSize({100, 100});
        o->AddComponent<TriggerLog>()->log = &log;
    }
    a->SetLocalPosition(Vec2{0, 0});
    b->SetLocalPosition(Vec2{500, 0});
    w.Step(0.1);
    EXPECT_TRUE(log.empty());
    b->SetLocalPosition(Vec2{50, 0});
    w.Step(0.1);
    w.Step(0.1);
    b->SetActive(false);  // hidden boxes never overlap
    // Just A hears this exit, since B is hidden by now.
    w.Step(0.1);
    b->SetActive(true);
    w.Step(0.1);
    w.Destroy(b);
    // B is still in place during this step, so both sides log one more stay; the next step finds
    // it gone and sends A no exit.
    w.Step(0.1);
    w.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter B", "B enter A", "A stay B", "B stay A", "A exit B", "A enter B",
                                             "B enter A", "A stay B", "B stay A"}));
}
