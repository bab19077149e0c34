#pragma once
// The enumerations of what a cafe is furnished and staffed with.
// Their numbers are stored in the save files and never change.

#include <cstdint>

#include "content/EnumNames.h"

namespace game {

#define GAME_EMPLOYEE_TYPES(X) X(A) X(B) X(C) X(D)
GAME_ENUM(EmployeeType, GAME_EMPLOYEE_TYPES);

// The first digit of a name is the cafe it belongs to (Bg00 and Bg01 belong to Cafe0); the last digit
// numbers the alternatives of one slot, which have consecutive values.
#define GAME_FACILITY_TYPES(X) \
    X(AboveCounter00) X(AboveTable00) X(Chair00) X(Chair01) X(Chair02) X(CounterMat00) \
    X(CounterMat01) X(CounterMat02) X(DoorDeco00) X(DoorDeco01) X(DoorMat00) X(DoorMat01) \
    X(DoorMat02) X(TableDeco00) X(TableDeco01) X(TableMat00) X(TableMat01) X(WindowDeco00) \
    X(WindowDeco01) X(WindowDeco02) X(WindowDeco03) X(WindowDeco04) X(WindowDeco05) X(AboveCounter10) \
    X(AboveCounter11) X(Chair10) X(Chair11) X(Chair12) X(CounterMat10) X(CounterMat11) \
    X(CounterMat12) X(DoorDeco10) X(DoorDeco11) X(DoorMat10) X(DoorMat11) X(DoorMat12) \
    X(TableColor10) X(TableDeco10) X(TableDeco11) X(TableDeco12) X(WindowDeco10) X(WindowDeco11) \
    X(WindowDeco12) X(WindowDeco13) X(Chair20) X(Chair21) X(CounterMat20) X(CounterMat21) \
    X(CounterMat22) X(CounterMat23) X(DoorDeco20) X(DoorMat20) X(DoorUpper20) X(DoorUpper21) \
    X(DoorUpper22) X(TableDeco20) X(TableDeco21) X(TableDeco22) X(TableDeco23) X(WindowDeco20) \
    X(WindowDeco21) X(WindowDeco22) X(Bg00) X(Bg01)
GAME_ENUM(FacilityType, GAME_FACILITY_TYPES);

static_assert(EnumCount<FacilityType>() == 64);
static_assert(static_cast<int>(FacilityType::WindowDeco00) == 17 && static_cast<int>(FacilityType::AboveCounter10) == 23);
static_assert(static_cast<int>(FacilityType::Chair20) == 44 && static_cast<int>(FacilityType::Bg00) == 62);

}  // namespace game
