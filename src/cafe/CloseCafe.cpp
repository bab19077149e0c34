#include "cafe/CloseCafe.h"

#include "core/EmployeeDataMng.h"
#include "core/Singleton.h"
#include "engine/Clock.h"

namespace cafe {

void CloseCafe::Close() { game::Singleton<game::EmployeeDataMng>::Instance().Value().ChangeCafeCloseTime(engine::Clock::Now()); }

}  // namespace cafe
