#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* events = nullptr;

// Logs each hook with its object's name.
class Probe : public ComponentOf<Probe> {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    std::function<void(Probe&)> onUpdate;

private:
    void Note(const char* what) { events->push_back(Object().Name() + "." + what); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { events = &log; }
    void TearDown() override { events = nullptr; }
    std::vector<std::string> log;
    World world;
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    GameObject* a = world.CreateObject("a");
    a->AddComponent<Probe>();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, HiddenObjectsWakeWhenFirstShown) {
    GameObject* parent = world.CreateObject("p");
    GameObject* child = world.CreateObject("c", parent);
    child->SetActive(false);
    child->AddComponent<Probe>();
    EXPECT_TRUE(log.empty());
    parent->SetActive(false);
    child->SetActive(true);  // still hidden by its parent
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(log.back(), "c.OnEnable");
    EXPECT_EQ(std::count(log.begin(), log.end(), "c.Awake"), 1);
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredAndSafeForSelfParentAndSibling) {
    GameObject* root = world.CreateObject("root");
    GameObject* first = world.CreateObject("first", root);
    GameObject* second = world.CreateObject("second", root);
    auto* probe = first->AddComponent<Probe>();
    second->AddComponent<Probe>();
    world.Step(0.1);  // Start and a first Update
    log.clear();
    probe->onUpdate = [&](Probe& p) {
        World::Get().Destroy(&p.Object());           // itself
        World::Get().Destroy(second);               // a later sibling, not yet updated
        World::Get().CreateObject("third", root);   // a new sibling mid-iteration
        EXPECT_EQ(root->ChildCount(), 3);            // still in place until the frame ends
    };
    world.Step(0.1);
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(root->Child(0)->Name(), "third");
    // The sibling queued for destruction still updated this frame, then both went in order.
    EXPECT_EQ(log, (std::vector<std::string>{"first.Update", "second.Update", "first.OnDisable", "first.OnDestroy",
                                             "second.OnDisable", "second.OnDestroy"}));
}

TEST_F(LifecycleTest, HandlesResolveToNullOnceTheObjectIsGone) {
    GameObject* parent = world.CreateObject("p");
    GameObject* child = world.CreateObject("c", parent);
    const ObjectId pid = parent->Id(), cid = child->Id();
    world.Destroy(parent);
    EXPECT_EQ(cid.Get(), child);
    world.Step(0.1);
    EXPECT_EQ(pid.Get(), nullptr);
    EXPECT_EQ(cid.Get(), nullptr);
    GameObject* reused = world.CreateObject("new");
    EXPECT_EQ(cid.Get(), nullptr);  // a reused slot does not revive old handles
    EXPECT_NE(reused->Id(), cid);
}

TEST_F(LifecycleTest, TreeLookupsAndLayout) {
    GameObject* root = world.CreateObject("Canvas");
    GameObject* cnt = world.CreateObject("Cnt", root);
    GameObject* inner = world.CreateObject("Cnt", cnt);
    GameObject* hidden = world.CreateObject("NoBerry", root);
    hidden->SetActive(false);
    EXPECT_EQ(root->Find("Cnt/Cnt"), inner);
    EXPECT_EQ(root->Find("NoBerry"), hidden);  // hidden children are found
    EXPECT_EQ(world.FindPath("Canvas/Cnt/Cnt"), inner);
    EXPECT_EQ(root->Find("Nope"), nullptr);
    {
        LogCapture capture;
        EXPECT_EQ(root->FindChecked("Panel/Nope"), nullptr);
        EXPECT_TRUE(capture.Contains("no child 'Panel/Nope' under 'Canvas'"));
    }
    hidden->SetTag("music");
    EXPECT_EQ(world.FindWithTag("music"), nullptr);  // only active objects carry tags for lookups
    hidden->SetActive(true);
    EXPECT_EQ(world.FindWithTag("music"), hidden);

    hidden->SetSiblingIndex(0);
    EXPECT_EQ(root->Child(0), hidden);
    EXPECT_EQ(cnt->SiblingIndex(), 1);
    EXPECT_EQ(root->Descendants(), (std::vector<GameObject*>{root, hidden, cnt, inner}));

    // A root's rectangle is placed in the screen; a child's anchors refer to its parent.
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSize({0, 0});
    EXPECT_EQ(root->Size(), (Vec2{1080, 1920}));
    EXPECT_EQ(root->WorldPosition(), (Vec2{540, 960}));
    cnt->SetAnchors({0, 1}, {0, 1});
    cnt->SetPivot({0, 1});
    cnt->SetSize({200, 100});
    cnt->SetAnchoredPos({10, -20});
    EXPECT_EQ(cnt->WorldRect(), (Rect{10, 1800, 200, 100}));
    cnt->SetWorldPosition({100, 100});
    EXPECT_EQ(cnt->WorldPosition(), (Vec2{100, 100}));

    // Moving keeps the local layout unless asked to keep the world position.
    const Vec2 before = inner->WorldPosition();
    inner->SetParent(hidden, false);
    EXPECT_EQ(inner->WorldPosition(), before);
    EXPECT_EQ(inner->Parent(), hidden);
    inner->SetRotationZ(-15);
    EXPECT_FLOAT_EQ(inner->RotationZ(), -15);
    inner->SetRotationZ(345);
    EXPECT_FLOAT_EQ(inner->RotationZ(), -15);
}

TEST_F(LifecycleTest, CopiesAreNamedCloneAndWakeBeforeInstantiateReturns) {
    GameObject* original = world.CreateObject("Card");
    world.CreateObject("Label", original);
    original->AddComponent<Probe>();
    log.clear();
    GameObject* copy = world.Instantiate(*original, nullptr);
    EXPECT_EQ(copy->Name(), "Card(Clone)");
    EXPECT_NE(copy->Find("Label"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"Card(Clone).Awake", "Card(Clone).OnEnable"}));
}

namespace {

// The hook that edits the tree, and how the test makes it run.
enum class Hook { Start, OnEnable, TriggerEnter, TriggerStay, TriggerExit, OnDestroy, OnDestroyWithParent };
enum class Edit { DestroySelf, DestroyParent, DestroyNext, AddSibling, AddComponent };

// Logs its hooks under its label; once armed, makes one edit to the tree from the chosen hook.
class Editor : public ComponentOf<Editor> {
public:
    Editor(std::vector<std::string>* log, std::string label = "") : log(log), label(std::move(label)) {}
    Hook hook = Hook::Start;
    Edit edit = Edit::DestroySelf;
    bool armed = false;
    ObjectId next;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable", Hook::OnEnable); }
    void Start() override { Note("Start", Hook::Start); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy", hook == Hook::OnDestroyWithParent ? hook : Hook::OnDestroy); }
    void OnTriggerEnter(GameObject& o) override { Note("Enter(" + o.Name() + ")", Hook::TriggerEnter); }
    void OnTriggerStay(GameObject& o) override { Note("Stay(" + o.Name() + ")", Hook::TriggerStay); }
    void OnTriggerExit(GameObject& o) override { Note("Exit(" + o.Name() + ")", Hook::TriggerExit); }

private:
    void Note(const std::string& what, std::optional<Hook> from = {}) {
        log->push_back((label.empty() ? Object().Name() : label) + "." + what);
        if (!armed || from != hook) return;
        armed = false;
        World& w = World::Get();
        switch (edit) {
            case Edit::DestroySelf: w.Destroy(&Object()); break;
            case Edit::DestroyParent: w.Destroy(Object().Parent()); break;
            case Edit::DestroyNext: w.Destroy(next.Get()); break;
            case Edit::AddSibling: w.CreateObject("added", Object().Parent())->AddComponent<Editor>(log); break;
            case Edit::AddComponent: Object().AddComponent<Editor>(log, Object().Name() + "+"); break;
        }
    }
    std::vector<std::string>* log;
    std::string label;
};

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
}

std::string Paths(World& w) {
    std::vector<std::string> paths;
    for (GameObject* r : w.Roots())
        for (GameObject* o : r->Descendants()) paths.push_back(o->Path());
    return Joined(paths);
}

}  // namespace

// "parent" holds "actor" and "next", in that order; the actor edits the tree from one hook, and the
// log shows every hook of that frame, then ("|") of the next one.
TEST(HandlerEdits, EveryHookMayDestroyItselfItsParentOrTheNextOneAndAddObjectsOrComponents) {
    using enum Hook;
    using enum Edit;
    struct Row {
        Hook hook;
        Edit edit;
        const char* events;
        const char* paths;
    };
    const char* const kAll = "parent parent/actor parent/next";
    const Row rows[] = {
        {Start, DestroySelf, "parent.Start actor.Start next.Start actor.OnDisable actor.OnDestroy |", "parent parent/next"},
        {Start, DestroyParent,
         "parent.Start actor.Start next.Start parent.OnDisable actor.OnDisable next.OnDisable parent.OnDestroy "
         "actor.OnDestroy next.OnDestroy |", ""},
        // Destruction waits for the frame's end: the next one still starts.
        {Start, DestroyNext, "parent.Start actor.Start next.Start next.OnDisable next.OnDestroy |", "parent parent/actor"},
        // What a handler makes wakes at once and starts in the next frame.
        {Start, AddSibling, "parent.Start actor.Start added.Awake added.OnEnable next.Start | added.Start",
         "parent parent/actor parent/next parent/added"},
        {Start, AddComponent, "parent.Start actor.Start actor+.Awake actor+.OnEnable next.Start | actor+.Start", kAll},

        {OnEnable, DestroySelf, "parent.OnEnable actor.OnEnable next.OnEnable actor.OnDisable actor.OnDestroy |",
         "parent parent/next"},
        {OnEnable, DestroyParent,
         "parent.OnEnable actor.OnEnable next.OnEnable parent.OnDisable actor.OnDisable next.OnDisable "
         "parent.OnDestroy actor.OnDestroy next.OnDestroy |", ""},
        {OnEnable, DestroyNext, "parent.OnEnable actor.OnEnable next.OnEnable next.OnDisable next.OnDestroy |",
         "parent parent/actor"},
        // The new sibling is woken once, by its creation, not again by the pass over the siblings.
        {OnEnable, AddSibling, "parent.OnEnable actor.OnEnable added.Awake added.OnEnable next.OnEnable added.Start |",
         "parent parent/actor parent/next parent/added"},
        {OnEnable, AddComponent,
         "parent.OnEnable actor.OnEnable actor+.Awake actor+.OnEnable next.OnEnable actor+.Start |", kAll},

        // Both sides hear of the overlap, the actor first, even when one is on its way out.
        {TriggerEnter, DestroySelf, "actor.Enter(next) next.Enter(actor) actor.OnDisable actor.OnDestroy |",
         "parent parent/next"},
        {TriggerEnter, DestroyParent,
         "actor.Enter(next) next.Enter(actor) parent.OnDisable actor.OnDisable next.OnDisable parent.OnDestroy "
         "actor.OnDestroy next.OnDestroy |", ""},
        {TriggerEnter, DestroyNext, "actor.Enter(next) next.Enter(actor) next.OnDisable next.OnDestroy |",
         "parent parent/actor"},
        {TriggerEnter, AddSibling,
         "actor.Enter(next) added.Awake added.OnEnable next.Enter(actor) | added.Start actor.Stay(next) next.Stay(actor)",
         "parent parent/actor parent/next parent/added"},
        // A component added during an overlap's event is not sent that event; it hears the next ones.
        {TriggerEnter, AddComponent,
         "actor.Enter(next) actor+.Awake actor+.OnEnable next.Enter(actor) | actor+.Start actor.Stay(next) "
         "actor+.Stay(next) next.Stay(actor)", kAll},

        {TriggerStay, DestroySelf, "actor.Stay(next) next.Stay(actor) actor.OnDisable actor.OnDestroy |",
         "parent parent/next"},
        {TriggerStay, DestroyParent,
         "actor.Stay(next) next.Stay(actor) parent.OnDisable actor.OnDisable next.OnDisable parent.OnDestroy "
         "actor.OnDestroy next.OnDestroy |", ""},
        {TriggerStay, DestroyNext, "actor.Stay(next) next.Stay(actor) next.OnDisable next.OnDestroy |",
         "parent parent/actor"},
        {TriggerStay, AddSibling,
         "actor.Stay(next) added.Awake added.OnEnable next.Stay(actor) | added.Start actor.Stay(next) next.Stay(actor)",
         "parent parent/actor parent/next parent/added"},
        {TriggerStay, AddComponent,
         "actor.Stay(next) actor+.Awake actor+.OnEnable next.Stay(actor) | actor+.Start actor.Stay(next) "
         "actor+.Stay(next) next.Stay(actor)", kAll},

        {TriggerExit, DestroySelf, "actor.Exit(next) next.Exit(actor) actor.OnDisable actor.OnDestroy |",
         "parent parent/next"},
        {TriggerExit, DestroyParent,
         "actor.Exit(next) next.Exit(actor) parent.OnDisable actor.OnDisable next.OnDisable parent.OnDestroy "
         "actor.OnDestroy next.OnDestroy |", ""},
        {TriggerExit, DestroyNext, "actor.Exit(next) next.Exit(actor) next.OnDisable next.OnDestroy |",
         "parent parent/actor"},
        {TriggerExit, AddSibling, "actor.Exit(next) added.Awake added.OnEnable next.Exit(actor) | added.Start",
         "parent parent/actor parent/next parent/added"},
        // Never an exit without an enter.
        {TriggerExit, AddComponent, "actor.Exit(next) actor+.Awake actor+.OnEnable next.Exit(actor) | actor+.Start",
         kAll},

        // The actor alone is destroyed; destroying it again is a no-op, what else it queues goes in the same flush.
        {OnDestroy, DestroySelf, "actor.OnDisable actor.OnDestroy |", "parent parent/next"},
        {OnDestroy, DestroyParent,
         "actor.OnDisable actor.OnDestroy parent.OnDisable next.OnDisable parent.OnDestroy next.OnDestroy |", ""},
        {OnDestroy, DestroyNext, "actor.OnDisable actor.OnDestroy next.OnDisable next.OnDestroy |", "parent"},
        {OnDestroy, AddSibling, "actor.OnDisable actor.OnDestroy added.Awake added.OnEnable | added.Start",
         "parent parent/next parent/added"},
        // A component added to an object on its way out is never woken, and goes with it.
        {OnDestroy, AddComponent, "actor.OnDisable actor.OnDestroy |", "parent parent/next"},

        // The parent is destroyed, taking both: each OnDestroy runs once, whatever the actor does, and
        // what it adds under the dying parent is never woken.
        {OnDestroyWithParent, DestroySelf,
         "parent.OnDisable actor.OnDisable next.OnDisable parent.OnDestroy actor.OnDestroy next.OnDestroy |", ""},
        {OnDestroyWithParent, DestroyParent,
         "parent.OnDisable actor.OnDisable next.OnDisable parent.OnDestroy actor.OnDestroy next.OnDestroy |", ""},
        {OnDestroyWithParent, DestroyNext,
         "parent.OnDisable actor.OnDisable next.OnDisable parent.OnDestroy actor.OnDestroy next.OnDestroy |", ""},
        {OnDestroyWithParent, AddSibling,
         "parent.OnDisable actor.OnDisable next.OnDisable parent.OnDestroy actor.OnDestroy next.OnDestroy |", ""},
        {OnDestroyWithParent, AddComponent,
         "parent.OnDisable actor.OnDisable next.OnDisable parent.OnDestroy actor.OnDestroy next.OnDestroy |", ""},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE("row " + std::to_string(i));
        World w;
        std::vector<std::string> log;
        GameObject* parent = w.CreateObject("parent");
        parent->AddComponent<Editor>(&log);
        GameObject* actor = w.CreateObject("actor", parent);
        GameObject* next = w.CreateObject("next", parent);
        const bool trigger = r.hook == TriggerEnter || r.hook == TriggerStay || r.hook == TriggerExit;
        if (trigger) {
            actor->AddComponent<BoxCollider>()->SetSize({100, 100});
            next->AddComponent<BoxCollider>()->SetSize({100, 100});
            actor->SetLocalPosition(Vec2{0, 0});
            next->SetLocalPosition(Vec2{r.hook == TriggerEnter ? 500.0f : 50.0f, 0});
        }
        auto* editor = actor->AddComponent<Editor>(&log);
        next->AddComponent<Editor>(&log);
        editor->hook = r.hook;
        editor->edit = r.edit;
        editor->next = next->Id();

        if (r.hook != Start) w.Step(0.1);
        if (r.hook == OnEnable) parent->SetActive(false);
        log.clear();
        editor->armed = true;
        switch (r.hook) {
            case OnEnable: parent->SetActive(true); break;
            case TriggerEnter: next->SetLocalPosition(Vec2{50, 0}); break;
            case TriggerExit: next->SetLocalPosition(Vec2{500, 0}); break;
            case OnDestroy: w.Destroy(actor); break;
            case OnDestroyWithParent: w.Destroy(parent); break;
            default: break;
        }
        w.Step(0.1);
        log.push_back("|");
        w.Step(0.1);
        EXPECT_EQ(Joined(log), r.events);
        EXPECT_EQ(Paths(w), r.paths);
    }
}

namespace {

// Whether an object counts as shown follows every change above it at once, however often it was
// asked before: hiding or showing an ancestor, moving the object under a hidden or a shown parent.
TEST(ActiveInHierarchy, FollowsEveryChangeAboveIt) {
    World world;
    GameObject* top = world.CreateObject("Top");
    GameObject* mid = world.CreateObject("Mid", top);
    GameObject* leaf = world.CreateObject("Leaf", mid);
    GameObject* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool leafShown;
    };
    const Step steps[] = {
        {"as made", [] {}, true},
        {"grandparent hidden", [&] { top->SetActive(false); }, false},
        {"grandparent shown", [&] { top->SetActive(true); }, true},
        {"moved under a hidden root", [&] { leaf->SetParent(hidden, true); }, false},
        {"that root shown", [&] { hidden->SetActive(true); }, true},
        {"back under its parent", [&] { leaf->SetParent(mid, true); }, true},
        {"its parent moved under a hidden root", [&] { hidden->SetActive(false); mid->SetParent(hidden, true); }, false},
        {"parent back under the top", [&] { mid->SetParent(top, true); }, true},
        {"itself hidden", [&] { leaf->SetActive(false); }, false},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(leaf->ActiveInHierarchy(), s.leafShown) << s.what;
        EXPECT_EQ(leaf->ActiveInHierarchy(), s.leafShown) << s.what << " (asked again)";
    }
}

}  // namespace
