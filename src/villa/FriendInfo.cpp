/*
 * Runs a friend's profile panel: Load opens it for one friend and fills in name, values and quest
 * pages, ShowStory opens the next chapter, and Close puts the panel back for the next friend.
 * `info` is the friend on show, and the loaders do nothing while it is null. Quest pages are
 * children of `questParent`; `startPage` and `questPage` are indexes among them and are set by
 * LoadQuest, which therefore runs before any paging. Other objects are held by id or Ref and
 * looked up at each use, so a missing one skips its own step.
 */
#include "villa/FriendInfo.h"

#include "base/Singleton.h"
#include "content/EnumNames.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"
#include "ui/StarShow.h"
#include "villa/MyFriendsBoard.h"
#include "villa/StoryBoard.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace villa {

using game::Singleton;

namespace {

// This order is shared by the key tables in Configure, `valueTexts`, `sliders` and the numbers in
// LoadStatus; change them together.
constexpr const char* kValueNames[6] = {"Friendship", "Happiness", "Curiosity", "Courage", "Consider", "Confidence"};

bool English() { return Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English; }

void SetShown(engine::ObjectId id, bool shown) {
    if (engine::GameObject* o = id.Get()) o->SetActive(shown);
}

// `row` indexes the tables directly and must be 0 to 3.
std::string ChapterTitle(int row, bool english) {
    static const char* const en[4] = {"The First Story", "The Second Story", "The Third Story", "The Last Story"};
    static const char* const ko[4] = {"첫 번째 이야기", "두 번째 이야기", "세 번째 이야기", "마지막 이야기"};
    return (english ? en : ko)[row];
}

}  // namespace

void FriendInfo::Configure(const engine::ComponentData& data) {
    if (data.Has("quests")) quests = engine::Atlas(data.String("quests", quests.Folder()));
    friendPos = ui::IdField(data, "friendPos", "FriendPos");
    nameObj = ui::IdField(data, "name", "Name");
    storyBtns = ui::IdField(data, "storyBtns", "StoryBtn");
    storyBoard = ui::RefField<StoryBoard>(data, "storyBoard", "../Story");
    friendsBoard = ui::RefField<MyFriendsBoard>(data, "friendsBoard", "../FriendsBoard");
    storyText = ui::IdField(data, "storyText", "Quest/StoryText");
    btnStory = ui::IdField(data, "btnStory", "Quest/BtnStory");
    questParent = ui::IdField(data, "questParent", "Quest/PagesQuest");
    tuto = ui::IdField(data, "tuto", "../ProfileTuto");
    starUp = ui::IdField(data, "starUp", "../StarUp");
    myBerry = ui::RefField<ui::MyBerry>(data, "myBerry", "../MyBerry");
    static constexpr const char* textKeys[6] = {"friendshipText", "happinessText", "curiosityText",
                                                "courageText", "considerText", "confidenceText"};
    static constexpr const char* sliderKeys[6] = {"friendship", "happinessS", "curiosityS", "courageS", "considerS", "confidenceS"};
    for (size_t i = 0; i < 6; ++i) {
        const std::string name = kValueNames[i];
        valueTexts[i] = ui::IdField(data, textKeys[i], "Values/" + name + "Text");
        // The friendship slider has no suffix: index 0 gives "Values/Friendship", index 1
        // "Values/HappinessS".
        sliders[i] = ui::IdField(data, sliderKeys[i], "Values/" + name + (i == 0 ? "" : "S"));
    }
}

// Prepares the story board while no friend is chosen, then hides the panel until Load.
void FriendInfo::Init() {
    if (StoryBoard* board = storyBoard.Get()) board->Init();
    Object().SetActive(false);
}

void FriendInfo::Load(std::shared_ptr<game::Friend> friendInfo) {
    if (!friendInfo) return;
    questPage = 0;
    isOpen = true;
    Object().SetActive(true);
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    // The tutorial is marked done as soon as it is shown, so later profiles open without it.
    if (!setting.VillaTuto()) {
        SetShown(tuto, true);
        setting.VillaTutoDone();
    }
    info = std::move(friendInfo);
    // Each opening of a profile raises friendship by 0.1. This comes before LoadStatus so that the
    // text and slider show the raised value.
    info->AddFriendship(0.1f);
    if (engine::GameObject* o = friendPos.Get())
        if (auto* image = o->GetComponent<engine::Image>()) image->SetSprite(friendPath + std::string(game::Name(info->type)));
    if (StoryBoard* board = storyBoard.Get()) board->Init(info);
    LoadName();
    LoadStatus();
    LoadQuest();
}

std::string FriendInfo::DisplayName(const game::Friend& f, bool english) {
    if (!english) return f.name;
    const std::string eng = game::FriendMng::GetEngName(f.type);
    // A four-byte English name is split over two lines, so "Luna" becomes "Lu" above "na"; other
    // lengths stay on one line.
    if (eng.size() == 4) return eng.substr(0, 2) + "\n" + eng.substr(2);
    return eng;
}

void FriendInfo::LoadName() {
    if (info) engine::SetText(nameObj, DisplayName(*info, English()));
}

std::string FriendInfo::FriendshipText(float friendship) {
    // Rounding to tenths first decides whether a decimal is shown: 12.34 gives 123 tenths and
    // "12.3", while 12.04 gives 120 and plain "12". A tie such as 0.25 goes to the even tenth,
    // "0.2".
    const double tenths = std::nearbyint(static_cast<double>(friendship) * 10.0);  // ties to even
    if (std::fmod(tenths, 10.0) == 0) return std::to_string(static_cast<long long>(tenths / 10.0));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
    return buf;
}

void FriendInfo::LoadStatus() {
    if (!info) return;
    const game::Status& s = info->status;
    // Slot 0 is a filler, since friendship is a float and is read separately below.
    const int ints[6] = {0, s.happiness, s.curiosity, s.courage, s.consider, s.confidence};
    for (size_t i = 0; i < 6; ++i) {
        const float value = i == 0 ? s.friendship : static_cast<float>(ints[i]);
        engine::SetText(valueTexts[i], i == 0 ? FriendshipText(s.friendship) : std::to_string(ints[i]));
        if (engine::GameObject* o = sliders[i].Get())
            if (auto* slider = o->GetComponent<engine::Slider>()) slider->SetValue(value / 100.0f);
    }
}

// A row is filled from the front, so the first empty slot ends it. A row with no quests counts as
// complete.
bool FriendInfo::RowComplete(const game::Friend& f, int row) {
    if (row < 0 || row > 3) return false;
    for (const auto& q : f.quest[static_cast<size_t>(row)]) {
        if (!q) break;
        if (q->done < q->times) return false;
    }
    return true;
}

void FriendInfo::ShowPage(int index, bool shown) {
    engine::GameObject* holder = questParent.Get();
    if (!holder) return;
    if (engine::GameObject* page = holder->Child(index)) page->SetActive(shown);
}

void FriendInfo::LoadQuest() {
    engine::GameObject* holder = questParent.Get();
    if (!info || !holder) return;
    // ShowStory calls this again while the panel is open, so pages of the previous chapter may
    // still be in the holder. They are hidden, and the new ones are added behind them: with two
    // old pages and three new, `startPage` is 2 and paging runs over 2 to 4.
    startPage = questPage = holder->ChildCount();
    for (int i = 0; i < holder->ChildCount(); ++i) holder->Child(i)->SetActive(false);
    if (engine::GameObject* buttons = storyBtns.Get())
        for (int i = 0; i < 4; ++i)
            if (engine::GameObject* b = buttons->Find(std::to_string(i))) b->SetActive(i < info->story);
    // The row picks both the chapter title and the quests, so the two agree.
    const int row = QuestRow(*info);
    const bool english = English();
    engine::SetText(storyText, ChapterTitle(row, english));
    for (const auto& q : info->quest[static_cast<size_t>(row)]) {
        if (!q) break;
        engine::GameObject* page = engine::World::Get().Instantiate(questPrefab, holder);
        if (!page) break;
        if (auto* icon = page->GetComponentInChildren<engine::Image>(true)) icon->SetSprite(quests, std::string(game::Name(q->type)));
        const auto texts = page->GetComponentsInChildren<engine::Text>(true);
        const std::string times = std::to_string(q->times), done = std::to_string(q->done);
        if (texts.size() > 0) {
            if (q->type == game::QuestType::Tree) texts[0]->SetText(english ? "Converse " + times + "times" : times + "번 대화하기");
            else texts[0]->SetText(english ? "Go " + times + "times" : times + "번 가기");
        }
        if (texts.size() > 1) texts[1]->SetText(english ? "Complete\n" + done + "times" : done + "번 완료");
        // Pages start hidden; ShowPage below then reveals just the first new one.
        page->SetActive(false);
    }
    ShowPage(questPage, true);
    // The button for the next chapter appears once each quest of the row has reached its `times`.
    SetShown(btnStory, RowComplete(*info, row));
}

void FriendInfo::NextPage() {
    engine::GameObject* holder = questParent.Get();
    if (!holder || holder->ChildCount() == 0) return;
    ShowPage(questPage, false);
    // Past the last page it wraps to `startPage`, not to 0, which may be a page of an earlier
    // chapter.
    questPage = questPage >= holder->ChildCount() - 1 ? startPage : questPage + 1;
    ShowPage(questPage, true);
}

void FriendInfo::PrevPage() {
    engine::GameObject* holder = questParent.Get();
    if (!holder || holder->ChildCount() == 0) return;
    ShowPage(questPage, false);
    // Going back from the first current page wraps to the last child.
    questPage = questPage <= startPage ? holder->ChildCount() - 1 : questPage - 1;
    ShowPage(questPage, true);
}

// The star display is found among the panel's siblings, and the first one counts.
ui::StarShow* FriendInfo::StarDisplay() const {
    engine::GameObject* parent = Object().Parent();
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (auto* star = parent->Child(i)->GetComponent<ui::StarShow>()) return star;
    return nullptr;
}

void FriendInfo::ShowStory() {
    if (!info) return;
    // Read before StoryUpgrade, so this is the step on from story 3, and the only one that adds to
    // the star's count.
    if (info->story == 3) {
        const bool up = Singleton<game::StoreMng>::Instance().Value().Star().AddDone();
        ui::StarShow* star = StarDisplay();
        if (up) {
            // Init redraws the picture and the status, so ShowStatus alone is needed only when the
            // level stayed the same.
            if (star) star->Init();
            SetShown(starUp, true);
            if (MyFriendsBoard* board = friendsBoard.Get()) board->Load();
        } else if (star) {
            star->ShowStatus();
        }
    }
    // A chapter opened pays its berries: the counter shows the new total and what it added.
    const int before = Singleton<game::InventoryMng>::Instance().Value().Berry();
    // The berry total is read on both sides of this call, so the difference is what the call paid
    // and nothing else.
    info->StoryUpgrade();
    const int paid = Singleton<game::InventoryMng>::Instance().Value().Berry() - before;
    if (ui::MyBerry* counter = myBerry.Get(); counter && paid != 0) {
        counter->ShowDiff(paid);
        counter->ShowBerry();
    }
    // Runs after the upgrade so that the pages, title and replay buttons belong to the new
    // chapter.
    LoadQuest();
    // Chapters are numbered from 0 on the board: when `story` has become 1, chapter 0 plays.
    if (StoryBoard* board = storyBoard.Get()) board->ShowStory(info->story - 1);
}

void FriendInfo::ReplayStory(int story) {
    // `story` is already a chapter index here and is passed on unchanged; replaying pays nothing
    // and alters no progress.
    if (StoryBoard* board = storyBoard.Get()) board->ShowStory(story);
}

void FriendInfo::Close() {
    // Makes a second Close, or one before any Load, do nothing.
    if (!isOpen) return;
    SetShown(btnStory, true);
    SetShown(starUp, false);
    SetShown(tuto, false);
    if (engine::GameObject* buttons = storyBtns.Get()) {
        for (int i = 0; i < 4; ++i)
            if (engine::GameObject* b = buttons->Find(std::to_string(i))) b->SetActive(false);
        // The holder itself stays active with its four buttons hidden, so LoadQuest only has to
        // switch single buttons.
        buttons->SetActive(true);
    }
    if (StoryBoard* board = storyBoard.Get()) board->Close();
    Object().SetActive(false);
    isOpen = false;
    if (engine::GameObject* holder = questParent.Get())
        for (int i = 0; i < holder->ChildCount(); ++i) engine::World::Get().Destroy(holder->Child(i));
}

}  // namespace villa
