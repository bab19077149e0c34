/*
 * Gathers the entries added to the save manager's two failure lists since the last call into one
 * notice per list. The members count how many entries were already told, which relies on the lists
 * growing only at their end.
 */
#include "app/SaveNotice.h"

#include <string>

#include "core/SaveLoadMng.h"
#include "engine/Backend.h"

namespace app {

void SaveNotice::Check(engine::Backend& backend) {
    const auto& failures = game::SaveLoadMng::WriteFailures();
    if (failures.size() > shownWrites) {
        std::string text = "The game could not save:\n";
        for (std::size_t i = shownWrites; i < failures.size(); ++i) text += "\n" + failures[i].reason;
        text += "\n\nYour progress in this run is kept and saved again at its next change; free some disk "
                "space or fix the data folder so that it can be.";
        // The count moves on before the notice goes up, so a call made while it is open would not
        // repeat it.
        shownWrites = failures.size();
        backend.ShowNotice("Berry Cafe: the game could not save", text);
    }
    const auto& files = game::SaveLoadMng::UnreadableFiles();
    if (files.size() <= shown) return;
    std::string text = "The game cannot read these save files:\n";
    for (std::size_t i = shown; i < files.size(); ++i) text += "\n" + files[i].path + " (" + files[i].reason + ")";
    text += "\n\nThey are left as they are and will not be written over. Until they can be read, this run "
            "starts those records afresh and does not save them. Quit, fix the files' permissions or the "
            "disk, and start again to play on from them.";
    shown = files.size();
    backend.ShowNotice("Berry Cafe: save files cannot be read", text);
}

}  // namespace app
