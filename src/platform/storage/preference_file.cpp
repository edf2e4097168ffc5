#include "platform/storage/preference_file.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include <fcntl.h>

#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace ashfall {
namespace {

constexpr std::string_view current_copy = "preferences.json";
constexpr std::string_view previous_copy = "preferences.previous.json";

std::string created(std::string folder) {
    create_folder(folder);
    return folder;
}

Json to_json(const Preferences::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Json(*text);
    if (const auto* whole = std::get_if<int>(&value)) return Json(*whole);
    // JSON cannot spell infinity or NaN, and one such value must not cost the player the whole file.
    const float number = std::get<float>(value);
    return Json(std::isfinite(number) ? static_cast<double>(number) : 0.0);
}

Preferences::Value from_json(const Json& value) {
    if (value.is_text()) return value.text();
    if (value.is_integer()) return value.integer();
    if (std::abs(value.number()) > std::numeric_limits<float>::max())
        throw JsonError("number is out of range");
    return static_cast<float>(value.number());
}

/// Nothing when the file cannot be read or is not what we write.
std::optional<Preferences::Entries> read_entries(const std::string& path) {
    try {
        const std::optional<Json> document = Json::parse(read_file(path).value_or(""));
        if (!document) return std::nullopt;
        Preferences::Entries entries;
        for (const auto& [key, value] : document->members()) entries.emplace(key, from_json(value));
        return entries;
    } catch (const JsonError&) {
        return std::nullopt;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace

PreferenceFile::PreferenceFile(std::string folder) try
    : folder_(created(folder)), lock_(path("lock"), O_RDWR | O_CREAT) {
    if (!lock_.try_lock())
        throw FolderInUse(format("Ashfall is already running with the saved game in {}", folder_));
} catch (const FolderInUse&) {
    throw;
} catch (const FileError& error) {
    // Nothing has been read or written yet, so whatever the folder holds is as it was.
    throw FileError(format("the game cannot be saved in {}, so it will not start: {}", folder, error.what()));
}

Preferences PreferenceFile::load() {
    damage_report_.clear();
    set_aside_.clear();
    // A save that was cut short between its two renames leaves only the previous copy: that is no damage.
    std::optional<Preferences::Entries> entries = load_copy(current_copy);
    if (!entries) entries = load_copy(previous_copy);

    if (!set_aside_.empty()) {
        damage_report_ =
            format("{}\n{}",
                   entries ? "A damaged saved game was set aside. The previous save was loaded instead."
                           : "A damaged saved game was set aside. A new game was started.",
                   join(set_aside_, "\n"));
    }
    return entries ? Preferences(std::move(*entries)) : Preferences();
}

void PreferenceFile::save(const Preferences::Entries& entries) const {
    Json::Members members;
    members.reserve(entries.size());
    for (const auto& [key, value] : entries) members.emplace_back(key, to_json(value));
    write_file(path(current_copy), Json(std::move(members)).to_text(), path(previous_copy));
}

std::string PreferenceFile::path(std::string_view name) const {
    return (std::filesystem::path(folder_) / name).string();
}

std::optional<Preferences::Entries> PreferenceFile::load_copy(std::string_view name) {
    const std::string file = path(name);
    if (!file_exists(file)) return std::nullopt;
    std::optional<Preferences::Entries> entries = read_entries(file);
    if (!entries) set_aside(file);
    return entries;
}

void PreferenceFile::set_aside(const std::string& damaged) {
    std::string kept;
    for (int number = 1; kept.empty() || file_exists(kept); ++number) {
        kept = path(format("preferences.damaged-{}.json", number));
    }
    file_operations().rename(damaged, kept);
    set_aside_.push_back(kept);
}

}  // namespace ashfall
