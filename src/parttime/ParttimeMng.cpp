/*
 * Finds the parts of the part-time screen in scene data and drives them through opening, reopening
 * and the back key. Start runs Init and hands Close to the input controller as its action. Close
 * shuts the Option panel, and OnEnable brings it back when the screen is enabled again. The
 * started flag keeps the first opening apart from later ones.
 */
#include "parttime/ParttimeMng.h"

#include "cafe/GameState.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "parttime/CharChoiceBoard.h"
#include "parttime/ParttimeOption.h"
#include "parttime/WorkBoard.h"
#include "services/AnalyticsMng.h"
#include "services/TicketGenerator.h"
#include "town/InputController.h"
#include "ui/SceneField.h"
#include "ui/StarShow.h"

namespace parttime {

void ParttimeMng::Configure(const engine::ComponentData& data) {
    game::ReadBackOption(data, back);
    parttime = ui::RefField<ParttimeOption>(data, "parttime", "Option");
    charChoice = ui::RefField<CharChoiceBoard>(data, "charChoice", "Option/CharChoice");
    work = ui::RefField<WorkBoard>(data, "work", "Option/Work");
    ticket = ui::RefField<services::TicketGenerator>(data, "ticket", "Option/Ticket");
    starShows.clear();
    // A starShows list in the data replaces the default, even an empty one; without the key,
    // Option/StarShow is used if it exists.
    if (data.Has("starShows")) {
        for (engine::GameObject* o : data.Objects("starShows")) starShows.push_back(ui::Ref<ui::StarShow>::On(o));
    } else if (engine::GameObject* o = Object().Find("Option/StarShow")) {
        starShows.push_back(ui::Ref<ui::StarShow>::On(o));
    }
    // Left unset when the data has no key, so that Start searches the world instead.
    if (data.Has("input")) input = ui::RefField<game::InputController>(data, "input", "");
}

void ParttimeMng::Awake() { cafe::GameState::EnsureLoaded(); }

void ParttimeMng::Start() {
    started = true;
    Init();
    if (!input)
        if (engine::World* world = engine::World::Current()) input = world->FindFirst<game::InputController>(true);
    if (game::InputController* in = input.Get()) {
        in->action = [this] { Close(); };
        in->back = back;
    }
    services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::Arbeit);
}

void ParttimeMng::OnEnable() {
    // An enable before Start has nothing to restore: Start sets up the panel itself.
    if (!started) return;
    // Close leaves the panel inactive, which tells a return from an ordinary enable.
    if (ParttimeOption* option = parttime.Get(); option && !option->Object().ActiveSelf()) {
        option->Object().SetActive(true);
        option->Init();
    }
}

void ParttimeMng::Init() {
    if (ParttimeOption* option = parttime.Get()) option->Init();
    if (WorkBoard* board = work.Get()) board->Init();
    if (services::TicketGenerator* t = ticket.Get()) t->Init();
    for (const auto& star : starShows)
        if (ui::StarShow* s = star.Get()) s->Init();
}

void ParttimeMng::Close() {
    if (ParttimeOption* option = parttime.Get()) option->Close();
    if (CharChoiceBoard* board = charChoice.Get()) board->Close();
}

}  // namespace parttime
