/*
 * Binds the villa's panels to their scene objects and brings them to their opening state.
 * Configure resolves the references, Awake makes sure the game state is loaded, and Start fills
 * the counter, friend list, profile and item board before it chooses between the tutorial and a
 * visit record. Each reference is tested before use, so a panel that cannot be found is skipped.
 */
#include "villa/VillaMng.h"

#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/AnalyticsMng.h"
#include "town/InputController.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"
#include "ui/StarShow.h"
#include "villa/FriendInfo.h"
#include "villa/MyFriendsBoard.h"
#include "villa/MyItemBoard.h"
#include "villa/VillaTutorial.h"

namespace villa {

using game::Singleton;

void VillaMng::Configure(const engine::ComponentData& data) {
    game::ReadBackOption(data, back);
    myFriendsBoard = ui::RefField<MyFriendsBoard>(data, "myFriendsBoard", "FriendsBoard");
    friendInfo = ui::RefField<FriendInfo>(data, "friendInfo", "FriendInfo");
    myItemBoard = ui::RefField<MyItemBoard>(data, "myItemBoard", "ItemBoard");
    tutorial = ui::RefField<VillaTutorial>(data, "tutorial", "Tutorial");
    starShow1 = ui::RefField<ui::StarShow>(data, "starShow1", "StarShow");
    starShow2 = ui::RefField<ui::StarShow>(data, "starShow2", "FriendsBoard/StarShow");
    myBerry = ui::RefField<ui::MyBerry>(data, "myBerry", "MyBerry");
}

void VillaMng::Awake() { cafe::GameState::EnsureLoaded(); }

void VillaMng::Start() {
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowBerry();
    if (MyFriendsBoard* board = myFriendsBoard.Get()) board->Load();
    if (FriendInfo* profile = friendInfo.Get()) profile->Init();
    if (MyItemBoard* items = myItemBoard.Get()) {
        items->Init();
        items->Object().SetActive(false);
    }
    // The flag is read before StartTutorial runs, since that call itself reports TutorialDone. A
    // first-play visit therefore records no Apartment visit.
    if (Singleton<game::SettingMng>::Instance().Value().IsTutorial()) {
        if (VillaTutorial* tuto = tutorial.Get()) tuto->StartTutorial();
    } else {
        services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::Apartment);
    }
    if (engine::World* world = engine::World::Current())
        if (auto* input = world->FindFirst<game::InputController>(true)) {
            // The input controller keeps this action, so it captures a Ref and looks the object up
            // at each press, doing nothing once Get returns null.
            ui::Ref<VillaMng> self(this);
            input->back = back;
            input->action = [self] {
                if (VillaMng* mng = self.Get()) mng->Close();
            };
        }
    for (ui::StarShow* star : {starShow1.Get(), starShow2.Get()})
        if (star) star->Init();
}

void VillaMng::Close() {
    if (MyFriendsBoard* board = myFriendsBoard.Get()) board->CharClose();
    // Runs the same Init on the friend list's star as Start does.
    if (ui::StarShow* star = starShow2.Get()) star->Init();
}

}  // namespace villa
