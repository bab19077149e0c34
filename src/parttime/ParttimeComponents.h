#pragma once
// Registers the components of the part-time screens that scene data can name.

namespace parttime {

void RegisterComponents();

}  // namespace parttime
