/*
 * Drives the first-meeting talk as a small state machine in which process is both the state and
 * the index of the page shown under "Conver". Conver resets the talk, adds the friend and opens
 * page 0; OnClick advances up to the question, and from there ClickYes or ClickNo picks the
 * ending. OpenConver does the work of entering a state, so process must be set before it is
 * called.
 */
#include "find/GetCharConver.h"

#include "base/Singleton.h"
#include "content/EnumNames.h"
#include "core/Friend.h"
#include "core/MyFrdMng.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "find/FindConChk.h"

namespace find {

using game::Singleton;

engine::GameObject* GetCharConver::Step(int i) const {
    engine::GameObject* steps = Object().Find("Conver");
    // Out-of-range indexes give null, which lets OpenConver ask for page process - 1 even when
    // process is 0.
    return steps && i >= 0 && i < steps->ChildCount() ? steps->Child(i) : nullptr;
}

engine::GameObject* GetCharConver::TutorialStep(int i) const {
    engine::GameObject* tuto = Object().Parent() ? Object().Parent()->Find("Tutorial") : nullptr;
    return tuto && i < tuto->ChildCount() ? tuto->Child(i) : nullptr;
}

FindConChk* GetCharConver::Find() const { return Object().GetComponentInParent<FindConChk>(); }

void GetCharConver::Conver(std::shared_ptr<game::Friend> met) {
    if (!met) return;
    Init();
    // Stored after Init and before OpenConver, because page 1 reads the friend's name from it.
    get = met;
    Singleton<game::MyFrdMng>::Instance().Value().Add(get);
    if (engine::GameObject* c = Object().Find("Char"))
        if (auto* image = c->GetComponent<engine::Image>()) image->SetSprite("img/friend/base/" + std::string(game::Name(get->Type())));
    OpenConver();
}

void GetCharConver::Init() {
    isTutorial = Singleton<game::SettingMng>::Instance().Value().IsTutorial();
    Object().SetActive(true);
    if (engine::GameObject* steps = Object().Find("Conver"))
        for (int i = 0; i < steps->ChildCount(); ++i) steps->Child(i)->SetActive(false);
    // A wait left from an earlier talk would otherwise set canNext too early in this one.
    StopRoutine(waitRoutine);
    process = 0;
    canNext = isClicked = false;
}

void GetCharConver::OpenConver() {
    canNext = false;
    if (engine::GameObject* before = Step(process - 1)) before->SetActive(false);
    engine::GameObject* step = Step(process);
    if (step) step->SetActive(true);
    switch (process) {
        case 1:
            // The Korean line names the friend; the English one greets without a name.
            if (Singleton<game::SettingMng>::Instance().CurrentLanguage() != game::Language::English && get && step)
                if (engine::GameObject* name = step->Find("Name"))
                    if (auto* text = name->GetComponent<engine::Text>()) text->SetText(get->Name());
            break;
        case kQuestion:
            if (isTutorial) {
                // The first question shows hint 5 and sets isRe; a later one shows hint 8. Init
                // leaves isRe alone, so the count carries over from one talk to the next.
                engine::GameObject* hint = TutorialStep(isRe ? 8 : 5);
                if (hint) hint->SetActive(true);
                isRe = true;
            }
            break;
        case kYes:
            if (isTutorial)
                if (engine::GameObject* hint = TutorialStep(8)) hint->SetActive(false);
            if (FindConChk* find = Find())
                find->After(kLeaveSeconds, [this] {
                    engine::World::Get().LoadScene("villa_scene");
                    Object().SetActive(false);
                    Close();
                });
            return;
        case kNo:
            if (isTutorial)
                if (engine::GameObject* hint = TutorialStep(5)) hint->SetActive(false);
            // With process at 6, the general step above hides page 5, not the question on page 4,
            // so the question is hidden here. For yes, process is 5 and that step already covers
            // it.
            if (engine::GameObject* question = Step(kQuestion)) question->SetActive(false);
            if (FindConChk* find = Find())
                find->After(kLeaveSeconds, [this, find] {
                    find->ChkCon(isTutorial);
                    Close();
                });
            return;
        default:
            break;
    }
    // Pages 0 to 3 open to touches after the wait; the question moves on by its two buttons
    // instead.
    if (process < kQuestion) waitRoutine = StartRoutine(AllowNext());
}

engine::Routine GetCharConver::AllowNext() {
    co_await engine::WaitSeconds(kStepSeconds);
    canNext = true;
}

bool GetCharConver::OnClick(engine::GameObject&) {
    if (isClicked || !canNext || process >= kQuestion) return true;
    StopRoutine(waitRoutine);
    ++process;
    OpenConver();
    return true;
}

void GetCharConver::ClickYes() {
    // isClicked keeps a second press, on either button, from queueing another ending during the
    // two-second wait.
    if (process != kQuestion || isClicked) return;
    isClicked = true;
    process = kYes;
    OpenConver();
}

void GetCharConver::ClickNo() {
    if (process != kQuestion || isClicked) return;
    isClicked = true;
    process = kNo;
    OpenConver();
}

void GetCharConver::Close() {
    for (int i : {kYes, kNo})
        if (engine::GameObject* s = Step(i)) s->SetActive(false);
}

}  // namespace find
