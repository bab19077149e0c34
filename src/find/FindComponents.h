#pragma once
// The components the find scene's data can name.

namespace find {

void RegisterComponents();

}  // namespace find
