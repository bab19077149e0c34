/*
 * Lets the player pick two friends from a paged board of faces. Load builds a cell for each friend
 * and hangs a mark on those who cannot come. OnClick turns down marked or already picked faces and
 * passes the rest to SetSelected, which keeps the last two picks in f1 and f2 and their markers in
 * selected1 and selected2. Contact hands the pair to TreeBoard, or shows a notice while one is
 * missing. Load clears the picks, so it has to come before each new choice.
 */
#include "tree/TreeFriendSelect.h"

#include "base/Singleton.h"
#include "content/Parttime.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "tree/TreeBoard.h"
#include "ui/FriendUI.h"
#include "ui/SceneField.h"

namespace tree {

using engine::GameObject;
using game::Singleton;

namespace {

bool English() { return Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English; }

// The jobs are listed by hand: a new one has to be added here, or a friend working there would
// pass as free.
bool AtWork(game::FriendType type) {
    const game::ParttimeData& jobs = Singleton<game::ParttimeDataMng>::Instance().Value();
    for (game::Parttime job : {game::Parttime::Babysitter, game::Parttime::Sandwich, game::Parttime::Delivery, game::Parttime::Salon})
        if (auto f = jobs.Frd(job); f && f->type == type) return true;
    return false;
}

constexpr engine::Vec2 kMarkerPos{150, -280};

}  // namespace

void TreeFriendSelect::Configure(const engine::ComponentData& data) {
    if (data.Has("stuffs")) stuffs = engine::Atlas(data.String("stuffs", stuffs.Folder()));
    pages = ui::IdField(data, "pages", "PagesFriend");
    needSelect = ui::IdField(data, "needSelect", "NeedThree");
}

// Must agree with the tests in SetInActive, which marks the faces the player cannot pick.
bool TreeFriendSelect::CanCome(const game::Friend& f) { return !AtWork(f.type) && f.story != 0; }

void TreeFriendSelect::Load() {
    isClicked = false;
    selected1 = selected2 = {};
    f1.reset();
    f2.reset();
    if (GameObject* notice = needSelect.Get()) notice->SetActive(false);
    treeBoard = ui::Ref<TreeBoard>::On(Object().Parent());
    friends.clear();
    std::vector<GameObject*> cells;
    Singleton<game::MyFrdMng>::Instance().Value().ForEach([&](game::FriendType, const std::shared_ptr<game::Friend>& f) {
        if (!f) return;
        ui::FriendUI* cell = ui::FriendUI::BuildFace(f);
        SetInActive(*cell);
        friends.emplace_back(cell);
        cells.push_back(cell->ObjectPtr());
    });
    GameObject* holder = pages.Get();
    Board::Load(cells, kPagePath, 0, 0, holder ? holder : ObjectPtr());
}

// The mark is a child tagged "inactive", which is what OnClick looks for. A friend both at work
// and without a story gets the work mark, as that test comes first.
void TreeFriendSelect::SetInActive(ui::FriendUI& cell) {
    if (!cell.info) return;
    const bool eng = English();
    std::string mark;
    if (AtWork(cell.info->type)) mark = eng ? "alreadyeng" : "already";
    else if (cell.info->story == 0) mark = eng ? "storyeng" : "story";
    else return;
    GameObject* o = engine::World::Get().CreateObject("work", cell.ObjectPtr());
    o->SetTag("inactive");
    o->SetAnchors({0, 1}, {0, 1});
    o->SetAnchoredPos({150, -180});
    o->SetSize({300, 360});
    o->AddComponent<engine::Image>()->SetSprite(stuffs.Get(mark));
}

bool TreeFriendSelect::OnClick(GameObject& hit) {
    if (isClicked) return false;
    auto* cell = hit.GetComponent<ui::FriendUI>();
    if (!cell || !cell->info) return false;
    if (hit.ChildCount() > 0 && hit.Child(0)->Tag() == "inactive") return true;
    if (hit.ChildCount() > 1) return true;
    // A face already picked carries its marker; picking it again would invite one friend twice.
    if ((f1 && f1->type == cell->info->type) || (f2 && f2->type == cell->info->type)) return true;
    isClicked = true;
    if (GameObject* notice = needSelect.Get()) notice->SetActive(false);
    SetSelected(hit, cell->info);
    isClicked = false;
    return true;
}

GameObject* TreeFriendSelect::NewMarker(GameObject& parent) {
    GameObject* o = engine::World::Get().CreateObject("selected", &parent);
    o->SetAnchors({0, 1}, {0, 1});
    o->SetSize({150, 160});
    o->SetLocalScale({1, 1, 1});
    o->SetAnchoredPos(kMarkerPos);
    auto* img = o->AddComponent<engine::Image>();
    img->SetSprite(stuffs.Get("select"));
    // Without this, a touch on the marker would hit the marker and not the face under it.
    img->SetTakesHits(false);
    return o;
}

void TreeFriendSelect::SetSelected(GameObject& parent, std::shared_ptr<game::Friend> info) {
    if (!f1) {
        f1 = std::move(info);
        selected1 = NewMarker(parent)->Id();
    } else if (!f2) {
        f2 = std::move(info);
        selected2 = NewMarker(parent)->Id();
    } else {
        // The earliest pick is dropped: the second becomes the first, the new one the second.
        f1 = Singleton<game::MyFrdMng>::Instance().Value().Get(f2->type);
        f2 = std::move(info);
        GameObject* first = selected1.Get();
        GameObject* second = selected2.Get();
        if (first && second) {
            // The first marker moves before the second leaves its face: after picks A, B and C it
            // goes from A to B, and the second from B to C. The other way round, both would land
            // on C.
            first->SetParent(second->Parent(), true);
            first->SetAnchoredPos(kMarkerPos);
            second->SetParent(&parent, true);
            second->SetAnchoredPos(kMarkerPos);
        }
    }
}

void TreeFriendSelect::Contact() {
    // Ends a notice still counting down, so that a repeated press shows it for a full 3 seconds
    // again.
    StopAllRoutines();
    if (!f1 || !f2) {
        StartRoutine(NeedSelectRoutine());
        return;
    }
    // These copies keep both friends at hand for SetFriend after the board is closed and hidden.
    const auto first = f1, second = f2;
    Close();
    Object().SetActive(false);
    if (TreeBoard* board = treeBoard.Get()) board->SetFriend(first, second);
}

engine::Routine TreeFriendSelect::NeedSelectRoutine() {
    if (GameObject* notice = needSelect.Get()) notice->SetActive(true);
    co_await engine::WaitSeconds(3);
    if (GameObject* notice = needSelect.Get()) notice->SetActive(false);
}

void TreeFriendSelect::Close() {
    StopAllRoutines();
    DestroyAllPages();
    friends.clear();
    if (GameObject* notice = needSelect.Get()) notice->SetActive(true);
}

}  // namespace tree
