/*
 * Plays a visit as a chain of coroutines that steer one Movement. StartComing launches ComeIn,
 * which walks to the queue's end and orders; the customer then stands until a call to OrderGet or
 * WrongOrderGet starts Stay or Leave. BonusRoutine runs beside them and offers the bubble while
 * `isBonus` is set. The steps share `bills`, the ordered menus, `orderCnt`, the servings still due
 * after the next one, and `curFloor`, which decides the floor whose layers the customer is put
 * under. `cafe` and `floors` have to be set before StartComing.
 */
#include "cafe/Customer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Singleton.h"
#include "cafe/Bill.h"
#include "cafe/CafeMng.h"
#include "cafe/GameState.h"
#include "cafe/OrderBoard.h"
#include "cafe/OrderMng.h"
#include "content/PathBuilder.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/MenuUI.h"
#include "ui/Movement.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"

namespace cafe {

using engine::GameObject;
using engine::Vec2;
using game::FriendType;

namespace {

void ShowPicture(GameObject* holder, int child, game::MenuType menu) {
    if (!holder) return;
    if (GameObject* c = holder->Child(child))
        if (auto* img = c->GetComponent<engine::Image>()) img->SetSprite(game::PathBuilder::BuildPath(menu));
}

}  // namespace

void Customer::Configure(const engine::ComponentData& data) {
    // The order here fixes the indices given to Part: 0 the bonus bubble, 1 the bubble for one
    // menu, 2 the bubble for two.
    bubbles = {ui::IdField(data, "bonus", "Bonus"), ui::IdField(data, "order1", "Order1"), ui::IdField(data, "order2", "Order2"),
               ui::IdField(data, "texts", "Texts")};
    text = {ui::RefField<engine::Text>(data, "happyText", "Texts/Happy"), ui::RefField<engine::Text>(data, "berryText", "Texts/Berry")};
}

// The copy constructor takes over the template's ids. Each is exchanged here for its counterpart
// in the copy; otherwise a copy would show and hide the template's bubbles and write into its
// texts.
void Customer::RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) {
    for (engine::ObjectId& part : bubbles) part = copyOf(part);
    for (ui::Ref<engine::Text>& label : text) label = ui::Ref<engine::Text>(copyOf(label.Id()));
}

void Customer::Awake() {
    movement = Object().GetComponent<ui::Movement>();
    if (!movement) movement = Object().AddComponent<ui::Movement>();
}

// Withdraws the customer's orders from the queue and clears its menus. The menu pictures are put
// under the table's layer, not under the customer, so they would outlast it.
void Customer::OnDestroy() {
    if (OrderMng* orders = Orders()) orders->RemoveOf(Object().Id());
    RemoveOrder();
}

OrderMng* Customer::Orders() const {
    CafeMng* mng = cafe.Get();
    return mng ? &mng->Orders() : nullptr;
}

engine::GameObject* Customer::TextObject(size_t i) const {
    engine::Text* t = text[i].Get();
    return t ? t->ObjectPtr() : nullptr;
}

bool Customer::OnClick(GameObject& hit) {
    GameObject* bonus = Part(0);
    if (bonus && (&hit == bonus || bonus->IsAncestorOf(hit))) {
        GetBonus();
        return true;
    }
    return false;
}

// The speed is the inverse of the walk's seconds: 805.8 units give 4029 / 8058 = 0.5, a walk of
// two seconds. The distance is held at 1 or more so that a walk to the present spot doesn't divide
// by zero.
float Customer::CalSpeed(Vec2 start, Vec2 dest) {
    const float dx = dest.x - start.x, dy = dest.y - start.y;
    const float distance = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
    return 4029.0f / (10.0f * distance);
}

float Customer::SeatExtra(FriendType t, int tableNumber) {
    float extra = 0;
    if (tableNumber == 0) {
        switch (t) {
            case FriendType::Bear: case FriendType::Cat: case FriendType::Desertfox: case FriendType::Meerkats:
            case FriendType::Quark: case FriendType::Rabbit2: case FriendType::Raccoon: case FriendType::Sheep:
            case FriendType::Sheep2: extra = 40; break;
            case FriendType::Cat4: case FriendType::Deer: extra = 20; break;
            case FriendType::Dog: case FriendType::Dog2: case FriendType::Dog3: case FriendType::Fox:
            case FriendType::Goat: case FriendType::Kangaroo: case FriendType::Panda: extra = 70; break;
            case FriendType::Giraffe: extra = 100; break;
            case FriendType::Lesser: case FriendType::Mouse: extra = 60; break;
            case FriendType::Lion: extra = 80; break;
            default: break;
        }
    }
    // Added at every table, on top of the case above: a bear gets 80 at table 0 and 40 elsewhere.
    if (t == FriendType::Bear) extra += 40;
    return extra;
}

void Customer::StartComing(FriendType friendType, game::CafeType cafe, std::array<int, 3> seatOf) {
    type = friendType;
    cafeType = cafe;
    table = seatOf;
    curFloor = 0;
    // The layer comes before the position, since `startPos` is local to that layer.
    CuSetParent("5b");
    Object().SetLocalPosition(startPos);
    if (isStop) return;
    StartRoutine(BonusRoutine());
    // Cleared within the five seconds BonusRoutine waits at its start, so no bubble shows until
    // OrderGet has handed over the last menu.
    isBonus = false;
    StartRoutine(ComeIn());
}

ui::Movement::Arrival Customer::Walk(Vec2 dest) { return movement->MoveTo(dest, CalSpeed(Object().LocalPosition(), dest)); }

engine::Routine Customer::ComeIn() {
    // To the end of the queue; when the queue grew or shrank on the way, on to its new end.
    int waiting = -1;
    // Starting from -1 forces at least one walk. With two waiting the goal is y = -530 + 300 =
    // -230; if the count has dropped to one on arrival, the walk goes on to -380. Without a queue
    // the loop ends, and OrderStart returns without ordering.
    while (Orders() && Orders()->CountWaiter() != waiting) {
        waiting = Orders()->CountWaiter();
        co_await Walk({orderPos.x, orderPos.y + 150.0f * waiting});
    }
    OrderStart();
}

void Customer::OrderStart() {
    OrderMng* orders = Orders();
    if (!orders) return;
    // 0 orders a drink, 1 something to eat, 2 both, the drink in slot 0.
    orderCnt = engine::Random::Range(0, 3);
    auto push = [&](const Bill& bill, int slot) {
        if (!bill.menu) return;
        orders->Push(bill);
        if (CafeMng* mng = this->cafe.Get())
            if (OrderBoard* board = mng->Board()) board->AddOrder(bill.menu->type);
        bills[slot] = bill.menu->type;
    };
    if (orderCnt == 0) push(Bill::BuildRandomDrink(*this, cafeType), 0);
    else if (orderCnt == 1) push(Bill::BuildRandomEat(*this, cafeType), 0);
    else {
        push(Bill::BuildRandomDrink(*this, cafeType), 0);
        push(Bill::BuildRandomEat(*this, cafeType), 1);
    }
    // Turns the draw into the servings due after the next one: 0 and 1 become 0, 2 becomes 1.
    if (orderCnt != 0) --orderCnt;
    isWaiting = true;
    // A count of 1 after the pushes means nobody is ahead, so the order is shown now; otherwise
    // ShowOrder is left to a later call.
    if (orders->CountWaiter() == 1) ShowOrder();
}

// `bills[0]` is the next menu to be served. While another follows it, both appear in the two-menu
// bubble; for the last one the single bubble takes over.
void Customer::ShowOrder() {
    if (orderCnt != 0) {
        if (GameObject* b = Part(2)) b->SetActive(true);
        if (bills[0]) ShowPicture(Part(2), 0, *bills[0]);
        if (bills[1]) ShowPicture(Part(2), 1, *bills[1]);
    } else {
        if (GameObject* b = Part(2)) b->SetActive(false);
        if (GameObject* b = Part(1)) b->SetActive(true);
        if (bills[0]) ShowPicture(Part(1), 0, *bills[0]);
    }
}

// Called once for each menu served. With a drink and a cake ordered, `orderCnt` is 1: the first
// call lowers it to 0, swaps the cake into slot 0 and shows it alone; the second finds 0 and sends
// the customer to its table. The swap keeps the served drink in slot 1, where PutOrder needs it.
void Customer::OrderGet() {
    if (orderCnt == 0) {
        if (GameObject* b = Part(1)) b->SetActive(false);
        if (GameObject* b = Part(2)) b->SetActive(false);
        isBonus = true;
        isWaiting = false;
        StartRoutine(Stay());
    } else {
        --orderCnt;
        std::swap(bills[0], bills[1]);
        ShowOrder();
    }
}

// Ends the visit from the queue. `isBonus` stays false, so no bubble appears on the way out, and
// on floor 0 Leave skips its stairs.
void Customer::WrongOrderGet() {
    if (GameObject* b = Part(1)) b->SetActive(false);
    if (GameObject* b = Part(2)) b->SetActive(false);
    isWaiting = false;
    StartRoutine(Leave());
}

// Moves up one queue place, for example from -380 to -530; a customer already at the head stays
// put.
void Customer::StepForward() {
    if (Object().LocalPosition().y > orderPos.y) MoveY(&Object(), -150);
}

engine::Routine Customer::Stay() {
    while (curFloor != table[0]) {
        // Up the stairs at the back, into the next floor at its front.
        co_await Walk({0, 813});
        CuSetParent("Stairwell");
        co_await Walk(upStairStartPos);
        co_await Walk(upStairDestPos);
        // CuSetParent looks layers up on `curFloor`, so the count has to change between the two
        // calls: the first uses the stairwell of the floor being left, the second that of the
        // floor above. The position is then set anew in the new floor's coordinates.
        curFloor += 1;
        CuSetParent("Stairwell");
        Object().SetLocalPosition(downStairDestPos);
        co_await Walk(downStairStartPos);
        CuSetParent("5b");
        co_await Walk({0, downStairStartPos.y});
    }
    const Vec2 tablePos = GetTablePos();
    // Goes along the middle, x = 0, to the table's height before turning sideways to the seat.
    co_await Walk({0, tablePos.y});
    CuSetParent(std::to_string(table[1]) + "b");
    co_await Walk(tablePos);
    // The last step down varies with the friend: a bear at table 0 drops 60 + 80 = 140 units.
    co_await Walk({tablePos.x, tablePos.y - 60.0f - SeatExtra(type, table[1])});
    SitDown();
    co_await engine::WaitSeconds(60);
    StandUp();
    StartRoutine(Leave());
}

// Gives null for a floor out of range or a layer that isn't there; CuSetParent and MenuSetParent
// then leave the parent as it was.
engine::GameObject* Customer::Layer(int floor, const std::string& name) const {
    GameObject* f = floor >= 0 && floor < static_cast<int>(floors.size()) ? floors[floor].Get() : nullptr;
    return f ? f->Find("Table/" + name) : nullptr;
}

// Tables count from 0 but their anchors are named from 1, so table 0 uses "1". Side 0 lies 70 to
// the left and side 1 to the right: an anchor at (100, 50) gives (30, 240) or (170, 240). A
// missing anchor counts as (0, 0).
Vec2 Customer::GetTablePos() const {
    GameObject* anchor = Layer(table[0], std::to_string(table[1] + 1));
    const Vec2 base = anchor ? anchor->LocalPosition() : Vec2{};
    return {base.x + (table[2] == 0 ? -70.0f : 70.0f), base.y + 190.0f};
}

Vec2 Customer::GetMenuTablePos() const {
    GameObject* anchor = Layer(table[0], std::to_string(table[1] + 1));
    const Vec2 base = anchor ? anchor->LocalPosition() : Vec2{};
    return {base.x + (table[2] == 0 ? -70.0f : 70.0f), base.y + 179.0f};
}

// The shift of 186 is half the height lost, (800 - 428) / 2. The bubble and the texts are moved
// back by the same amount to cancel the customer's own shift.
void Customer::SitDown() {
    if (auto* img = Object().GetComponent<engine::Image>()) img->SetSprite(seat, std::string(game::Name(type)));
    Object().SetSize({274, 428});
    MoveY(&Object(), 186);
    MoveY(Part(0), -186);
    MoveY(TextObject(0), -186);
    MoveY(TextObject(1), -186);
    PutOrder();
    isSeated = true;
}

// Undoes SitDown step by step. The size and the shifts must mirror it, or the customer would walk
// off displaced from its bubble and texts.
void Customer::StandUp() {
    isSeated = false;
    if (auto* img = Object().GetComponent<engine::Image>()) img->SetSprite(game::PathBuilder::BuildPath(type));
    Object().SetSize({400, 800});
    MoveY(&Object(), -186);
    MoveY(Part(0), 186);
    MoveY(TextObject(0), 186);
    MoveY(TextObject(1), 186);
    RemoveOrder();
}

void Customer::PutOrder() {
    const Vec2 base = GetMenuTablePos();
    // The menus go one layer further than the customer: at table 2 it sits in "2b" and its menus
    // lie in "3b".
    const std::string layer = std::to_string(table[1] + 1) + "b";
    auto place = [&](int slot, game::MenuType menu, float dx) {
        GameObject* pic = ui::MenuUI::Build(menu);
        MenuSetParent(*pic, layer);
        pic->SetLocalPosition(Vec2{base.x + dx, base.y});
        menuImg[slot] = pic->Id();
    };
    if (!bills[1]) {
        if (bills[0]) place(0, *bills[0], 0);
    } else {
        // Two menus lie 80 apart around the seat's middle; a single one lies on it.
        place(1, *bills[1], -40);
        if (bills[0]) place(0, *bills[0], 40);
    }
}

// Clears each id after use, so StandUp and a later OnDestroy can both call this. OnDestroy is also
// why a missing world is tolerated.
void Customer::RemoveOrder() {
    engine::World* world = engine::World::Current();
    for (engine::ObjectId& pic : menuImg) {
        if (GameObject* o = pic.Get(); o && world) world->Destroy(o);
        pic = {};
    }
}

// Retraces Stay's way, one floor for each pass of the loop, then walks out along the middle.
engine::Routine Customer::Leave() {
    while (curFloor != 0) {
        // Down the stairs at the front, into the floor below at its back.
        co_await Walk({0, Object().LocalPosition().y});
        CuSetParent("5b");
        co_await Walk({0, downStairStartPos.y});
        co_await Walk(downStairStartPos);
        CuSetParent("Stairwell");
        co_await Walk(downStairDestPos);
        curFloor -= 1;
        CuSetParent("Stairwell");
        Object().SetLocalPosition(upStairDestPos);
        co_await Walk(upStairStartPos);
    }
    co_await Walk({0, Object().LocalPosition().y});
    CuSetParent("5b");
    co_await Walk(startPos);
    // Brings on OnDestroy. The seat is given back later, when CustomerMng finds this object gone.
    engine::World::Get().Destroy(ObjectPtr());
}

void Customer::CuSetParent(const std::string& layer) {
    if (GameObject* l = Layer(curFloor, layer)) Object().SetParent(l, true);
}

void Customer::MenuSetParent(GameObject& t, const std::string& layer) {
    if (GameObject* l = Layer(table[0], layer)) t.SetParent(l, true);
}

void Customer::MoveY(GameObject* t, float y) {
    if (!t) return;
    const Vec2 p = t->LocalPosition();
    t->SetLocalPosition(Vec2{p.x, p.y + y});
}

// Keeps customers under one parent in order of falling y by moving `other` ahead of earlier
// siblings that stand lower. With siblings at -100 and -400 before `other` at -300, it takes the
// place of the one at -400 and stops at the one at -100. The list is gathered first, so changing
// sibling indices doesn't disturb the walk through it.
void Customer::SetOrder(GameObject& other) {
    if (!other.GetComponent<Customer>() || other.Parent() != Object().Parent() || !other.Parent()) return;
    std::vector<GameObject*> list;
    for (int i = 0; i < other.Parent()->ChildCount(); ++i) {
        GameObject* c = other.Parent()->Child(i);
        if (c->GetComponent<Customer>()) list.push_back(c);
    }
    auto at = std::find(list.begin(), list.end(), &other);
    if (at == list.end()) return;
    const float y = other.LocalPosition().y;
    for (auto it = std::make_reverse_iterator(at); it != list.rend(); ++it) {
        if (!((*it)->LocalPosition().y < y)) break;
        other.SetSiblingIndex((*it)->SiblingIndex());
    }
}

// Loops until its routine is stopped: seven seconds shown, then five hidden. A bubble collected
// early doesn't shorten the cycle, so the next comes at least twelve seconds after the last
// appeared. The part is looked up again after the wait because it may have gone meanwhile.
engine::Routine Customer::BonusRoutine() {
    if (GameObject* b = Part(0)) b->SetActive(false);
    co_await engine::WaitSeconds(5);
    while (true) {
        GameObject* bonus = Part(0);
        if (isBonus && bonus) {
            bonus->SetActive(true);
            co_await engine::WaitSeconds(7);
            if ((bonus = Part(0))) bonus->SetActive(false);
            co_await engine::WaitSeconds(5);
        } else {
            co_await engine::WaitSeconds(5);
        }
    }
}

void Customer::GetBonus() {
    // Hidden before anything is paid, so one bubble isn't collected twice.
    if (GameObject* bonus = Part(0)) bonus->SetActive(false);
    // Two separate draws, so happiness and berries can differ. 2 and 3 each fill two of the five
    // places and 4 only one.
    const int b = engine::Random::Range(0, 5);
    const int c = engine::Random::Range(0, 5);
    const int happiness = happinessBonus[b];
    const int berries = berryBonus[c];
    // When the friend isn't found, the berries are still paid.
    if (auto frd = game::Singleton<game::MyFrdMng>::Instance().Value().Get(type)) {
        frd->AddFriendship(0.05f);
        frd->AddHappiness(happiness);
    }
    game::Singleton<game::InventoryMng>::Instance().Value().Add(berries);
    const bool english = GameState::English();
    if (engine::Text* t = text[0].Get()) t->SetText(english ? "+" + std::to_string(happiness) + "happiness" : "행복 +" + std::to_string(happiness));
    if (engine::Text* t = text[1].Get()) t->SetText(english ? "+" + std::to_string(berries) + "berry" : "베리 +" + std::to_string(berries));
    StartRoutine(WaitSeconds(2, [this] {
        for (const ui::Ref<engine::Text>& label : text)
            if (engine::Text* t = label.Get()) t->SetText("");
    }));
    if (ui::MyBerry* counter = cafe.Get() ? cafe.Get()->myBerry.Get() : nullptr) {
        counter->ShowBerry();
        counter->ShowDiff(berries);
    }
}

void Customer::StopAll() {
    // Routines stop before the movement does, so no walk goes on to its next leg when the current
    // one ends.
    StopAllRoutines();
    if (movement) movement->MoveDone();
}

// `action` is taken by value: the coroutine keeps its own copy through the wait, when the caller's
// temporary is long gone.
engine::Routine Customer::WaitSeconds(double sec, std::function<void()> action) {
    co_await engine::WaitSeconds(sec);
    action();
}

}  // namespace cafe
