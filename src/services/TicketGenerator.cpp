/*
 * Pays tickets into the inventory in two phases, a catch-up in Init and then a chain of timed
 * routines. Init starts RemainGet, which waits out the rest of the current interval and hands over
 * to TicketGet, which pays and waits in a loop. TimeMng keeps the clock, so each payment is
 * followed by ChangeTicketTime before the next wait is read.
 */
#include "services/TicketGenerator.h"

#include <algorithm>
#include <string>

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/TimeMng.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace services {

using game::Singleton;

void TicketGenerator::Init() {
    auto& time = Singleton<game::TimeMng>::Instance().Value();
    auto& inventory = Singleton<game::InventoryMng>::Instance().Value();
    const int n = time.GetTicketCount();
    if (n > 0) {
        inventory.AddTicket(n);
        // What was already under way of the next ticket is dropped: a full interval starts now.
        time.ChangeTicketTime();
    }
    // The limit applies to the shown number only; the inventory keeps its full count.
    ShowCount(std::min(inventory.Ticket(), shownLimit));
    StartRoutine(RemainGet(time.TicketTimeRemain()));
}

engine::Routine TicketGenerator::RemainGet(engine::TimeSpan t) {
    co_await engine::WaitSeconds(t.TotalSeconds());
    StartRoutine(TicketGet());
}

// Pays before it waits, because RemainGet has already sat through the first interval. With 240
// seconds left on opening, the first live ticket comes after 240 seconds.
engine::Routine TicketGenerator::TicketGet() {
    auto& time = Singleton<game::TimeMng>::Instance().Value();
    auto& inventory = Singleton<game::InventoryMng>::Instance().Value();
    while (true) {
        inventory.AddTicket(ticketGet);
        time.ChangeTicketTime();
        timeInterval = time.TicketTimeRemain();
        ShowCount(inventory.Ticket());
        co_await engine::WaitSeconds(timeInterval.TotalSeconds());
    }
}

// Writes to the first child, in order, that has a text in it, and stops there; with no such text
// nothing happens.
void TicketGenerator::ShowCount(int count) {
    for (int i = 0; i < Object().ChildCount(); ++i)
        if (auto* text = Object().Child(i)->GetComponentInChildren<engine::Text>(true)) {
            text->SetText(std::to_string(count));
            return;
        }
}

}  // namespace services
