/*
 * Pays out a finished job and shows what it earned. Load reads the job's friend from the job
 * record, fills the labels, gives the items through ItemGet, adds the berries to the inventory and
 * then takes the friend off the job. The payout is done on opening, so Close pays nothing: it
 * hides the board and leads on to the friend choice or to closeScene. The objects it writes to are
 * held as ids and looked up at each use, and a missing one is skipped while the payment goes on.
 */
#include "parttime/DoneBoard.h"

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "content/PathBuilder.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"
#include "core/ParttimeDataMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "parttime/CharChoiceBoard.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"

namespace parttime {
namespace {

using game::Singleton;

// The first label at or below the object, hidden or not: its text sits on a child.
void SetTextBelow(engine::ObjectId id, const std::string& text) {
    engine::GameObject* o = id.Get();
    if (auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr) t->SetText(text);
}

}  // namespace

void DoneBoard::Configure(const engine::ComponentData& data) {
    charPos = ui::IdField(data, "charPos", "Card/Portrait");
    get = ui::IdField(data, "get", "Card/Get");
    lost = ui::IdField(data, "lost", "Card/Lost");
    itemGet = ui::IdField(data, "itemGet", "Card/ItemGet");
    // These two links are optional: absent from the scene data they stay empty, with no default
    // place to look in.
    myBerry = data.Has("myBerry") ? ui::RefField<ui::MyBerry>(data, "myBerry", "") : ui::Ref<ui::MyBerry>{};
    charChoice = data.Has("charChoice") ? ui::IdField(data, "charChoice", "") : engine::ObjectId{};
    closeScene = data.String("closeScene", "");
}

// Points every object link at its counterpart in a copy of the board; a link added to the class
// must be added here too, or the copy keeps the original's object.
void DoneBoard::RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) {
    charPos = copyOf(charPos);
    get = copyOf(get);
    lost = copyOf(lost);
    itemGet = copyOf(itemGet);
    charChoice = copyOf(charChoice);
    myBerry = ui::Ref<ui::MyBerry>(copyOf(myBerry.Id()));
}

int DoneBoard::AddedCost(int status) { return game::ParttimeData::ParttimeCost(status); }

void DoneBoard::Load(game::Parttime job, int itemCnt, int berry) {
    // Stored before the check below, so even a number that is no job is kept; Close checks it
    // again for that reason.
    parttime = job;
    Object().SetActive(true);
    auto& record = Singleton<game::ParttimeDataMng>::Instance().Value();
    auto frd = game::IsDefined<game::Parttime>(static_cast<int32_t>(job)) ? record.Frd(job) : nullptr;
    if (!frd) {
        // Nothing to pay: a number that is no job, or a friend who left the roster while away.
        if (ui::MyBerry* counter = myBerry.Get()) counter->ShowBerry();
        return;
    }
    const game::ParttimeFacts facts = game::FactsOf(job);
    // facts.needed is a pointer to the status value this job depends on, so one line serves every
    // job. With 100 base berries and a bonus of 30, total is 130, and that sum is both shown and
    // paid.
    const int total = berry + AddedCost(frd->status.*facts.needed);
    if (engine::GameObject* portrait = charPos.Get())
        if (auto* image = portrait->GetComponent<engine::Image>()) image->SetSprite(game::PathBuilder::BuildPath(frd->type, "base/"));
    record.TimeToDone(job);
    const bool english = cafe::GameState::English();
    SetTextBelow(get, "+ " + std::to_string(total) + (english ? "berry" : "베리"));
    SetTextBelow(lost, english ? "-5 happiness" : "행복 -5");
    ItemGet(itemCnt, frd->type);
    Singleton<game::InventoryMng>::Instance().Value().Add(total);
    // The friend was fetched into frd beforehand, so the quest can still be counted after the job
    // has been freed.
    record.ChangeFrd(job, std::nullopt);
    const int quest = frd->IsQuest(facts.quest);
    // A negative number from IsQuest means there is no quest to count.
    if (quest >= 0) frd->QuestDone(quest);
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowBerry();
}

void DoneBoard::ItemGet(int itemCnt, game::FriendType type) {
    if (itemCnt < 1 || itemCnt > 3) return;
    const auto& items = Singleton<game::ItemMng>::Instance();
    auto& inventory = Singleton<game::InventoryMng>::Instance().Value();
    // Layouts are child objects counted from 0: three items use child 2, whose own children 0 to 2
    // are the cells.
    const int layout = itemCnt - 1;
    if (engine::GameObject* layouts = itemGet.Get())
        if (engine::GameObject* shown = layouts->Child(layout)) shown->SetActive(true);
    for (int slot = 0; slot < itemCnt; ++slot) {
        // With two or three items the first may be a friend item: one chance in 20, or in 15.
        const bool charItem = slot == 0 && itemCnt > 1 && engine::Random::Range(0, itemCnt == 2 ? 20 : 15) == 0;
        std::shared_ptr<const game::ItemMeta> item;
        if (charItem) {
            try {
                // A failed draw is logged and leaves item empty, so the line after this block
                // gives an ordinary gift and the player still gets something.
                item = items.RandomCharItem();
            } catch (const game::RecordError& e) {
                engine::Log::Error(std::string("result board: no friend item to give (") + e.what() + "), a gift instead");
            }
        }
        if (!item) item = items.RandomStatItem(type);
        // With no gift to be had, this slot stays as it is and the remaining slots are still
        // filled.
        if (!item) continue;
        // The folder follows the option of the item drawn, not the charItem roll, so the fallback
        // gift gets the right picture.
        ShowItem(layout, slot, (item->option == game::ItemOption::friend_ ? charItemPath : statItemPath) + std::string(game::Name(item->type)));
        // Added even if the layout or its cell is missing, since ShowItem then merely shows
        // nothing.
        inventory.Add(item->type);
    }
}

void DoneBoard::ShowItem(int layout, int slot, const std::string& sprite) {
    engine::GameObject* layouts = itemGet.Get();
    engine::GameObject* shown = layouts ? layouts->Child(layout) : nullptr;
    engine::GameObject* cell = shown ? shown->Child(slot) : nullptr;
    // A cell may set its item on a plate: the picture is then its child "Item".
    if (engine::GameObject* onPlate = cell ? cell->Find("Item") : nullptr) cell = onPlate;
    if (auto* image = cell ? cell->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
}

void DoneBoard::Close() {
    // Only a board the player saw leads on: closing the screen's boards does not reopen a choice.
    const bool shown = Object().ActiveSelf();
    // Hidden before the checks, so the board goes away even when nothing follows. Its earlier
    // state had to be read first.
    Object().SetActive(false);
    if (!shown) return;
    if (!game::IsDefined<game::Parttime>(static_cast<int32_t>(parttime))) return;
    if (engine::GameObject* choice = charChoice.Get()) {
        // Back to choosing a friend for the job just collected.
        choice->SetActive(true);
        if (auto* board = choice->GetComponent<CharChoiceBoard>()) {
            board->Job(parttime);
            board->Load();
        }
        // The friend choice takes precedence: closeScene is used only when no such object exists.
        return;
    }
    if (!closeScene.empty())
        if (engine::World* world = engine::World::Current()) world->LoadScene(closeScene);
}

}  // namespace parttime
