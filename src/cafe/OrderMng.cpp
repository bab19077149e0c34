/*
 * Keeps bills in arrival order and advances the queue as the front one is served. Bills belong
 * together when their `who` ids are equal. Who() turns an id into a customer and may give null,
 * which is checked before each use.
 */
#include "cafe/OrderMng.h"

#include <set>

#include "cafe/Customer.h"

namespace cafe {

std::optional<Bill> OrderMng::Front() const {
    if (orderQue.empty()) return std::nullopt;
    return orderQue.front();
}

int OrderMng::CountWaiter() const {
    int n = 0;
    engine::ObjectId previous;
    bool first = true;
    for (const Bill& b : orderQue) {
        // Only neighbours are compared: bills of A, A, B, A count 3.
        if (first || !(b.who == previous)) ++n;
        previous = b.who;
        first = false;
    }
    return n;
}

void OrderMng::Pop(bool ok) {
    if (orderQue.empty()) return;
    // A copy, because pop_front would leave a reference dangling.
    const Bill served = orderQue.front();
    orderQue.pop_front();
    Customer* who = served.Who();
    const std::optional<game::FriendType> servedType = who ? std::optional(who->type) : std::nullopt;
    if (ok) {
        if (who) who->OrderGet();
    } else {
        if (!orderQue.empty() && orderQue.front().who == served.who) orderQue.pop_front();
        if (who) who->WrongOrderGet();
    }
    if (orderQue.empty()) return;
    Customer* head = orderQue.front().Who();
    if (head && servedType && head->type == *servedType) return;
    if (head) head->ShowOrder();
    std::set<uint64_t> stepped;
    for (const Bill& b : orderQue) {
        // Slot in the upper half, generation in the lower: a customer with two bills steps once.
        const uint64_t key = (static_cast<uint64_t>(b.who.slot) << 32) | b.who.generation;
        if (!stepped.insert(key).second) continue;
        if (Customer* c = b.Who()) c->StepForward();
    }
}

void OrderMng::RemoveOf(engine::ObjectId who) {
    std::erase_if(orderQue, [&](const Bill& b) { return b.who == who; });
}

}  // namespace cafe
