#pragma once
// Makes the cafe scene's component types usable in scene data.

namespace cafe {

void RegisterComponents();

}  // namespace cafe
