/*
 * Shows how long a friend stays away at a job, on the panel that belongs to that job. Init hides
 * everything, Load fills and shows one panel, and Close hides it all again. Load only turns a
 * panel on, so a Close belongs between two Loads of different jobs. The job kept by Load is what
 * ShowAd passes on.
 */
#include "parttime/WorkBoard.h"

#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/ParttimeDataMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "parttime/JobVideoReward.h"
#include "ui/FriendUI.h"
#include "ui/SceneField.h"

namespace parttime {

using game::Parttime;

void WorkBoard::Configure(const engine::ComponentData& data) {
    charPos = ui::IdField(data, "charPos", "Card/CharPos");
    babysitter = ui::IdField(data, "babysitter", "Card/" + std::string(game::FactsOf(Parttime::Babysitter).panelChild));
    sandwich = ui::IdField(data, "sandwich", "Card/" + std::string(game::FactsOf(Parttime::Sandwich).panelChild));
    delivery = ui::IdField(data, "delivery", "Card/" + std::string(game::FactsOf(Parttime::Delivery).panelChild));
    salon = ui::IdField(data, "salon", "Card/" + std::string(game::FactsOf(Parttime::Salon).panelChild));
}

engine::ObjectId WorkBoard::PanelOf(Parttime parttime) const {
    switch (parttime) {
        case Parttime::Babysitter: return babysitter;
        case Parttime::Sandwich: return sandwich;
        case Parttime::Delivery: return delivery;
        case Parttime::Salon: return salon;
    }
    // Reached only by a value outside the four jobs; callers take the empty id as no panel and
    // skip it.
    return {};
}

void WorkBoard::Init() {
    for (Parttime j : {Parttime::Babysitter, Parttime::Sandwich, Parttime::Delivery, Parttime::Salon})
        if (engine::GameObject* panel = PanelOf(j).Get()) panel->SetActive(false);
    Object().SetActive(false);
}

std::string WorkBoard::LeftText(engine::TimeSpan remain, bool english) {
    // The cast drops the fraction before one is added, so 0.2 minutes reads 1 rather than 0, and
    // exactly 30 reads 31.
    const long long m = static_cast<long long>(remain.TotalMinutes()) + 1;
    return english ? std::to_string(m) + "minutes left before returning!" : "돌아올 때까지\n" + std::to_string(m) + "분 남았어요!";
}

void WorkBoard::Load(Parttime parttime) {
    Object().SetActive(true);
    option = parttime;
    // The old face goes before the checks below, so a Load that returns early leaves no face of an
    // earlier friend.
    if (ui::FriendUI* shown = character.Get()) engine::World::Get().Destroy(shown->ObjectPtr());
    character = {};
    engine::GameObject* panel = PanelOf(parttime).Get();
    const auto& record = game::Singleton<game::ParttimeDataMng>::Instance().Value();
    auto frd = record.Frd(parttime);
    // Without a panel or a friend record the board itself stays active, with no new face or text.
    if (!panel || !frd) return;
    engine::GameObject* spot = charPos.Get();
    panel->SetActive(true);
    // The face hangs under the panel, so hiding the panel hides it too; without a charPos object
    // it is placed at the panel's own position.
    character = ui::FriendUI::BuildFace(frd, spot ? spot->WorldPosition() : panel->WorldPosition(), panel);
    if (auto* text = panel->GetComponentInChildren<engine::Text>(true))
        text->SetText(LeftText(record.Remain(parttime), cafe::GameState::English()));
}

void WorkBoard::ShowAd() { JobVideoReward::Show(Object().Id(), option); }

void WorkBoard::Close() {
    for (Parttime j : {Parttime::Babysitter, Parttime::Sandwich, Parttime::Delivery, Parttime::Salon})
        if (engine::GameObject* panel = PanelOf(j).Get()) panel->SetActive(false);
    Object().SetActive(false);
}

}  // namespace parttime
