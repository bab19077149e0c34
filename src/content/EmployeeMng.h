#pragma once
// The catalogue of the four baristas the player can hire.

#include <memory>
#include <vector>

#include "content/EmployeeInfo.h"

namespace game {

class EmployeeMng {
public:
    void Init();
    const std::vector<std::shared_ptr<const EmployeeInfo>>& Value() const { return employees; }
    // The barista of that type, or null.
    std::shared_ptr<const EmployeeInfo> GetEmployeeInfo(EmployeeType type) const;

private:
    std::vector<std::shared_ptr<const EmployeeInfo>> employees;
};

}  // namespace game
