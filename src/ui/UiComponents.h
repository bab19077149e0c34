#pragma once
// The shared screen helpers that scene data can name.

namespace ui {

void RegisterComponents();

}  // namespace ui
