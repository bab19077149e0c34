#pragma once
// The boot screen's types that scene data can name.

namespace game {

void RegisterBootComponents();

}  // namespace game
