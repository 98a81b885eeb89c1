#pragma once
// The recovery file: while the picture has unsaved changes the editor keeps a copy of it
// in the user's state folder, written beside and renamed so that it is always whole, at
// most half a minute after a change, and at once when a signal ends the program. A Save
// and Quit remove it; a crash leaves it, and the next start offers it.
//
// Each run has files of its own there, NAME.pic with the picture and NAME.txt with its
// file's name, and holds the lock of NAME.lock while it runs: files whose lock can be
// taken belong to a run that has ended.

#include <cstdint>
#include <functional>
#include <string>

namespace pondra {

struct Editor;

// The longest time from a change to the recovery file that holds it.
inline constexpr std::uint64_t kRecoveryDelayMilliseconds = 25'000;

// The state folder of the user, $XDG_STATE_HOME/pondra/ (~/.local/state/pondra/);
// empty when neither that nor HOME is set.
std::string UserRecoveryFolder();

// Makes the folder and takes this run's name there, and from then on keeps the file
// while the editor waits for input and ends on SIGTERM, SIGHUP and SIGINT. A folder
// that cannot be written is said once; editing goes on without recovery.
void StartRecovery(Editor& editor);
// Offers each recovery file of a run that has ended, newest first, until one is taken:
// "y" loads it as the picture by load(path), under its own file's name and unsaved; "n"
// puts it aside into the folder's old/, where it is not offered again.
void OfferRecovery(Editor& editor, const std::function<bool(const std::string& path)>& load);
// Writes the recovery file when it is due; the idle check.
void KeepRecovery(Editor& editor);
// A signal ends the run: the picture, where it has changes, is kept for the next start.
void KeepRecoveryAtEnd(Editor& editor);
// The picture was saved: its recovery file goes.
void DropRecoveryFile(Editor& editor);
// The editor ends on Quit: its files go.
void EndRecovery(Editor& editor);

}  // namespace pondra
