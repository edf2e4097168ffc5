#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/storage/preference_file.h"

namespace ashfall {

/// Saves snapshots of the preferences on a thread of its own, so that a slow disk never holds up a frame.
class PreferenceWriter {
public:
    /// How a save ended.
    struct Outcome {
        bool saved = false;
        std::string reason;                                ///< Why not.
        std::optional<std::string> without_previous_copy;  ///< Why a sound save kept no previous copy.
    };

    explicit PreferenceWriter(const PreferenceFile& file);
    /// Finishes what was handed over.
    ~PreferenceWriter();
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    /// Takes the place of a snapshot that is still waiting for its turn.
    void write(Preferences::Entries snapshot);
    void wait_until_idle();
    /// The outcome of the latest save, once.
    std::optional<Outcome> take_outcome();

private:
    void run();
    Outcome save(const Preferences::Entries& snapshot) const;

    const PreferenceFile& file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Preferences::Entries> waiting_;
    std::optional<Outcome> outcome_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;  ///< Last, so that it starts when the rest is ready.
};

}  // namespace ashfall
