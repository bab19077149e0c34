#pragma once
// Registers the hair salon's components for scene data.

namespace parttime {

void RegisterSalonComponents();

}  // namespace parttime
