/*
 * Builds a full-screen panel in code and runs it as a timed video. Update advances the bar with
 * unscaled time and pays once when it is full; Close removes the panel and reports closed. Both
 * reach the handlers through the shared State, so they work even after the provider is gone.
 */
#include "platform/ads/VideoPanel.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace platform {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

GameObject* Stretched(const std::string& name, GameObject* parent) {
    GameObject* o = engine::World::Get().CreateObject(name, parent);
    // Anchors on the parent's opposite corners with no extra size make the object cover its parent
    // at any resolution.
    o->SetAnchors({0, 0}, {1, 1});
    o->SetSize({0, 0});
    return o;
}

GameObject* Placed(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* o = engine::World::Get().CreateObject(name, parent);
    o->SetAnchoredPos(pos);
    o->SetSize(size);
    return o;
}

engine::Text* Label(GameObject* o, const std::string& text, float size, Color color) {
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    return t;
}

}  // namespace

GameObject* VideoPanel::Build(std::shared_ptr<DesktopVideoProvider::State> state, double length) {
    engine::World& world = engine::World::Get();
    GameObject* root = Stretched("RewardedVideo", nullptr);
    // The root has no parent and is kept across loads, so a scene change during the video does not
    // lose its closed event.
    world.KeepAcrossLoads(root);

    Stretched("Dim", root)->AddComponent<engine::Image>()->SetColor({0, 0, 0, 220});

    Label(Placed("Title", root, {0, 300}, {900, 160}), "광고 Ad", 96, Color::White());
    Label(Placed("Info", root, {0, 120}, {900, 100}), "보상을 받으려면 끝까지 보세요\nWatch to the end for the reward", 36,
          {220, 220, 220, 255});

    GameObject* bar = Placed("Progress", root, {0, -60}, {800, 48});
    bar->AddComponent<engine::Image>()->SetColor({80, 80, 80, 255});
    GameObject* fill = world.CreateObject("Fill", bar);
    fill->SetPivot({0, 0.5f});
    // Both anchors sit on the bar's left edge and the width is zero, so the fill starts empty at
    // full bar height.
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetSize({0, 0});
    fill->AddComponent<engine::Image>()->SetColor({255, 196, 60, 255});
    bar->AddComponent<engine::Slider>()->SetValue(0);

    GameObject* close = Placed("Close", root, {0, -300}, {360, 120});
    close->AddComponent<engine::Image>()->SetColor({240, 240, 240, 255});
    auto* button = close->AddComponent<engine::Button>();
    Label(world.CreateObject("Label", close), "닫기 Close", 48, Color::Black())->Object().SetSize({360, 120});

    auto* panel = root->AddComponent<VideoPanel>();
    panel->state = std::move(state);
    panel->length = length;
    // The listener keeps the id, not a pointer, so a press after the panel is destroyed finds
    // nothing and does nothing.
    const engine::ObjectId self = root->Id();
    button->AddListener([self] {
        if (GameObject* o = self.Get())
            if (auto* p = o->GetComponent<VideoPanel>()) p->Close();
    });
    return root;
}

void VideoPanel::Update() {
    // Once paid, the bar stands still and the panel waits for its button.
    if (rewarded || closed) return;
    elapsed += engine::World::Get().UnscaledDeltaTime();
    // With a length of 5, 2.5 seconds give 0.5; a length of zero or less counts as full on the
    // first update, which also avoids dividing by zero.
    const double share = length > 0 ? elapsed / length : 1.0;
    if (GameObject* bar = Object().Find("Progress"))
        if (auto* slider = bar->GetComponent<engine::Slider>()) slider->SetValue(static_cast<float>(share));
    if (share < 1.0) return;
    // Set before the handler runs, so the reward cannot be paid a second time.
    rewarded = true;
    if (GameObject* title = Object().Find("Info"))
        if (auto* text = title->GetComponent<engine::Text>()) text->SetText("보상을 받았어요\nReward earned");
    if (state && state->onRewarded) state->onRewarded();
}

void VideoPanel::Close() {
    if (closed) return;
    closed = true;
    engine::World::Get().Destroy(&Object());
    if (state) {
        // Cleared before the handler runs, because IsLoaded is false while a panel is recorded; a
        // handler can thus load and show the next video straight away.
        state->panel = {};
        if (state->onClosed) state->onClosed();
    }
}

}  // namespace platform
