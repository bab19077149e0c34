#pragma once
// Owns the employee record (the barista at work and the cafe's closing time) and its save file.

#include "core/EmployeeData.h"

namespace game {

class EmployeeDataMng {
public:
    // Usable before Load: no barista, closed at the minimum date-time.
    EmployeeData& Value() { return data; }
    // Reads the file, or starts with the store's barista A, closed now, written at once.
    void Load();
    void Save();

private:
    EmployeeData data;
};

}  // namespace game
