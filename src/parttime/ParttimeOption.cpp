/*
 * Opens the board that fits a job's record and shows the first-visit help. Init must run before
 * LoadJob or Close can reach a board, as it looks the three boards up by child name; it may run
 * again when the panel returns. Close shuts the boards and then hides the panel itself.
 */
#include "parttime/ParttimeOption.h"

#include "base/Singleton.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "parttime/CharChoiceBoard.h"
#include "parttime/DoneBoard.h"
#include "parttime/WorkBoard.h"
#include "ui/MyBerry.h"

namespace parttime {

void ParttimeOption::Init() {
    charChoice = ui::Ref<CharChoiceBoard>::On(Object().Find("CharChoice"));
    work = ui::Ref<WorkBoard>::On(Object().Find("Work"));
    done = ui::Ref<DoneBoard>::On(Object().Find("Done"));
    if (engine::GameObject* counter = Object().Find("MyBerry"))
        if (auto* berry = counter->GetComponent<ui::MyBerry>()) berry->ShowBerry();
    if (DoneBoard* board = done.Get()) board->Object().SetActive(false);
    auto& setting = game::Singleton<game::SettingMng>::Instance().Value();
    // The help is recorded as seen as soon as it is shown, even if the child is absent.
    if (!setting.ParttimeTuto()) {
        if (engine::GameObject* tuto = Object().Find("Tuto")) tuto->SetActive(true);
        setting.ParttimeTutoDone();
    }
}

void ParttimeOption::LoadJob(game::Parttime job) {
    const auto& record = game::Singleton<game::ParttimeDataMng>::Instance().Value();
    // With a friend at the job the choice board stays shut, even if the board wanted is absent.
    if (record.Frd(job)) {
        if (record.Done(job)) {
            if (DoneBoard* board = done.Get()) board->Load(job, aloneItems, aloneBerry);
        } else if (WorkBoard* board = work.Get()) {
            board->Object().SetActive(true);
            board->Load(job);
        }
        return;
    }
    if (CharChoiceBoard* board = charChoice.Get()) {
        board->Object().SetActive(true);
        board->Job(job);
        board->Load();
    }
}

void ParttimeOption::Close() {
    if (CharChoiceBoard* board = charChoice.Get()) board->Close();
    if (WorkBoard* board = work.Get()) board->Close();
    if (DoneBoard* board = done.Get()) board->Close();
    Object().SetActive(false);
}

}  // namespace parttime
