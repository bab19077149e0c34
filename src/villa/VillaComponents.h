#pragma once
// The components the villa scene names, registered once.

namespace villa {

void RegisterComponents();

}  // namespace villa
