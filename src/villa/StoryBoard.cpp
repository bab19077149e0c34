/*
 * Loads one friend's chapters and lays the chosen one out in a scrolled label. Init with a friend
 * sets the picture and font step and calls Read, which fills `read`; ShowStory then takes its text
 * from there without touching the file again. Paging and zooming change `story` or `fontSizeIdx`
 * and go back through ShowStory, so text, picture position and heights are worked out together.
 */
#include "villa/StoryBoard.h"

#include "base/Singleton.h"
#include "content/PathBuilder.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"
#include "engine/Resources.h"
#include "engine/ScrollArea.h"
#include "engine/Text.h"
#include "ui/SceneField.h"

#include <algorithm>
#include <string>
#include <utility>

namespace villa {

using game::Singleton;

namespace {

constexpr size_t kMaxStoryBytes = 1 << 20;

}  // namespace

void StoryBoard::Configure(const engine::ComponentData& data) {
    storyText = ui::IdField(data, "text", "Scroll/Content/Text");
    friendObj = ui::IdField(data, "friend", "Friend");
}

std::string StoryBoard::PathOf(game::FriendType type) {
    const bool english = Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English;
    return std::string("story/") + (english ? "English/" : "Korean/") + std::string(game::Name(type));
}

engine::Text* StoryBoard::TextLabel() const {
    engine::GameObject* o = storyText.Get();
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

void StoryBoard::Init() { Object().SetActive(false); }

void StoryBoard::Init(std::shared_ptr<game::Friend> friendInfo) {
    info = std::move(friendInfo);
    if (!info) return;
    if (engine::GameObject* o = friendObj.Get())
        if (auto* image = o->GetComponent<engine::Image>()) image->SetSprite(game::PathBuilder::BuildPath(info->type));
    // The saved step is held to 0 to 6, because SetTextForm indexes fontSizes with it unchecked.
    fontSizeIdx = std::clamp(Singleton<game::SettingMng>::Instance().Value().FontSizeIdx(), 0, static_cast<int>(fontSizes.size()) - 1);
    Read();
}

void StoryBoard::Read() {
    // Emptied first, so a failed read leaves no chapters of the previous friend behind.
    read.reset();
    if (!info) return;
    const std::string path = PathOf(info->type);
    const std::string who = std::string(game::Name(info->type));
    // The path is recorded whether or not the read succeeds, so opening the same friend again
    // reads the file again but logs nothing. The path includes the language, so the other
    // language's file gets its own report.
    const bool first = reported.insert(path).second;
    const auto file = engine::Resources::Find(path, {".json"});
    if (!file) {
        if (first) engine::Log::Error(path + ": no story file, so " + who + " shows no chapter");
        return;
    }
    engine::RegularFile::Result bytes = engine::RegularFile::Read(*file, kMaxStoryBytes);
    if (!bytes) {
        if (first) engine::Log::Error(file->string() + ": cannot read the story (" + bytes.error + "), so " + who + " shows no chapter");
        return;
    }
    std::string error;
    read = Storys::Parse(bytes.bytes, error);
    if (!read) {
        if (first) engine::Log::Error(file->string() + ": " + error + ", so " + who + " shows no chapter");
        return;
    }
    // A gap is only logged: the chapters that are present stay readable.
    const std::vector<int> missing = read->MissingChapters();
    if (!missing.empty() && first) {
        std::string list;
        for (int m : missing) list += (list.empty() ? "" : ", ") + std::to_string(m);
        engine::Log::Error(file->string() + ": no chapter " + list + ", so " + who + " shows nothing there");
    }
}

void StoryBoard::ShowStory(int chapter) {
    Object().SetActive(true);
    story = chapter;
    const Story* found = read ? read->Find(story) : nullptr;
    // A chapter that is not found sets an empty text, which clears the one shown before.
    if (engine::Text* t = TextLabel()) t->SetText(found ? found->content : std::string());
    SetFriendPos();
    SetTextForm();
}

void StoryBoard::SetFriendPos() {
    engine::GameObject* o = friendObj.Get();
    if (!o) return;
    // Chapter 2 puts the picture at x -215; an index past the end, such as 5, uses the last
    // position, -175.
    const size_t at = static_cast<size_t>(std::clamp(story, 0, static_cast<int>(friendPos.size()) - 1));
    o->SetLocalPosition(engine::Vec2{friendPos[at], friendY});
}

// Expects the label to hold its new text already. The font size is set before the height is
// measured, since the same words at the same width need more lines in a larger font.
void StoryBoard::SetTextForm() {
    engine::Text* t = TextLabel();
    if (!t) return;
    t->SetFontSize(static_cast<float>(fontSizes[static_cast<size_t>(fontSizeIdx)]));
    const float height = t->PreferredHeight(textWidth);
    engine::GameObject& label = t->Object();
    label.SetSize({textWidth, height});
    if (engine::GameObject* content = label.Parent()) {
        content->SetSize({textWidth, height});
        // A chapter opens at its top.
        content->SetAnchoredPos({content->AnchoredPos().x, 0});
        // Clamped last, when the content has its new size and position.
        if (engine::GameObject* view = content->Parent())
            if (auto* scroll = view->GetComponent<engine::ScrollArea>()) scroll->Clamp();
    }
}

// Stops at the last step, 6. The redraw also returns the chapter to its top, and the new step is
// then stored in the settings.
void StoryBoard::FontZoomIn() {
    if (fontSizeIdx >= static_cast<int>(fontSizes.size()) - 1) return;
    ++fontSizeIdx;
    ShowStory();
    Singleton<game::SettingMng>::Instance().Value().ChangeFontSize(fontSizeIdx);
}

void StoryBoard::FontZoomOut() {
    if (fontSizeIdx <= 0) return;
    --fontSizeIdx;
    ShowStory();
    Singleton<game::SettingMng>::Instance().Value().ChangeFontSize(fontSizeIdx);
}

void StoryBoard::PrevStory() {
    if (story <= 0) return;
    --story;
    ShowStory();
}

void StoryBoard::NextStory() {
    // info->story counts the chapters already unlocked: at 2, chapters 0 and 1 can be read, so
    // paging stops at 1.
    if (!info || story >= info->story - 1) return;
    ++story;
    ShowStory();
}

void StoryBoard::Close() { Object().SetActive(false); }

}  // namespace villa
