#pragma once
// The queue of ordered menus of one cafe scene, served strictly in order. The scene's CafeMng owns it.

#include <deque>
#include <optional>

#include "cafe/Bill.h"

namespace cafe {

class OrderMng {
public:
    void Init() { orderQue.clear(); }
    void Push(const Bill& bill) { orderQue.push_back(bill); }
    // The head bill, or none.
    std::optional<Bill> Front() const;
    int Count() const { return static_cast<int>(orderQue.size()); }
    const std::deque<Bill>& GetOrder() const { return orderQue; }
    const std::deque<Bill>& Value() const { return orderQue; }
    // Customers waiting: consecutive bills of one customer count once.
    int CountWaiter() const;
    // Serves the head bill: a correct one goes to its customer; a wrong one takes the customer's other
    // bill with it and sends the customer away. When the head customer changes, the new head shows its
    // order and every waiting customer steps forward once.
    void Pop(bool ok);
    // Drops the bills of a customer that is gone, so that the queue never waits on nobody.
    void RemoveOf(engine::ObjectId who);

private:
    std::deque<Bill> orderQue;
};

}  // namespace cafe
