/*
 * Imitates an ad network through a State shared with the panel. Load sets a flag, Show spends it
 * and builds the panel, and the panel then calls the handlers held in that State.
 */
#include "platform/ads/DesktopVideoProvider.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/ads/VideoPanel.h"

namespace platform {

DesktopVideoProvider::DesktopVideoProvider() : state(std::make_shared<State>()) {}

DesktopVideoProvider::~DesktopVideoProvider() {
    // The world may be gone before the provider, and then there is no panel left to destroy.
    if (!engine::World::Current()) return;
    if (engine::GameObject* panel = state->panel.Get()) engine::World::Get().Destroy(panel);
}

void DesktopVideoProvider::Initialize(const std::string&) {}

void DesktopVideoProvider::SetOnRewarded(Event fn) { state->onRewarded = std::move(fn); }

void DesktopVideoProvider::SetOnClosed(Event fn) { state->onClosed = std::move(fn); }

void DesktopVideoProvider::Load(const std::string&) { state->loaded = true; }

// A Load during a showing is remembered, but counts only once the panel is gone.
bool DesktopVideoProvider::IsLoaded() const { return state->loaded && !state->panel.Get(); }

engine::ObjectId DesktopVideoProvider::Panel() const {
    engine::GameObject* panel = state->panel.Get();
    return panel ? panel->Id() : engine::ObjectId{};
}

void DesktopVideoProvider::Show() {
    if (!IsLoaded()) return;
    state->loaded = false;
    state->panel = VideoPanel::Build(state, kVideoSeconds)->Id();
}

}  // namespace platform
