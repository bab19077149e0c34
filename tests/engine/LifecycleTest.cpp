#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>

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
