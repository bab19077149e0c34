#pragma once
// Makes the part-time screens' component types usable in scene data.

namespace parttime {

void RegisterComponents();

}  // namespace parttime
