/*
 * Lets the player pick one friend for a job and sends that friend off for tickets. Load builds a
 * face per friend and covers those who cannot go with a tagged mark; OnClick reads the tag to
 * explain the reason, or selects an unmarked face. The choice waits in character until Go checks
 * it, takes the tickets, records the job and closes the board. happyF and happyT carry the touched
 * friend and mark over to the cheer-up buttons, which both end in Cheered. Load reads job for the
 * note and the marks, so Job must be called first.
 */
#include "parttime/CharChoiceBoard.h"

#include <cstdio>

#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/AdMng.h"
#include "services/AnalyticsMng.h"
#include "ui/FriendUI.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"

namespace parttime {
namespace {

using game::Parttime;
using game::Singleton;

// The first label at or below the object, hidden or not: its text sits on a child.
void SetTextBelow(engine::GameObject* o, const std::string& text) {
    if (auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr) t->SetText(text);
}

// The jobs searched for a friend already at work; a job left out here would let its worker be
// picked a second time.
constexpr Parttime kJobs[] = {Parttime::Babysitter, Parttime::Sandwich, Parttime::Delivery, Parttime::Salon};

// A marker or mark over a whole face: it covers the face cell exactly.
engine::GameObject* NewCover(const std::string& name, engine::GameObject& face, const std::string& sprite, bool hits) {
    engine::GameObject* o = engine::World::Get().CreateObject(name, &face);
    o->SetAnchors({0, 0}, {1, 1});
    o->SetPivot({0.5f, 0.5f});
    o->SetAnchoredPos({0, 0});
    // With the anchors on opposite corners, zero size means no margin, so the cover follows the
    // cell whatever its size.
    o->SetSize({0, 0});
    o->SetLocalScale({1, 1, 1});
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    // Reason marks take hits, so a tap lands on them and their tag reaches OnClick. The selection
    // marker does not, so the face below it still gets the tap.
    image->SetTakesHits(hits);
    return o;
}

// The word under a mark, so the reason reads without the picture's key.
void AddMarkLabel(engine::GameObject& mark, const std::string& text) {
    engine::GameObject* o = engine::World::Get().CreateObject("Label", &mark);
    o->SetAnchors({0.5f, 0}, {0.5f, 0});
    o->SetPivot({0.5f, 0});
    o->SetAnchoredPos({0, 8});
    o->SetSize({290, 56});
    auto* t = o->AddComponent<engine::Text>();
    t->SetFontSize(34);
    t->SetColor({255, 251, 243, 255});
    t->SetAlign(engine::TextAlign::MiddleCenter);
    t->SetWrap(false);
    t->SetText(text);
}

std::string Clock(engine::TimeSpan remain) {
    // A time already run out shows as zero instead of negative parts. Hours are not wrapped at a
    // day: 3725 seconds gives 01:02:05 and 90000 gives 25:00:00.
    long long s = static_cast<long long>(remain.TotalSeconds());
    if (s < 0) s = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

}  // namespace

void CharChoiceBoard::Configure(const engine::ComponentData& data) {
    needSelect = ui::IdField(data, "needSelect", "NeedSelect");
    needTicket = ui::IdField(data, "needTicket", "NeedTicket");
    needBerry = ui::IdField(data, "needBerry", "NeedBerry");
    note = ui::IdField(data, "note", "Card/Note");
    charsHolder = ui::IdField(data, "charsHolder", "Card/Chars");
    other = ui::IdField(data, "other", "Other");
    happiness = ui::IdField(data, "happiness", "Happiness");
    charTuto = ui::IdField(data, "charTuto", "../CharTuto");
    ticket = ui::IdField(data, "ticket", "../Ticket");
    myBerry = ui::RefField<ui::MyBerry>(data, "myBerry", "../MyBerry");
}

std::string CharChoiceBoard::NoteOf(Parttime job, bool english) {
    switch (job) {
        case Parttime::Babysitter:
            return english ? "Only friends with 20 or more consideration can take this job!" : "배려심 20 이상인 친구만\n참여할 수 있어요!";
        case Parttime::Sandwich:
            return english ? "Only friends with 20 or more confidence can take this job!" : "자신감 20 이상인 친구만\n참여할 수 있어요!";
        case Parttime::Delivery:
            return english ? "Only friends with 20 or more courage can take this job!" : "용기 20 이상인 친구만\n참여할 수 있어요!";
        case Parttime::Salon:
            return english ? "Only friends with 20 or more curiosity can take this job!" : "호기심 20 이상인 친구만\n참여할 수 있어요!";
    }
    return "";
}

std::string CharChoiceBoard::MarkOf(const game::Friend& frd, Parttime job) {
    // Checked first, because FactsOf is then asked which status value this job compares.
    if (!game::IsDefined<Parttime>(static_cast<int32_t>(job))) return "";
    // The limit itself passes: 20 is enough, 19 is marked. The first test that hits wins, so a
    // friend who is short of the value and also unhappy shows only "inactive", which cheering up
    // cannot lift.
    if (frd.status.*game::FactsOf(job).needed < statusLimit) return "inactive";
    const auto& record = Singleton<game::ParttimeDataMng>::Instance().Value();
    // All the jobs are searched, not just the one asked about, so a friend at work anywhere is
    // held back.
    for (Parttime j : kJobs) {
        auto working = record.Frd(j);
        if (working && working->type == frd.type) return "other";
    }
    // Tested last, so the cheer-up is offered only to a friend whom nothing else holds back.
    // Happiness 79 is marked, 80 is not.
    if (frd.status.happiness < happyLimit) return "happy";
    return "";
}

void CharChoiceBoard::Load() {
    // The old choice and its marker go first; otherwise a friend picked for one job would stay
    // chosen when the board is filled for another.
    character.reset();
    if (engine::GameObject* marker = selected.Get()) engine::World::Get().Destroy(marker);
    selected = {};
    isClicked = false;
    const bool english = cafe::GameState::English();
    SetTextBelow(note.Get(), NoteOf(job, english));
    chars.clear();
    std::vector<engine::GameObject*> cells;
    Singleton<game::MyFrdMng>::Instance().Value().ForEach([&](game::FriendType, const std::shared_ptr<game::Friend>& frd) {
        ui::FriendUI* face = ui::FriendUI::BuildFace(frd);
        SetInActive(face->Object(), job);
        chars.emplace_back(face);
        cells.push_back(face->ObjectPtr());
    });
    Board::Load(cells, prefabPath, 1, 20, charsHolder.Get(), -1);
    ShowTickets();
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    // The help opens once. It counts as seen when it is shown, not when the player closes it.
    if (!setting.PartchooseTuto()) {
        Show(charTuto, true);
        setting.PartchooseTutoDone();
    }
}

void CharChoiceBoard::SetInActive(engine::GameObject& face, Parttime forJob) {
    auto* cell = face.GetComponent<ui::FriendUI>();
    if (!cell || !cell->info) return;
    const std::string mark = MarkOf(*cell->info, forJob);
    // A face left without a mark is what OnClick accepts as a choice.
    if (mark.empty()) return;
    const bool english = cafe::GameState::English();
    // Mark names and picture names differ: "inactive" uses notready, "other" uses already and
    // "happy" uses nothappy. English adds a suffix, as in notreadyeng.
    const std::string key = mark == "inactive" ? "notready" : mark == "other" ? "already" : "nothappy";
    engine::GameObject* o = NewCover(mark, face, sign.Get(english ? key + "eng" : key), true);
    o->SetTag(mark);
    AddMarkLabel(*o, mark == "inactive" ? (english ? "Not ready" : "능력 부족")
                     : mark == "other"  ? (english ? "Working" : "일하는 중")
                                        : (english ? "Unhappy" : "기분 나쁨"));
}

// Returns whether the tap was used. A tagged hit is a mark, so its friend is found through the
// parent face, and each kind of mark returns before the selection at the end; a marked friend
// therefore cannot be chosen by a tap.
bool CharChoiceBoard::OnClick(engine::GameObject& hit) {
    if (isClicked) return false;
    engine::GameObject* face = &hit;
    if (hit.Tag() != "Untagged") {
        engine::GameObject* parent = hit.Parent();
        auto* cell = parent ? parent->GetComponent<ui::FriendUI>() : nullptr;
        if (!cell || !cell->info) return false;
        // Kept for the cheer-up buttons, which run later and have no hit of their own. The mark is
        // held by id, since it may be gone by then.
        happyF = cell->info;
        happyT = hit.Id();
        // The tap is used up without a panel; the label on the mark already gives the reason.
        if (hit.Tag() == "inactive") return true;
        if (hit.Tag() == "other") {
            const auto& record = Singleton<game::ParttimeDataMng>::Instance().Value();
            // The tag tells only that the friend is working, not where, so the record is searched
            // again. The job found supplies the remaining time and the picture.
            for (Parttime j : kJobs) {
                auto working = record.Frd(j);
                if (!working || working->type != happyF->type) continue;
                Show(other, true);
                engine::GameObject* panel = other.Get();
                SetTextBelow(panel ? panel->Find("TimeText") : nullptr, Clock(record.Remain(j)));
                if (engine::GameObject* picture = panel ? panel->Find("Image") : nullptr)
                    if (auto* image = picture->GetComponent<engine::Image>()) image->SetSprite(sign.Get(std::string(game::FactsOf(j).sprite)));
                break;
            }
            return true;
        }
        if (hit.Tag() == "happy") {
            Show(happiness, true);
            engine::GameObject* panel = happiness.Get();
            SetTextBelow(panel ? panel->Find("HappyText") : nullptr, std::to_string(happyF->status.happiness));
            return true;
        }
    }
    auto* cell = face->GetComponent<ui::FriendUI>();
    // An untagged hit has to be the face cell itself; anything without friend data is left unused.
    if (!cell || !cell->info) return false;
    SelectSuccess(cell->info->type, *face);
    return true;
}

void CharChoiceBoard::SelectSuccess(game::FriendType type, engine::GameObject& face) {
    character = type;
    // Holds off OnClick while the hints and the marker change.
    isClicked = true;
    Show(needSelect, false);
    Show(needTicket, false);
    SetSelected(face);
    isClicked = false;
}

void CharChoiceBoard::SetSelected(engine::GameObject& face) {
    // One marker serves all faces: a live one is moved and centred again, and a new one is made
    // only when none is left, as after Load or Close.
    if (engine::GameObject* marker = selected.Get(); marker && !marker->IsDestroying()) {
        marker->SetParent(&face, true);
        marker->SetAnchoredPos({0, 0});
        return;
    }
    const bool english = cafe::GameState::English();
    selected = NewCover("Selected", face, sign.Get(english ? "selectedeng" : "selected"), false)->Id();
}

void CharChoiceBoard::GoAlone() { Go(1); }

void CharChoiceBoard::GoWith() {
    // Go has already closed the board here, which clears the choice but leaves job, so the scene
    // can still be looked up.
    if (!Go(2)) return;
    if (engine::World* world = engine::World::Current()) world->LoadScene(std::string(game::FactsOf(job).scene));
}

// Nothing is spent until every check has passed: no choice, a friend no longer in the roster or
// too few tickets only brings up a hint. After that the tickets are gone and the friend pays 5
// happiness for the trip.
bool CharChoiceBoard::Go(int tickets) {
    if (!character) {
        Show(needSelect, true);
        return false;
    }
    auto frd = Singleton<game::MyFrdMng>::Instance().Value().Get(character);
    if (!frd) {
        Show(needSelect, true);
        return false;
    }
    if (!(tickets == 1 ? UseOneTicket() : UseTwoTicket())) {
        Show(needTicket, true);
        return false;
    }
    frd->AddHappiness(-5);
    // Has to come before Close, which resets character; after it the job would be recorded with no
    // friend.
    SaveParttimeData();
    Close();
    return true;
}

bool CharChoiceBoard::UseOneTicket() {
    auto& inventory = Singleton<game::InventoryMng>::Instance().Value();
    if (inventory.Ticket() < 1) return false;
    inventory.UseTicket(1);
    ShowTickets();
    return true;
}

bool CharChoiceBoard::UseTwoTicket() {
    auto& inventory = Singleton<game::InventoryMng>::Instance().Value();
    // Both tickets are taken or neither: with one left this returns false and the one stays.
    if (inventory.Ticket() < 2) return false;
    inventory.UseTicket(2);
    ShowTickets();
    return true;
}

void CharChoiceBoard::ShowTickets() {
    engine::GameObject* o = ticket.Get();
    if (auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr)
        t->SetText(std::to_string(Singleton<game::InventoryMng>::Instance().Value().Ticket()));
}

void CharChoiceBoard::SaveParttimeData() {
    auto& record = Singleton<game::ParttimeDataMng>::Instance().Value();
    record.ChangeTime(job);
    record.ChangeFrd(job, character);
}

void CharChoiceBoard::MakeHappyBerry() {
    if (!happyF) return;
    // A refused payment changes nothing: the friend stays unhappy and unchosen.
    if (!Singleton<game::InventoryMng>::Instance().Value().Sub(happyBerry)) {
        Show(needBerry, true);
        return;
    }
    // The berries are already paid at this point; the counter only shows it and may be absent.
    if (ui::MyBerry* counter = myBerry.Get()) {
        counter->ShowBerry();
        counter->ShowDiff(-happyBerry);
    }
    Cheered(5);
}

void CharChoiceBoard::MakeHappyAd() {
    if (!happyF) return;
    // The gain comes only from the callback, so this call by itself changes no happiness, and
    // without an AdMng the button does nothing.
    if (auto* ad = services::AdMng::Find())
        ad->ShowRewardAd(services::AdMng::kFriendCheer, Object().Id(), [this](int, int) { SuccessHappyAd(); });
}

void CharChoiceBoard::SuccessHappyAd() {
    if (!happyF) return;
    services::AnalyticsMng::Record("ad_happy");
    Cheered(100);
}

// The shared end of both cheer-ups, with 5 from berries and 100 from the video. The friend is then
// selected directly, without asking MarkOf again. The face is reached through the mark, so the
// mark is destroyed last; if it is already gone, the happiness is still added but nobody is
// selected.
void CharChoiceBoard::Cheered(int gain) {
    happyF->AddHappiness(gain);
    Show(happiness, false);
    engine::GameObject* mark = happyT.Get();
    engine::GameObject* face = mark ? mark->Parent() : nullptr;
    if (face) SelectSuccess(happyF->type, *face);
    if (mark) engine::World::Get().Destroy(mark);
    happyT = {};
}

void CharChoiceBoard::Close() {
    DestroyAllPages();
    Show(other, false);
    Show(happiness, false);
    Show(needSelect, false);
    Show(needTicket, false);
    Show(needBerry, false);
    Object().SetActive(false);
    // These refer to faces on the pages just destroyed, so they are dropped with them. job is
    // kept, because GoWith still needs it.
    chars.clear();
    selected = {};
    character.reset();
}

}  // namespace parttime
