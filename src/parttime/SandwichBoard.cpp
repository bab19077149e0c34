/*
 * Runs the sandwich game as a chain of routines: StartGame resets the level and picks an order,
 * the banner slides through, then a dropper and a clock run side by side. StackIng judges each
 * catch and either throws the stack away, lets play go on, or ends the level. A cleared level
 * leads back to StartGame, while the last level or a run-out clock leads to End. Pausing stops the
 * dropper and the clock for good, and Play starts new ones from timeLeft; isNew and levelClear
 * tell it whether there is a level to resume.
 */
#include "parttime/SandwichBoard.h"

#include <cstdlib>

#include "base/Singleton.h"
#include "content/InterfaceTexts.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/BoxCollider.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "town/InputController.h"
#include "ui/Movement.h"
#include "ui/Ref.h"
#include "ui/SceneField.h"

namespace parttime {

using engine::GameObject;
using game::Singleton;

// Rows must hold recipes of level + 5 digits, because DropOne draws its place from that range. In
// the last row a digit may occur twice, as 3 does in "01235367".
const std::array<std::array<const char*, SandwichBoard::kOrders>, 4> SandwichBoard::kMenu = {{
    {"02167", "02168", "02169", "01567", "01568", "01569", "01467", "01468", "01469"},
    {"012567", "012568", "012569", "012467", "012468", "012469", "012367", "012368", "012369"},
    {"0123567", "0123568", "0123569", "0123467", "0123468", "0123469", "0124567", "0124568", "0124569"},
    {"01234567", "01234568", "01234569", "01235367", "01235368", "01235369", "01234367", "01234368", "01234369"},
}};

namespace {

bool English() { return Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English; }

// The board behind a back-key action, for as long as its object lives.
std::function<void()> OnBoard(ui::Ref<SandwichBoard> board, void (SandwichBoard::*step)()) {
    return [board, step] {
        if (SandwichBoard* b = board.Get()) (b->*step)();
    };
}

}  // namespace

// Skips the first character and wants digits up to the end: "317" gives 17, while "Bg" and a
// single character give -1.
int SandwichBoard::DropNumber(const std::string& name) {
    if (name.size() < 2) return -1;
    char* end = nullptr;
    const long n = std::strtol(name.c_str() + 1, &end, 10);
    return *end == '\0' ? static_cast<int>(n) : -1;
}

// Level 1 with order 2 gives "012569". An index outside the menu gives an empty string, which
// callers take as nothing to drop or compare.
std::string SandwichBoard::Recipe() const {
    if (level < 0 || level >= static_cast<int>(kMenu.size()) || order < 0 || order >= kOrders) return "";
    return kMenu[static_cast<size_t>(level)][static_cast<size_t>(order)];
}

// A level outside 0 to 3 is clamped. Losing at level 0 pays no items and 15 berries, at level 3
// two items and 30 berries.
JobGameResult SandwichBoard::FailResult(int level) {
    static constexpr int kItems[] = {0, 1, 1, 2};
    const int l = level < 0 ? 0 : level > 3 ? 3 : level;
    return {game::Parttime::Sandwich, false, kItems[l], 15 + 5 * l};
}

void SandwichBoard::Configure(const engine::ComponentData& data) {
    if (data.Has("stuffs")) stuffs = engine::Atlas(data.String("stuffs", stuffs.Folder()));
    ingredientPath = data.String("ingredientPath", ingredientPath);
    endPos = ui::IdField(data, "endPos", "EndPos");
    orderG = ui::IdField(data, "orderG", "Order");
    ingredient = ui::IdField(data, "ingredient", "Ingredient");
    time = ui::IdField(data, "time", "Time");
    timeAttack = ui::IdField(data, "timeAttack", "TimeAttack");
    play = ui::IdField(data, "play", "Play");
    levelG = ui::IdField(data, "levelG", "Level");
    success = ui::IdField(data, "success", "Success");
    pause = ui::IdField(data, "pause", "Pause");
    tuto1 = ui::IdField(data, "tuto1", "Tuto1");
    tuto2 = ui::IdField(data, "tuto2", "Tuto2");
    // These two have no default child: when absent they stay unset, and Init and Input search the
    // scene instead.
    if (data.Has("gameDone"))
        if (GameObject* o = data.Object("gameDone")) gameDone = o->Id();
    if (data.Has("input"))
        if (GameObject* o = data.Object("input")) input = o->Id();
}

// The search runs only when no object is set. An object without the component gives null, so
// callers check.
game::InputController* SandwichBoard::Input() const {
    if (GameObject* o = input.Get()) return o->GetComponent<game::InputController>();
    return engine::World::Get().FindFirst<game::InputController>(true);
}

GameObject* SandwichBoard::Bg() const {
    GameObject* bowl = play.Get();
    return bowl ? bowl->Find("Bg") : nullptr;
}

// Panels are hidden first, whatever state the scene left them in. A returning player goes straight
// into level 0; a first visit waits on the help pages with the banner hidden, and SecondTuto shows
// it again before starting.
void SandwichBoard::Init() {
    if (game::InputController* in = Input()) in->action = OnBoard(ui::Ref<SandwichBoard>(this), &SandwichBoard::Pause);
    if (!gameDone.Get())
        if (GameObject* o = engine::World::Get().FindGlobal("GameDone")) gameDone = o->Id();
    Show(success, false);
    Show(pause, false);
    Show(gameDone, false);
    Show(tuto1, false);
    Show(tuto2, false);
    level = 0;
    if (Singleton<game::SettingMng>::Instance().Value().SandTuto()) {
        StartGame();
        return;
    }
    Show(tuto1, true);
    Show(levelG, false);
}

void SandwichBoard::FirstTuto() {
    Show(tuto1, false);
    Show(tuto2, true);
}

void SandwichBoard::SecondTuto() {
    Show(tuto2, false);
    Show(levelG, true);
    StartGame();
    Singleton<game::SettingMng>::Instance().Value().SandTutoDone();
}

// InitValue must come before GetOrder, since it removes the old order card and would otherwise
// take the new one.
void SandwichBoard::StartGame() {
    InitValue();
    GetOrder();
    StartRoutine(SandwichStart());
}

// The handles are cleared too, so this can be called again, or before either routine has started.
void SandwichBoard::StopPlay() {
    StopRoutine(dropThings);
    StopRoutine(countDown);
    dropThings = {};
    countDown = {};
}

// Prepares the level without starting it. prevIng and dropCount are reset together: numbering
// begins again at 0, and an old prevIng would make StackIng refuse the new ingredients.
void SandwichBoard::InitValue() {
    StopPlay();
    stackN = 0;
    engine::SetText(timeAttack, "");
    levelClear = false;
    isNew = true;
    prevIng.reset();
    dropCount = 0;
    timeLeft = timeout;
    if (GameObject* banner = levelG.Get()) {
        if (GameObject* label = banner->Find("LevelText"))
            if (auto* t = label->GetComponent<engine::Text>())
                t->SetText(English() ? "Level " + std::to_string(level + 1) : std::to_string(level + 1) + " 단계");
        // The banner waits off to the left, keeping its height, for SandwichStart to slide it
        // through the middle and out to the right.
        banner->SetLocalPosition(engine::Vec2{-1500, banner->LocalPosition().y});
    }
    // Child 0 belongs to the holder; child 1 is the card GetOrder made for the level before.
    if (GameObject* holder = orderG.Get(); holder && holder->ChildCount() > 1) engine::World::Get().Destroy(holder->Child(1));
}

// The card's sprite is named by level and order, so level 1 with order 2 shows "12".
void SandwichBoard::GetOrder() {
    order = engine::Random::Range(0, kOrders);
    GameObject* holder = orderG.Get();
    if (!holder) return;
    GameObject* card = engine::World::Get().CreateObject("Menu" + std::to_string(level) + "-" + std::to_string(order), holder);
    card->SetPivot({0.5f, 0.5f});
    card->SetSize({340, 410});
    card->SetLocalScale({1, 1, 0});
    card->SetLocalPosition(engine::Vec2{7, 203});
    auto* image = card->AddComponent<engine::Image>();
    image->SetSprite(stuffs, std::to_string(level) + std::to_string(order));
    image->SetTakesHits(false);
}

// The level begins only after both slides have finished; a slide that reports false ends the
// routine with no dropper or clock. A pause during the banner does not stop it: the two routines
// then see isPause and return at once, leaving the start to Play.
engine::Routine SandwichBoard::SandwichStart() {
    GameObject* banner = levelG.Get();
    auto* move = banner ? banner->GetComponent<ui::Movement>() : nullptr;
    if (!move) {
        engine::Log::Error("sandwich game: the level banner has no Movement");
        co_return;
    }
    const float y = banner->LocalPosition().y;
    const bool in = co_await move->MoveTo({0, y}, 2);
    if (!in) co_return;
    co_await engine::WaitSeconds(1.5);
    const bool out = co_await move->MoveTo({1500, y}, 2);
    if (!out) co_return;
    dropThings = StartRoutine(DropThings());
    countDown = StartRoutine(CountDown());
    // From here the empty bowl counts as the top of the stack; the first catch takes the tag over.
    if (GameObject* bg = Bg()) bg->SetTag("stack");
}

// isNew is cleared even when paused, because that is how Play knows the banner is over and the
// level can be started.
engine::Routine SandwichBoard::DropThings() {
    isNew = false;
    if (isPause) co_return;
    while (true) {
        DropOne();
        co_await engine::WaitSeconds(kDropEvery);
    }
}

void SandwichBoard::DropOne() {
    GameObject* parent = ingredient.Get();
    const std::string recipe = Recipe();
    if (!parent || recipe.empty()) return;
    // The range equals the recipe's length, 5 at level 0 and 8 at level 3, so a digit that occurs
    // twice in the recipe falls twice as often.
    const int place = engine::Random::Range(0, level + 5);
    const char digit = recipe[static_cast<size_t>(place) % recipe.size()];
    const int lane = engine::Random::Range(0, kLanes);
    engine::World& world = engine::World::Get();
    GameObject* ing = world.Instantiate(ingredientPath + digit, parent);
    if (!ing) return;
    auto* move = ing->GetComponent<ui::Movement>();
    if (!move) move = ing->AddComponent<ui::Movement>();
    ing->SetLocalPosition(engine::Vec2{dropPos[static_cast<size_t>(lane)], ing->LocalPosition().y});
    // The number goes up only for ingredients really made, and gives StackIng the order in which
    // they fell.
    ing->SetName(std::string(1, digit) + std::to_string(dropCount++));
    engine::Vec2 end{ing->LocalPosition().x, -1000};
    if (GameObject* marker = endPos.Get()) {
        // One marker serves all lanes: it is moved under this lane and its position copied as the
        // end of the fall.
        marker->SetLocalPosition(engine::Vec2{ing->LocalPosition().x, marker->LocalPosition().y});
        end = marker->LocalPosition();
    }
    // The callback keeps the id, not the pointer, since the ingredient may be destroyed before its
    // fall ends.
    const engine::ObjectId id = ing->Id();
    move->MoveStart(ing->LocalPosition(), end, [id] {
        if (GameObject* o = id.Get()) o->SetActive(false);
    }, kFallSpeed);
}

// 9 shows as "00:09" and 10 as "00:10". From 5 down the big count shows as well.
void SandwichBoard::ShowTime(int count) {
    if (count <= 5) engine::SetText(timeAttack, std::to_string(count));
    engine::SetText(time, (count <= 9 ? "00:0" : "00:") + std::to_string(count));
}

// Counts from timeLeft down to 0 and shows each number for a second, so the loss comes a second
// after "00:00" appears. timeLeft is stored before the wait; a resumed clock therefore shows the
// interrupted number again for a full second.
engine::Routine SandwichBoard::CountDown() {
    if (isPause) co_return;
    int count = timeLeft;
    while (count >= 0) {
        timeLeft = count;
        ShowTime(count);
        co_await engine::WaitSeconds(1);
        --count;
    }
    engine::SetText(timeAttack, "");
    FailGame();
}

void SandwichBoard::StackIng(GameObject& go, GameObject& col) {
    const int number = DropNumber(col.Name());
    // Only an ingredient dropped later than the last one caught may land. After drop 17, numbers
    // up to 17 are ignored, which also covers a repeated report of the same catch.
    if (prevIng && DropNumber(*prevIng) >= number) return;
    if (auto* move = col.GetComponent<ui::Movement>()) move->MoveDone();
    col.SetParent(go.Parent(), true);
    col.SetTag("stack");
    const auto* goBox = go.GetComponent<engine::BoxCollider>();
    const auto* colBox = col.GetComponent<engine::BoxCollider>();
    // Finds the top edge of the lower box, then raises the caught one until its bottom edge rests
    // there. With no offsets, a lower box 40 high at y 0 and a caught box 20 high give y = 20 + 10
    // = 30.
    float y = go.LocalPosition().y;
    if (goBox) y += goBox->Offset().y + goBox->Size().y * 0.5f;
    if (colBox) y += -colBox->Offset().y + colBox->Size().y * 0.5f;
    col.SetLocalPosition(engine::Vec2{0, y});
    // Just one object carries the stack tag, the top one, so the next ingredient is caught at the
    // right height.
    go.SetTag("Untagged");
    prevIng = col.Name();
    const std::string recipe = Recipe();
    if (recipe.empty()) return;
    // stackN is the index of the digit wanted next. With "02167" and stackN 1, a "2" is right and
    // a "1" clears the bowl. prevIng keeps the wrong ingredient's name, so earlier drops stay
    // refused.
    if (static_cast<size_t>(stackN) >= recipe.size() || col.Name()[0] != recipe[static_cast<size_t>(stackN)]) {
        stackN = 0;
        DestroyIng();
        if (GameObject* bg = Bg()) bg->SetTag("stack");
        return;
    }
    ++stackN;
    if (static_cast<size_t>(stackN) == recipe.size()) {
        if (level == maxLevel) SuccessGame();
        else SuccessLevel();
    }
}

// Spares the base and any child named "Play"; everything else in the bowl is stacked food.
void SandwichBoard::DestroyIng() {
    GameObject* bowl = play.Get();
    if (!bowl) return;
    engine::World& world = engine::World::Get();
    for (int i = 0; i < bowl->ChildCount(); ++i) {
        GameObject* c = bowl->Child(i);
        if (c->Name() != "Bg" && c->Name() != "Play" && !c->IsDestroying()) world.Destroy(c);
    }
}

// levelClear is set before the banner shows, so that Play does not restart the finished level's
// clock. The level is raised here, ahead of the StartGame that GameInterval calls.
void SandwichBoard::SuccessLevel() {
    StopPlay();
    engine::SetText(timeAttack, "");
    levelClear = true;
    level += 1;
    StartRoutine(GameInterval());
}

engine::Routine SandwichBoard::GameInterval() {
    Show(success, true);
    // Untagging the top keeps falling ingredients from being stacked while the banner shows.
    if (GameObject* bowl = play.Get())
        if (GameObject* top = bowl->LastChild()) top->SetTag("Untagged");
    co_await engine::WaitSeconds(2.5);
    Show(success, false);
    DestroyIng();
    StartGame();
}

void SandwichBoard::SuccessGame() {
    StopPlay();
    engine::SetText(timeAttack, "");
    if (GameObject* bowl = play.Get())
        if (GameObject* top = bowl->LastChild()) top->SetTag("Untagged");
    levelClear = true;
    StartRoutine(GameSuccess());
}

engine::Routine SandwichBoard::GameSuccess() {
    Show(success, true);
    co_await engine::WaitSeconds(3);
    // Paused under the banner, the won game ends once the player plays on, not under the pause panel.
    while (isPause) co_await engine::NextFrame();
    End({game::Parttime::Sandwich, true, 3, 40});
}

void SandwichBoard::FailGame() { End(FailResult(level)); }

// Only the first result counts; later calls leave the pay and the end panel as they are.
void SandwichBoard::End(const JobGameResult& r) {
    if (result) return;
    result = r;
    Object().SetActive(false);
    const game::InterfaceText* timeOut = game::InterfaceTexts::Find("TimeOut");
    JobGameEnd::Show(gameDone, r, timeOut ? timeOut->korean : "", timeOut ? timeOut->english : "");
}

// Stops the dropper and clock but keeps timeLeft, the stack and dropCount for Play. The back key
// now resumes, and Play hands it back to Pause.
void SandwichBoard::Pause() {
    isPause = true;
    Show(pause, true);
    StopPlay();
    // Ingredients in mid-air freeze during a level; once it is cleared they may fall on.
    if (!levelClear)
        if (GameObject* parent = ingredient.Get())
            for (ui::Movement* m : parent->GetComponentsInChildren<ui::Movement>(true)) m->Pause();
    if (game::InputController* in = Input()) in->action = OnBoard(ui::Ref<SandwichBoard>(this), &SandwichBoard::Play);
}

void SandwichBoard::Play() {
    isPause = false;
    Show(pause, false);
    // Only a level in play has a clock and a dropper to go on with: not before the first one has
    // dropped, and not while a cleared level's banner shows.
    if (!isNew && !levelClear && !result) {
        countDown = StartRoutine(CountDown());
        dropThings = StartRoutine(DropThings());
    }
    if (GameObject* parent = ingredient.Get())
        for (ui::Movement* m : parent->GetComponentsInChildren<ui::Movement>(true)) m->Play();
    if (game::InputController* in = Input()) in->action = OnBoard(ui::Ref<SandwichBoard>(this), &SandwichBoard::Pause);
}

// Clears the sandwich job's friend before the scene changes.
void SandwichBoard::ToParttime() {
    Singleton<game::ParttimeDataMng>::Instance().Value().ChangeSandwichFrd(std::nullopt);
    engine::World::Get().LoadScene("parttime_scene");
}

}  // namespace parttime
