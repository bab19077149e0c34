#pragma once
// One friend visiting the cafe: walks in, queues, orders, waits to be served, sits at its table for a
// minute with its menus, offers a bonus bubble, and walks out again, destroying itself at the door.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/FriendTypes.h"
#include "content/MenuTypes.h"
#include "engine/Atlas.h"
#include "engine/Component.h"
#include "ui/Movement.h"
#include "ui/Ref.h"

namespace engine {
class Text;
}

namespace cafe {

class CafeMng;
class OrderMng;

class Customer : public engine::ComponentOf<Customer> {
public:
    engine::Atlas seat;
    ui::Movement* movement = nullptr;  // on this object
    // Its template's parts, from scene data, each by default where the friend templates have it:
    // the bonus bubble ("bonus", "Bonus"), the order bubbles for one and for two menus ("order1",
    // "Order1"; "order2", "Order2") and the bonus texts ("texts", "Texts").
    std::array<engine::ObjectId, 4> bubbles{};
    const std::array<int, 5> happinessBonus{2, 2, 3, 3, 4};
    const std::array<int, 5> berryBonus{2, 2, 3, 3, 4};
    const engine::Vec2 startPos{0, 847};
    const engine::Vec2 orderPos{0, -530};
    // The stairs up are drawn at the back on the left: their foot behind the first table, their top
    // under the berry counter, where the stairwell's edge takes the climbing friend out of sight.
    const engine::Vec2 upStairStartPos{-410, 400};
    const engine::Vec2 upStairDestPos{-275, 1100};
    const engine::Vec2 downStairStartPos{140, -547};
    const engine::Vec2 downStairDestPos{658, -841};
    // The cafe it visits, whose queue it orders in (set when it arrives).
    ui::Ref<CafeMng> cafe;
    game::FriendType type = game::FriendType::Bear;
    game::CafeType cafeType = game::CafeType::Cafe0;
    std::vector<engine::ObjectId> floors;
    std::array<int, 3> table{0, 0, 0};
    std::array<std::optional<game::MenuType>, 2> bills;
    // The bonus texts, from scene data: happiness ("happyText", "Texts/Happy") and berries
    // ("berryText", "Texts/Berry").
    std::array<ui::Ref<engine::Text>, 2> text{};
    // The menus on its table while it sits.
    std::array<engine::ObjectId, 2> menuImg{};
    int orderCnt = 0;
    int curFloor = 0;
    bool isBonus = true;
    bool isStop = false;
    // Seated at the table with the menus (for observers such as the cafe bot).
    bool isSeated = false;
    // Has ordered and is waiting for the kitchen.
    bool isWaiting = false;

    Customer() = default;
    // A copy is a newcomer of the same kind, with the copy's own parts.
    Customer(const Customer& o)
        : engine::ComponentOf<Customer>(o), seat(o.seat), bubbles(o.bubbles), type(o.type), cafeType(o.cafeType), text(o.text) {}

    void Configure(const engine::ComponentData& data) override;
    void RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) override;
    void Awake() override;
    void OnDestroy() override;
    bool OnClick(engine::GameObject& hit) override;
    void OnTriggerEnter(engine::GameObject& other) override { SetOrder(other); }
    void OnTriggerExit(engine::GameObject& other) override { SetOrder(other); }

    void StartComing(game::FriendType friendType, game::CafeType cafe, std::array<int, 3> seatOf);
    void OrderGet();
    void WrongOrderGet();
    void ShowOrder();
    void StepForward();
    void RemoveOrder();
    void GetBonus();
    void StopAll();

    // Speed for Movement so that a walk goes 402.9 units a second; a walk of no length ends at once.
    static float CalSpeed(engine::Vec2 start, engine::Vec2 dest);
    // The extra drop onto the seat for friends of that size at that table.
    static float SeatExtra(game::FriendType friendType, int tableNumber);

private:
    // The walks, each a routine of its legs: in to the end of the queue and the order; up to the
    // table, a minute there and back down; out through the door.
    engine::Routine ComeIn();
    engine::Routine Stay();
    engine::Routine Leave();
    // One leg, at the customers' walking pace. Only these routines move a customer and they end
    // with it, so every leg they await arrives.
    ui::Movement::Arrival Walk(engine::Vec2 dest);
    // The visited cafe's queue; null when the cafe is gone.
    OrderMng* Orders() const;
    void OrderStart();
    void SitDown();
    void StandUp();
    void PutOrder();
    engine::Vec2 GetTablePos() const;
    engine::Vec2 GetMenuTablePos() const;
    engine::GameObject* Layer(int floor, const std::string& name) const;
    void CuSetParent(const std::string& layer);
    void MenuSetParent(engine::GameObject& t, const std::string& layer);
    static void MoveY(engine::GameObject* t, float y);
    engine::GameObject* Part(size_t i) const { return bubbles[i].Get(); }
    engine::GameObject* TextObject(size_t i) const;
    void SetOrder(engine::GameObject& other);
    engine::Routine BonusRoutine();
    engine::Routine WaitSeconds(double sec, std::function<void()> action);
};

}  // namespace cafe
