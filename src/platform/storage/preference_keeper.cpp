#include "platform/storage/preference_keeper.h"

#include <utility>

#include "platform/base/text.h"

namespace ashfall {
namespace {

// In real seconds, so that a paused game saves as well.
constexpr double pause_between_saves = 0.5;
constexpr double pause_after_failure = 5;

}  // namespace

Preferences& preferences() {
    return engine().system<PreferenceKeeper>().preferences();
}

PreferenceKeeper::PreferenceKeeper()
    : file_(host().data_folder()), preferences_(file_.load()), writer_(file_) {
    if (file_.damage_report().empty()) {
        saved_revision_ = preferences_.revision();
    } else {
        tell_player(file_.damage_report());
    }
}

void PreferenceKeeper::finish_saving() {
    writer_.wait_until_idle();
    note_outcome();
}

void PreferenceKeeper::end_frame() {
    note_outcome();
    if (engine().clock().real >= next_save_time_) begin_save();
    for (const std::string& message : std::exchange(untold_, {})) trouble.emit(message);
}

void PreferenceKeeper::on_scene_loaded() {
    next_save_time_ = 0;
}

void PreferenceKeeper::on_background(bool in_background) {
    // A phone may end a game in the background without another word.
    if (in_background) save_and_wait();
}

void PreferenceKeeper::on_quit() {
    save_and_wait();
}

void PreferenceKeeper::begin_save() {
    if (saved_revision_ == preferences_.revision()) return;
    writer_.write(preferences_.entries());
    saved_revision_ = preferences_.revision();
    next_save_time_ = engine().clock().real + pause_between_saves;
}

void PreferenceKeeper::save_and_wait() {
    finish_saving();  // A save under way may yet fail, and then this one has to make up for it.
    begin_save();
    finish_saving();
}

void PreferenceKeeper::note_outcome() {
    const std::optional<PreferenceWriter::Outcome> outcome = writer_.take_outcome();
    if (!outcome) return;
    const bool was_failing = std::exchange(failing_, !outcome->saved);
    if (outcome->without_previous_copy && !std::exchange(told_of_previous_copy_, true)) {
        // Whatever stands in its way will stand there at every save.
        tell_player(format("The game is saved, but its spare copy cannot be kept. Your progress is safe.\n{}",
                           *outcome->without_previous_copy));
    }
    if (outcome->saved) return;

    saved_revision_.reset();
    next_save_time_ = engine().clock().real + pause_after_failure;
    if (!was_failing) {
        tell_player(
            format("The game cannot be saved. Your earlier progress is safe, and it will keep trying.\n{}",
                   outcome->reason));
    }
}

void PreferenceKeeper::tell_player(std::string message) {
    log_error("{}", message);
    untold_.push_back(std::move(message));
}

}  // namespace ashfall
