#pragma once
// Every picture the catalogues name: menus, materials in both sets and the discount badge, items,
// friends (full, face, not-met face, seated), facility shop cards, stars and baristas.

#include <string>
#include <vector>

namespace game {

class CataloguePictures {
public:
    // Sorted, each path once. Fills the catalogues it needs.
    static std::vector<std::string> All();
};

}  // namespace game
