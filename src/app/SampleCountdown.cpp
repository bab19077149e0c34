/*
 * Counts a text label down once a second from a configured number to "Done!", in a routine that
 * Begin starts, and loads scenes by name.
 */
#include "app/SampleCountdown.h"

#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace app {

void SampleCountdown::Begin() {
    // Stopping the earlier count first keeps two routines from writing to the same label.
    StopRoutine(running);
    running = StartRoutine(Count());
}

engine::Routine SampleCountdown::Count() {
    auto* text = Object().GetComponent<engine::Text>();
    for (int n = from; n > 0; --n) {
        if (text) text->SetText(std::to_string(n));
        co_await engine::WaitSeconds(1);
    }
    if (text) text->SetText("Done!");
}

void SampleCountdown::LoadScene(const std::string& name) { engine::World::Get().LoadScene(name); }

void SampleCountdown::Configure(const engine::ComponentData& data) { from = data.Int("from", from); }

}  // namespace app
