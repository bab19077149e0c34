#pragma once
// The town map's and the back key's types that scene data can name.

namespace game {

void RegisterTownComponents();

}  // namespace game
