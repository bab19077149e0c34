/*
 * Holds the clock record, which exists once Load has run, and queues its saves under the time
 * file's path.
 */
#include "core/TimeMng.h"

#include "base/RecordError.h"
#include "core/SaveLoadMng.h"
#include "core/SaveQueue.h"

namespace game {

TimeInfo& TimeMng::Value() {
    if (!timeInfo) throw RecordError("the clock record is not loaded");
    return *timeInfo;
}

void TimeMng::Load() {
    if (auto read = SaveLoadMng::LoadTimeInfo()) {
        timeInfo = std::move(*read);
        return;
    }
    timeInfo = TimeInfo{};
    // Stamps the present time and saves. Left at the minimum date, ticketTime would count as a
    // long absence and earn tickets at once.
    timeInfo->ChangeTicketTime();
}

void TimeMng::Save() {
    SaveQueue::Mark(SaveLoadMng::timeSaveDir, [this] { SaveLoadMng::SaveTimeInfo(timeInfo ? &*timeInfo : nullptr); });
}

}  // namespace game
