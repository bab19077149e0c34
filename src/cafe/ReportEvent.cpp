/*
 * Writes the event name to the log at info level.
 */
#include "cafe/ReportEvent.h"

#include "engine/Log.h"

namespace cafe {

void ReportEvent(const std::string& name) { engine::Log::Info("analytics event: " + name); }

}  // namespace cafe
