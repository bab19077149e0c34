/*
 * Loads, saves and times the part-time record, leaving the file work to SaveLoadMng and SaveQueue.
 */
#include "core/ParttimeDataMng.h"

#include "core/SaveLoadMng.h"
#include "core/SaveQueue.h"

namespace game {

void ParttimeDataMng::Load() {
    if (auto read = SaveLoadMng::LoadParttimeData()) {
        data = std::move(*read);
        return;
    }
    data = ParttimeData{};
}

void ParttimeDataMng::Save() {
    // The callback holds this and takes the address of data when it runs, so the manager must
    // still exist then.
    SaveQueue::Mark(SaveLoadMng::parttimeSaveDir, [this] { SaveLoadMng::SaveParttimeData(&data); });
}

engine::TimeSpan ParttimeDataMng::Interval(Parttime job) const {
    switch (job) {
        case Parttime::Babysitter: return babysitterInterval;
        case Parttime::Sandwich: return sandwichInterval;
        case Parttime::Delivery: return deliveryInterval;
        case Parttime::Salon: break;
    }
    return salonInterval;
}

}  // namespace game
