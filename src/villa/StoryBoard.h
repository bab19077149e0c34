#pragma once
// The story reader beside a friend's profile: one chapter of the friend's story at a time, in the
// player's font size, next to the friend's picture, with the chapters already unlocked a page apart.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/Friend.h"
#include "engine/Component.h"
#include "villa/Storys.h"

namespace engine {
class Text;
}

namespace villa {

class StoryBoard : public engine::ComponentOf<StoryBoard> {
public:
    static constexpr std::array<float, 4> friendPos{-273, -229, -215, -175};
    static constexpr float friendY = -543;
    static constexpr std::array<int, 7> fontSizes{35, 40, 45, 50, 55, 60, 65};
    static constexpr float textWidth = 837.6f;

    // From scene data: "text", the chapter's label inside the scroll area's content ("Scroll/Content/Text");
    // "friend", the friend's picture ("Friend").
    engine::ObjectId storyText;
    engine::ObjectId friendObj;

    std::shared_ptr<game::Friend> info;
    std::optional<Storys> read;  // empty when the friend's file is missing or unreadable
    int story = 0;
    int fontSizeIdx = 0;

    void Configure(const engine::ComponentData& data) override;

    // Hides the board (once, when the profile is set up).
    void Init();
    // Readies the board for the friend whose profile opens: the picture, the saved font size, the chapters.
    void Init(std::shared_ptr<game::Friend> friendInfo);
    // Reads the friend's story file in the player's language. A file that is missing, unreadable or
    // lacks a chapter is logged once per visit to the villa; such chapters show no text.
    void Read();
    void ShowStory(int chapter);
    void ShowStory() { ShowStory(story); }
    void SetFriendPos();
    // Sets the font size and fits the text and the scrolled content to the chapter's height.
    void SetTextForm();
    // Scene controls.
    void FontZoomIn();
    void FontZoomOut();
    void PrevStory();
    void NextStory();
    void Close();

    // The story file's resource path for a friend in the player's language ("story/Korean/Rabbit").
    static std::string PathOf(game::FriendType type);

private:
    engine::Text* TextLabel() const;
    std::set<std::string> reported;  // story files already logged in this visit
};

}  // namespace villa
