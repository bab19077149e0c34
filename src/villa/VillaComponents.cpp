/*
 * Registers the villa's component types by name, together with the methods that can be called on
 * them by name. The method strings have to match those the scene data uses, so renaming a C++
 * method must leave its string alone.
 */
#include "villa/VillaComponents.h"

#include "engine/ComponentRegistry.h"
#include "villa/FriendInfo.h"
#include "villa/MyFriendsBoard.h"
#include "villa/MyItemBoard.h"
#include "villa/StoryBoard.h"
#include "villa/VillaMng.h"
#include "villa/VillaTutorial.h"

namespace villa {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<VillaMng>("VillaMng").Method("Close", &VillaMng::Close);
    ComponentRegistry::Register<MyFriendsBoard>("MyFriendsBoard").Method("Prev", &MyFriendsBoard::Prev).Method("Next", &MyFriendsBoard::Next);
    // Prev and Next come from the shared board base class. OptionClose hides just the popup, while
    // the board's own Close is not offered by name.
    ComponentRegistry::Register<MyItemBoard>("MyItemBoard")
        .Method("Give", &MyItemBoard::Give)
        .Method("OptionClose", &MyItemBoard::OptionClose)
        .Method("Prev", &MyItemBoard::Prev)
        .Method("Next", &MyItemBoard::Next);
    // The cast spells out the signature wanted for ShowStory; ReplayStory differs from its
    // neighbours in taking a chapter number.
    ComponentRegistry::Register<FriendInfo>("FriendInfo")
        .Method("NextPage", &FriendInfo::NextPage)
        .Method("PrevPage", &FriendInfo::PrevPage)
        .Method("ShowStory", static_cast<void (FriendInfo::*)()>(&FriendInfo::ShowStory))
        .Method("ReplayStory", &FriendInfo::ReplayStory);
    ComponentRegistry::Register<StoryBoard>("StoryBoard")
        .Method("FontZoomIn", &StoryBoard::FontZoomIn)
        .Method("FontZoomOut", &StoryBoard::FontZoomOut)
        .Method("PrevStory", &StoryBoard::PrevStory)
        .Method("NextStory", &StoryBoard::NextStory)
        .Method("Close", &StoryBoard::Close);
    ComponentRegistry::Register<VillaTutorial>("VillaTutorial").Method("ToMap", &VillaTutorial::ToMap);
}

}  // namespace villa
