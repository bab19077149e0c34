/*
 * Walks a fresh save from the boot screen to the first served customer in four legs, run in a
 * fixed order because each starts on the screen the one before it left. The legs pass their checks
 * through Expect, which notes a message when one fails; the leg then returns false and Play starts
 * no further leg. The error list therefore holds one message at most, naming the place where the
 * walk stopped. The last leg hands the same world to a CafeBot for the serving.
 */
#include "app/FirstHourBot.h"

#include <ostream>
#include <sstream>

#include "app/CafeBot.h"
#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/SettingMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "find/FindGame.h"
#include "find/GetCharConver.h"

namespace app {

using game::Singleton;

namespace {

constexpr double kPageGuard = 0.8;  // a little more than a tutorial page's 0.7 s
// FindPass wants each touch of a talk to move it on by exactly one step, so it pauses this long
// before each.
constexpr double kTalkGuard = 0.6;

}  // namespace

// The bot keeps frames, step and seed besides its own touch because VillaLeg builds a CafeBot from
// them.
FirstHourBot::FirstHourBot(engine::World& w, ScriptDriver& f, double s, uint64_t seed)
    : touch(w, f, s), frames(f), step(s), seed(seed) {}

bool FirstHourBot::Expect(bool holds, const std::string& what) {
    if (!holds) failures.push_back(what);
    return holds;
}

// The minutes asked for are ignored: the script sets the length. VillaLeg's answer is not needed,
// since a failure in it is already in the list and decides the result.
int FirstHourBot::Play(double, std::ostream& out, std::ostream& err) {
    if (Boot() && CafeTutorial() && FindTutorial()) VillaLeg();
    out << "first-hour bot: scene now " << touch.World().SceneName() << ", " << static_cast<int>(touch.Time()) << " s played\n";
    for (const std::string& d : done) out << "  done: " << d << "\n";
    if (failures.empty()) {
        out << "  every check held\n";
        return 0;
    }
    for (const std::string& f : failures) err << "first-hour bot: " << f << "\n";
    return 1;
}

bool FirstHourBot::Boot() {
    if (!Expect(touch.WaitFor(10, [&] { return touch.Shown("Boot/TouchImg"); }), "the boot screen never offered its touch")) return false;
    if (!Expect(touch.Tap("Boot/TouchImg"), "the touch-to-start image is covered")) return false;
    if (!Expect(touch.WaitFor(5, [&] { return touch.World().SceneName() == "cafe_scene"; }), "touching the boot screen did not open the cafe"))
        return false;
    touch.Wait(touch.Step() * 2);
    // A data folder with the first-play tutorial behind it stops the run here; VillaLeg later
    // checks that the same flag is off.
    if (!Expect(Singleton<game::SettingMng>::Instance().Value().IsTutorial(), "a first start is not in the tutorial")) return false;
    done.push_back("boot");
    return true;
}

bool FirstHourBot::CafeTutorial() {
    for (int page = 0; page <= 8; ++page) {
        const std::string path = "Tutorial/" + std::to_string(page);
        if (!Expect(touch.Shown(path), "cafe tutorial: page " + std::to_string(page) + " is not shown")) return false;
        touch.Wait(kPageGuard);
        if (page == 4 || page == 8) {
            // These pages wait for the button they point at; a touch elsewhere leaves them.
            touch.Tap(path);
            if (!Expect(touch.Shown(path), "cafe tutorial: a touch moved page " + std::to_string(page) + " on")) return false;
            // The stray touch is followed by a full pause again, so that the touch on the button
            // does not come too early.
            touch.Wait(kPageGuard);
            if (!Expect(touch.Tap(path + "/Spot"), "cafe tutorial: page " + std::to_string(page) + "'s button cannot be touched")) return false;
        } else if (!Expect(touch.Tap(path), "cafe tutorial: page " + std::to_string(page) + " cannot be touched")) {
            return false;
        }
        // Page 4's button must do two things at once: set Tuto1F and bring up the cafe room.
        if (page == 4 && !Expect(Singleton<game::TraceMng>::Instance().Value().Tuto1F() && touch.Shown("Cafe/Room/Cafe0"),
                                 "cafe tutorial: the map's cafe did not open the cafe"))
            return false;
    }
    // Page 8's button has to close the tutorial and leave the map open, because the next touch is
    // on the map's lake.
    if (!Expect(touch.Shown("Map/MapPanel") && !touch.Shown("Tutorial"), "cafe tutorial: the last page did not leave the map open"))
        return false;
    done.push_back("cafe tutorial, pages 0 to 8");
    if (!Expect(touch.Tap("Map/MapPanel/Places/Lake"), "the map's lake cannot be touched")) return false;
    if (!Expect(touch.WaitFor(2, [&] { return touch.World().SceneName() == "find_scene"; }), "the lake did not open the find scene"))
        return false;
    touch.Wait(touch.Step() * 2);
    return true;
}

bool FirstHourBot::FindTutorial() {
    if (!Expect(Singleton<game::TraceMng>::Instance().Value().Tuto2F(), "find tutorial: \"tutorial_2\" was not recorded")) return false;
    if (!Expect(touch.Tap("Find/Tutorial/0"), "find tutorial: the first step cannot be touched")) return false;
    // Taken before the pass, so that a lastFindTime at or after it must come from this game and
    // not from an older value.
    const engine::DateTime started = engine::Clock::Now();
    if (!FindPass("Find/Tutorial/1", false)) return false;
    // CheckFindTime being false means that the wait is running. The second pass must still get its
    // start panel, which FindPass checks first.
    if (!Expect(!Singleton<game::TimeMng>::Instance().Value().CheckFindTime() &&
                    Singleton<game::TimeMng>::Instance().Value().lastFindTime >= started,
                "find tutorial: the free game did not start the wait"))
        return false;
    done.push_back("find tutorial, first pass");
    if (!FindPass("Find/Tutorial/6", true)) return false;
    const auto& roster = Singleton<game::MyFrdMng>::Instance().Value();
    if (!Expect(roster.Has(game::FriendType::Dog) && roster.Has(game::FriendType::Rabbit), "find tutorial: Dog and Rabbit are not both met"))
        return false;
    // Both passes are free, so the balance must still be exactly 200 after two games.
    if (!Expect(Singleton<game::InventoryMng>::Instance().Value().Berry() == 200, "find tutorial: the free passes cost berries")) return false;
    done.push_back("find tutorial, second pass and the yes to the villa");
    return true;
}

// Plays one whole free game, from the start panel to the answer. The first pass also touches the
// item board's step, answers no and waits for the second pass's hint; the second answers yes and
// leaves the wait for the villa to VillaLeg. The touches depend on panels opened by earlier ones,
// so their order is fixed.
bool FirstHourBot::FindPass(const std::string& hint, bool lastPass) {
    const std::string pass = lastPass ? "second pass: " : "first pass: ";
    if (!Expect(touch.Shown(hint) && touch.Shown("Find/RopeBuy"), "find tutorial, " + pass + "no start panel with its hint")) return false;
    if (!Expect(touch.Tap("Find/RopeBuy/Card/BtnStart"), "find tutorial, " + pass + "the start button cannot be touched")) return false;
    if (!lastPass && !Expect(touch.Tap("Find/Tutorial/2"), "find tutorial: the item board's step cannot be touched")) return false;
    // The first trace cell that ten items make usable.
    engine::GameObject* page = touch.At("Find/Items/Pages/PagesItem(Clone)");
    // Stays null when the board is missing or has no usable cell, and the check after the loop
    // reports both.
    engine::GameObject* cell = nullptr;
    for (int i = 0; page && i < page->ChildCount() && !cell; ++i)
        if (!page->Child(i)->Find("Inactive")) cell = page->Child(i);
    if (!Expect(cell != nullptr, "find tutorial, " + pass + "no trace of ten to choose")) return false;
    if (!Expect(touch.Tap(cell) && touch.Tap("Find/Items/BtnUse"), "find tutorial, " + pass + "the trace cannot be used")) return false;
    if (!Expect(touch.Tap("Find/Tutorial/4"), "find tutorial, " + pass + "the rope game's step cannot be touched")) return false;
    auto* game = touch.At("Find/FindGame")->GetComponent<find::FindGame>();
    // The cap of 100 pulls keeps a rope that does not come out from holding the run for ever; the
    // check below then fails.
    for (int pull = 0; pull < 100 && game->Running(); ++pull)
        if (!Expect(touch.Tap("Find/FindGame/BtnPull"), "find tutorial, " + pass + "the pull button cannot be touched")) return false;
    if (!Expect(!game->Running(), "find tutorial, " + pass + "the rope never came out")) return false;
    if (!Expect(touch.WaitFor(2, [&] { return touch.Shown("Find/Conver"); }), "find tutorial, " + pass + "no new friend's talk")) return false;
    auto* talk = touch.At("Find/Conver")->GetComponent<find::GetCharConver>();
    // Ends at the question. A touch that moves the talk by no step, or by two, stops the pass, so
    // the loop cannot hang.
    while (talk->Process() < find::GetCharConver::kQuestion) {
        const int before = talk->Process();
        touch.Wait(kTalkGuard);
        touch.Tap("Find/Conver");
        if (!Expect(talk->Process() == before + 1, "find tutorial, " + pass + "the talk did not move on")) return false;
    }
    if (!lastPass) {
        if (!Expect(touch.Shown("Find/Tutorial/5") && touch.Tap("Find/Conver/Conver/4/BtnNo"), "find tutorial: the no of the first talk"))
            return false;
        return Expect(touch.WaitFor(3, [&] { return touch.Shown("Find/Tutorial/6"); }), "find tutorial: the second pass did not open");
    }
    if (!Expect(touch.Shown("Find/Tutorial/8") && touch.Tap("Find/Conver/Conver/4/BtnYes"), "find tutorial: the yes of the second talk"))
        return false;
    return true;
}

bool FirstHourBot::VillaLeg() {
    touch.WaitFor(3, [&] { return touch.World().SceneName() == "villa_scene"; });
    if (!Expect(touch.World().SceneName() == "villa_scene", "villa leg: the yes did not open the villa")) return false;
    // The villa's tutorial: two steps touched anywhere on it, the step that waits for its map button, the last one.
    for (int step = 0; step <= 3; ++step) {
        const std::string path = "Villa/Tutorial/" + std::to_string(step);
        const std::string name = "villa tutorial: step " + std::to_string(step);
        if (!Expect(touch.WaitFor(3, [&] { return touch.Shown(path); }), name + " is not shown")) return false;
        touch.Wait(kPageGuard);
        // Steps 0, 1 and 3 are touched on the whole tutorial, step 2 on Villa/Tutorial/2/BtnMap.
        if (!Expect(touch.Tap(step == 2 ? path + "/BtnMap" : std::string("Villa/Tutorial")), name + " cannot be touched")) return false;
    }
    touch.Wait(touch.Step() * 2);
    if (!Expect(!touch.Shown("Villa/Tutorial"), "villa tutorial: the last step did not end it")) return false;
    if (!Expect(!Singleton<game::SettingMng>::Instance().Value().IsTutorial(), "villa tutorial: the first-play tutorial is not over"))
        return false;
    done.push_back("villa tutorial");
    // Back to the cafe through the map, as a player goes.
    if (!Expect(touch.Tap("Villa/BtnMap"), "villa: its map button cannot be touched")) return false;
    if (!Expect(touch.WaitFor(2, [&] { return touch.Shown("Map/MapPanel"); }), "villa: the map did not open")) return false;
    if (!Expect(touch.Tap("Map/MapPanel/Places/Cafe"), "map: the cafe cannot be touched")) return false;
    if (!Expect(touch.WaitFor(5, [&] { return touch.World().SceneName() == "cafe_scene"; }), "map: the cafe did not open"))
        return false;
    // The cafe's first help card: a touch puts it away once it has been up for its second.
    touch.Wait(1.1);
    if (!Expect(touch.Shown("Cafe/CafemainTuto"), "cafe: its first help was not shown")) return false;
    if (!Expect(touch.Tap("Cafe/CafemainTuto") && !touch.Shown("Cafe/CafemainTuto"), "cafe: its first help does not go at a touch"))
        return false;
    done.push_back("back in the cafe");
    // The friends just met come in: the cafe's own bot serves them as a player does.
    CafeBot cafe(touch.World(), frames, step, seed);
    // Both of the cafe bot's streams go into one buffer, which is shown only if the check on its
    // run fails.
    std::ostringstream log;
    const int result = cafe.Play(3, log, log);
    // A result of 0 is not enough: a run without a served customer fails too.
    if (!Expect(result == 0 && cafe.Served() > 0, "cafe: no customer was served in three minutes back in the cafe:\n" + log.str()))
        return false;
    done.push_back("first customer served (" + std::to_string(cafe.Served()) + " in three minutes)");
    return true;
}

}  // namespace app
