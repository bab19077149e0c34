/*
 * Holds one optional record that Load fills from disk or with defaults, Value hands out by
 * reference, and Save queues for writing.
 */
#include "core/TraceMng.h"

#include "base/RecordError.h"
#include "core/SaveLoadMng.h"
#include "core/SaveQueue.h"

namespace game {

TraceInfo& TraceMng::Value() {
    if (!trace) throw RecordError("the first-visit flags are not loaded");
    return *trace;
}

void TraceMng::Load() {
    if (auto read = SaveLoadMng::LoadTraceInfo()) {
        trace = std::move(*read);
        return;
    }
    trace = TraceInfo{};
    Save();
}

void TraceMng::Save() {
    // The callback reads the record through this when it runs.
    SaveQueue::Mark(SaveLoadMng::traceSaveDir, [this] { SaveLoadMng::SaveTraceInfo(trace ? &*trace : nullptr); });
}

}  // namespace game
