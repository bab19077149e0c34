#pragma once
// The cafe's analytics milestones ("cafe", "cafe_food", "cafe_berry_100", ...) all leave through here.

#include <string>

namespace cafe {

void ReportEvent(const std::string& name);

}  // namespace cafe
