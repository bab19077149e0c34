#pragma once
// The serving game under the tree: the menus set on the table are served one after the other; for each,
// smiles fly across the track and a tap on the button while a smile is near the middle mark fills the
// gauge by one (a tap with none there empties it by one); five hits serve the menu onto its table slot.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "content/MenuTypes.h"
#include "core/MenuInfo.h"
#include "engine/Atlas.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace tree {

class TreeBubble;

class TreeGame : public engine::ComponentOf<TreeGame> {
public:
    static constexpr int kHits = 5;            // hits that serve one menu
    static constexpr float kReach = 200;       // a smile this near the middle mark (strictly) is hit
    static constexpr float kSmileEnd = 629;    // where a smile's flight ends
    static constexpr float kSmileSpeed = 0.5;  // a flight lasts 2 s

    // From scene data.
    engine::Atlas stuffs{"img/tree/gauge"};  // "stuffs": gauge looks "0".."5" and "null"
    ui::Ref<TreeBubble> treeBubble;          // "treeBubble": "../Bubble"
    engine::ObjectId middle;                 // "middle": the hit mark, "Middle"
    // Found in Load.
    engine::ObjectId table, menu, info, smiles, gauge, clickSmile, btnBasket;

    std::vector<std::pair<game::MenuType, int>> validMenu;  // still to serve: menu and table slot
    std::optional<game::MenuType> next;
    int oneDone = 0;
    bool isReady = false;

    bool IsReady() const { return isReady; }
    void Configure(const engine::ComponentData& data) override;

    // The six table slots (0 to 2 desserts, 3 to 5 drinks; empty where none is set).
    void AddMenu(const std::array<std::optional<game::MenuInfo>, 6>& slots);
    void Load();
    void StartGame();
    void ClickSmile();
    void SuccessGame();
    void RemoveAllSmiles();
    void Close();
    // Whether a smile flies within reach of the middle mark now.
    bool SmileInReach() const;

private:
    engine::Routine SmileGo();
    engine::Routine ServeAfter(double seconds);
    engine::Routine SucceedAfter(double seconds);
    void ShowGauge();
    void Serve();
    void FindChildren();
    engine::RoutineHandle smileGo;
};

}  // namespace tree
