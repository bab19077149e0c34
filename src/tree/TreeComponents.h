#pragma once
// The berry tree's components, by the names its scene data uses.

namespace tree {

void RegisterComponents();

}  // namespace tree
