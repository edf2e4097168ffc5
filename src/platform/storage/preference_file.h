#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/file_operations.h"
#include "platform/storage/open_file.h"
#include "platform/storage/preferences.h"

namespace ashfall {

/// Another copy of the game has the data folder.
class FolderInUse : public FileError {
public:
    using FileError::FileError;
};

/// The preferences of one data folder on the disk: "preferences.json" and its previous copy.
/// It needs no engine, so a tool can load, change and save a folder while the game is not running.
class PreferenceFile {
public:
    /// Creates the folder if need be and keeps others out of it for as long as this object lives.
    /// Throws FolderInUse, or another FileError when the folder cannot be written.
    explicit PreferenceFile(std::string folder);

    /// The newest sound copy; empty in a new folder. A damaged copy is set aside, never deleted; a value of a
    /// kind that is never saved is left out. A copy that cannot be read at all is a FileError.
    Preferences load();
    /// What the player should be told about the last load, as `PreferenceKeeper::trouble` tells it; empty
    /// when nothing was damaged.
    const std::string& damage_report() const { return damage_report_; }

    /// After a FileError, or a crash at any point, a load finds the entries of the last save or these.
    /// Returns why the previous copy could not be kept, when it could not; the save is sound all the same.
    std::optional<std::string> save(const Preferences::Entries& entries) const;

private:
    std::string path(std::string_view name) const;
    std::optional<Preferences::Entries> load_copy(std::string_view name);
    void set_aside(const std::string& damaged);

    std::string folder_;
    OpenFile lock_;
    std::string damage_report_;
    std::vector<std::string> set_aside_;
};

}  // namespace ashfall
