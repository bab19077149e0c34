#pragma once
// A control that records the cafe's closing time, from which the barista's sales while away are paid.

#include "engine/Component.h"

namespace cafe {

class CloseCafe : public engine::ComponentOf<CloseCafe> {
public:
    void Close();
};

}  // namespace cafe
