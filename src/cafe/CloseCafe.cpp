/*
 * Stamps the present clock time into the employee data as the closing time.
 */
#include "cafe/CloseCafe.h"

#include "base/Singleton.h"
#include "core/EmployeeDataMng.h"
#include "engine/Clock.h"

namespace cafe {

void CloseCafe::Close() { game::Singleton<game::EmployeeDataMng>::Instance().Value().ChangeCafeCloseTime(engine::Clock::Now()); }

}  // namespace cafe
