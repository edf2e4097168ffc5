/*
 * Runs one worker thread that hands snapshots to the preference file and keeps the latest outcome
 * until it is taken. The flags, the waiting snapshot and the outcome are shared under one mutex.
 * One condition variable announces both new work and finished work, hence notify_all.
 */
#include "platform/storage/preference_writer.h"

#include <utility>

namespace ashfall {

PreferenceWriter::PreferenceWriter(const PreferenceFile& file) : file_(file), thread_([this] { run(); }) {}

PreferenceWriter::~PreferenceWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void PreferenceWriter::write(Preferences::Entries snapshot) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(snapshot);
    }
    changed_.notify_all();
}

void PreferenceWriter::wait_until_idle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::optional<PreferenceWriter::Outcome> PreferenceWriter::take_outcome() {
    const std::lock_guard lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

void PreferenceWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        // Reached without a snapshot only when stopping, so one still waiting at destruction is
        // written first.
        if (!waiting_) return;
        const Preferences::Entries snapshot = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;

        // The disk is written unlocked, so callers can hand over or ask meanwhile. `writing_`
        // keeps wait_until_idle from taking the emptied slot for the end of the work.
        lock.unlock();
        Outcome outcome = save(snapshot);
        lock.lock();

        outcome_ = std::move(outcome);
        writing_ = false;
        changed_.notify_all();
    }
}

PreferenceWriter::Outcome PreferenceWriter::save(const Preferences::Entries& snapshot) const {
    // An exception that left the thread's function would end the process.
    try {
        return {.saved = true, .reason = {}, .without_previous_copy = file_.save(snapshot)};
    } catch (const std::exception& error) {
        return {.saved = false, .reason = error.what(), .without_previous_copy = {}};
    }
}

}  // namespace ashfall
