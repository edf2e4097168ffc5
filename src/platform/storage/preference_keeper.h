#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/scene/engine.h"
#include "platform/storage/preference_writer.h"

namespace ashfall {

/// Loads the preferences of the host's data folder and keeps them saved. A save is a snapshot taken between
/// frames, so that the halves of a purchase reach the disk together or not at all.
/// A host asks for this system before the first frame, to catch its FolderInUse or other FileError.
class PreferenceKeeper : public System {
public:
    PreferenceKeeper();

    Preferences& preferences() { return preferences_; }

    /// Waits for the saves already begun, and begins none.
    void finish_saving();

    /// Something to tell the player: the saved game was damaged, or cannot be written. It is emitted at the
    /// end of a frame, and once for a run of failures. The first line is a sentence of the game's language
    /// tables; the lines after it are details that no table translates, such as a file or the system's
    /// reason.
    Signal<const std::string&> trouble;

    void end_frame() override;
    void on_scene_loaded() override;
    void on_background(bool in_background) override;
    void on_quit() override;

    /// For a screen that has just stored something worth not waiting with.
    void begin_save();

private:
    void save_and_wait();
    void note_outcome();
    void tell_player(std::string message);

    PreferenceFile file_;
    Preferences preferences_;
    PreferenceWriter writer_;
    std::optional<std::uint64_t> saved_revision_;  ///< Nothing while the file is behind for another reason.
    double next_save_time_ = 0;
    bool failing_ = false;
    bool told_of_previous_copy_ = false;
    std::vector<std::string> untold_;
};

}  // namespace ashfall
