#pragma once
// The service components that scene data can name.

namespace services {

void RegisterComponents();

}  // namespace services
