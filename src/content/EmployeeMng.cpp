/*
 * Builds the read-only entries on the first Init and hands out shared pointers to them; lookups
 * before that find nothing.
 */
#include "content/EmployeeMng.h"

namespace game {

void EmployeeMng::Init() {
    if (!employees.empty()) return;
    // The arguments are type, level and price: A is level 1 and free.
    employees.push_back(std::make_shared<const EmployeeInfo>(EmployeeType::A, 1, 0));
    employees.push_back(std::make_shared<const EmployeeInfo>(EmployeeType::B, 2, 2000));
    employees.push_back(std::make_shared<const EmployeeInfo>(EmployeeType::C, 3, 3000));
    employees.push_back(std::make_shared<const EmployeeInfo>(EmployeeType::D, 4, 4000));
}

std::shared_ptr<const EmployeeInfo> EmployeeMng::GetEmployeeInfo(EmployeeType type) const {
    for (const auto& e : employees)
        if (e->type == type) return e;
    return nullptr;
}

}  // namespace game
