#pragma once
// The part-time tickets coming back while the player is away and while the part-time screen is open:
// on opening, one for every 10 minutes away (at most 10, and never past 15 held); then one every
// 10 minutes for as long as the screen stays open. Shows the count in its first text.

#include "engine/Component.h"
#include "engine/DateTime.h"

namespace services {

class TicketGenerator : public engine::ComponentOf<TicketGenerator> {
public:
    static constexpr int ticketGet = 1;  // tickets per live step
    static constexpr int shownLimit = 999;  // the count shown on opening at most

    engine::TimeSpan timeInterval;  // the wait of the live step now running

    // Once, when the screen opens: the catch-up, the count, and the first live step.
    void Init();

private:
    engine::Routine RemainGet(engine::TimeSpan t);
    engine::Routine TicketGet();
    void ShowCount(int count);
};

}  // namespace services
