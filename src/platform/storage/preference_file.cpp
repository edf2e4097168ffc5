#include "platform/storage/preference_file.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include <fcntl.h>

#include "platform/base/log.h"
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

/// Nothing for a value of a kind that the game never stores.
std::optional<Preferences::Value> from_json(const Json& value) {
    if (value.is_text()) return value.text();
    if (!value.is_number()) return std::nullopt;
    const double number = value.number();
    if (value.is_integer()) {
        const bool fits =
            number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        return fits ? std::optional<Preferences::Value>(value.integer()) : std::nullopt;
    }
    if (std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

/// For the log.
std::string in_short(const Json& value) {
    constexpr std::size_t longest = 40;
    std::string text;
    for (const char letter : value.to_text()) {
        const bool is_space = letter == '\n' || letter == ' ';
        if (!is_space || (!text.empty() && text.back() != ' ')) text += is_space ? ' ' : letter;
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.size() > longest) text.replace(longest, std::string::npos, "...");
    return text;
}

/// Nothing when the file is not what we write. A file that cannot be read at all is a FileError.
std::optional<Preferences::Entries> read_entries(const std::string& path) {
    std::optional<Json> document;
    try {
        document = Json::parse(read_file(path).value_or(""));
    } catch (const FileTooLarge& error) {
        log_warning("{}", error.what());
        return std::nullopt;
    }
    if (!document || !document->is_object()) return std::nullopt;

    // One key that an editor or a bad disk has spoilt costs the player that key alone.
    Preferences::Entries entries;
    for (const auto& [key, value] : document->members()) {
        if (std::optional<Preferences::Value> entry = from_json(value)) {
            entries.emplace(key, std::move(*entry));
        } else {
            log_warning(
                "\"{}\" in {} holds {}, a kind of value that the game never saves: it is read as missing",
                key, path, in_short(value));
        }
    }
    return entries;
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

std::optional<std::string> PreferenceFile::save(const Preferences::Entries& entries) const {
    Json::Members members;
    members.reserve(entries.size());
    for (const auto& [key, value] : entries) members.emplace_back(key, to_json(value));
    return write_file_keeping_previous(path(current_copy), Json(std::move(members)).to_text(),
                                       path(previous_copy));
}

std::string PreferenceFile::path(std::string_view name) const {
    return (std::filesystem::path(folder_) / name).string();
}

std::optional<Preferences::Entries> PreferenceFile::load_copy(std::string_view name) {
    const std::string file = path(name);
    if (!file_exists(file)) return std::nullopt;
    if (is_folder(file)) {
        set_aside(file);  // Else no save could take its place.
        return std::nullopt;
    }
    std::optional<Preferences::Entries> entries;
    try {
        entries = read_entries(file);
    } catch (const FileError& error) {
        // Setting it aside would not make it readable, and a new game would soon be saved over it.
        throw FileError(format("the saved game in {} cannot be read, so the game will not start: {}", folder_,
                               error.what()));
    }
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
