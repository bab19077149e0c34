/*
 * Prepares the game's shared state, loads the salon into a world that moves only when a test runs
 * frames, and turns short tap names into presses on the scene's buttons. LoadSalon fills the world
 * and the two board pointers, so it must run before the helpers that tap, set an order or read
 * lives. A tap goes from Press through Tap to the button, and then game time passes. Orders and
 * band wishes are written straight into the boards, which keeps chance out of the tests.
 */
#include "parttime/SalonSceneTest.h"

#include <map>

#include "cafe/CafeSceneTest.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "parttime/ParttimeComponents.h"
#include "parttime/Salon2Board.h"
#include "parttime/SalonBoard.h"
#include "parttime/SalonOrder.h"
#include "services/ServiceProviders.h"

namespace parttime::test {

using game::Singleton;

void SalonSceneTest::SetUp() {
    GameTest::SetUp();
    engine::Resources::SetRoot(BERRY_ASSETS_DIR);
    cafe::test::RegisterTown(&parttime::RegisterComponents);
    Boot();
    cafe::GameState::SkipCafeHelp();
    // The first star level's five friends have been met; Rabbit goes to the salon.
    auto& roster = Singleton<game::MyFrdMng>::Instance().Value();
    // A friend already in the roster is left as is, so none is added twice.
    for (game::FriendType t : {game::FriendType::Rabbit, game::FriendType::Dog, game::FriendType::Deer, game::FriendType::Lesser,
                               game::FriendType::Dog6})
        if (!roster.Get(t)) roster.Add(Singleton<game::FriendMng>::Instance().Get(t));
    game::ParttimeData& jobs = Singleton<game::ParttimeDataMng>::Instance().Value();
    jobs.ChangeSalonTime();
    jobs.ChangeSalonFrd(game::FriendType::Rabbit);
}

// Undoes the set-up from the inside out: the world goes first, while the services and the base
// fixture's state still exist.
void SalonSceneTest::TearDown() {
    world.reset();
    services::ServiceProviders::Reset();
    GameTest::TearDown();
}

// May be called again within a test: the old world is destroyed before the new one is made, and
// both board pointers, which the world owns, are looked up afresh. The help flag lives in the
// settings, not in the world, so passing false does not clear a flag set earlier.
void SalonSceneTest::LoadSalon(bool helpSeen) {
    game::SettingInfo& setting = Singleton<game::SettingMng>::Instance().Value();
    if (helpSeen && !setting.SalonTuto()) setting.SalonTutoDone();
    world.reset();
    world = std::make_unique<engine::World>();
    ASSERT_TRUE(world->LoadSceneNow("salon_scene"));
    world->Step(kStep);
    chair = world->FindFirst<SalonBoard>(true);
    station = world->FindFirst<Salon2Board>(true);
    ASSERT_NE(chair, nullptr);
    ASSERT_NE(station, nullptr);
}

void SalonSceneTest::SkipTitle() { Run(SalonBoard::kTitleSeconds + 0.1); }

void SalonSceneTest::Run(double seconds) { cafe::test::RunFrames(*world, seconds, kStep); }

// Time passes only after a press that worked; a failed one returns at once with the world
// unchanged.
bool SalonSceneTest::Tap(const std::string& path) {
    if (!cafe::test::Press(*world, world->FindPath("SalonGame/" + path))) return false;
    Run(kTapGap);
    return true;
}

// Stops at the first unknown name or button that cannot be pressed, leaving the remaining taps
// undone. The station's buttons need the station open, so "wash" has to come before "shower".
void SalonSceneTest::Press(std::initializer_list<const char*> taps) {
    static const std::map<std::string, std::string> buttons = {
        {"cut", "Salon/Scissors"},      {"dry", "Salon/Dryer"},           {"red", "Salon/Red"},
        {"blue", "Salon/Blue"},         {"yellow", "Salon/Yellow"},       {"wash", "Salon/BtnWash"},
        {"band", "Salon2/BtnBand"},     {"shower", "Salon2/BtnShower"},   {"shampoo", "Salon2/BtnShampoo"},
        {"towel", "Salon2/BtnTowel"},   {"back", "Salon2/BtnBack"},
    };
    for (const char* t : taps) {
        const auto it = buttons.find(t);
        ASSERT_NE(it, buttons.end()) << t;
        ASSERT_TRUE(Tap(it->second)) << "cannot tap " << t << " (" << it->second << ")";
    }
}

void SalonSceneTest::PressTimes(const char* tap, int times) {
    for (int i = 0; i < times; ++i) Press({tap});
}

void SalonSceneTest::GiveOrder(char letter) { chair->job = letter; }

// Both branches set the step outright, so the outcome is the same whatever the customer at the
// station had drawn.
void SalonSceneTest::AskBand(bool band) {
    if (band) {
        station->ChangeOrder("B");
        station->process = Salon2Board::kBand;
    } else {
        // The bubble reference can be empty, in which case there is nothing to hide.
        if (engine::GameObject* bubble = station->order.Get()) bubble->SetActive(false);
        station->process = Salon2Board::kShower;
    }
}

// The second frame runs with the key up, so two calls in a row count as two separate presses.
void SalonSceneTest::Back() {
    world->SetBackHeld(true);
    Run(kStep);
    world->SetBackHeld(false);
    Run(kStep);
}

// For 'P' the dye bits are 3, so red and blue are pressed and yellow is skipped. That order takes
// 31 taps of 0.25 s and four waits of 0.3 s, about 9 s of game time; a cut and dry takes 12 taps,
// or 3 s.
void SalonSceneTest::Serve(char letter) {
    GiveOrder(letter);
    PressTimes("cut", 9);
    if (letter != SalonOrder::kCutAndDry) {
        const int dyes = SalonOrder::ColourOf(letter);
        if (dyes & SalonOrder::kRed) Press({"red"});
        if (dyes & SalonOrder::kBlue) Press({"blue"});
        if (dyes & SalonOrder::kYellow) Press({"yellow"});
        Press({"wash"});
        AskBand(false);
        PressTimes("shower", 3);
        // The station needs a moment before it takes the next kind of tap; a tap for a later step
        // made too soon would cost a life.
        Run(0.3);
        PressTimes("shampoo", 3);
        Run(0.3);
        PressTimes("shower", 3);
        Run(0.3);
        PressTimes("towel", 6);
        Run(0.3);
        Press({"back"});
    }
    PressTimes("dry", 3);
}

// failCnt counts down from kLives, so it holds the lives left and the difference is the number
// lost.
int SalonSceneTest::LivesLost() const { return SalonBoard::kLives - chair->failCnt; }

int SalonSceneTest::Berries() const { return Singleton<game::InventoryMng>::Instance().Value().Berry(); }

// Adds up the pieces, not the kinds: two of one item and one of another make 3, and an empty
// inventory gives 0.
int SalonSceneTest::ItemsHeld() const {
    int total = 0;
    Singleton<game::InventoryMng>::Instance().Value().items.ForEach([&](const game::ItemType&, const game::ItemInfo& item) { total += item.Cnt(); });
    return total;
}

}  // namespace parttime::test
