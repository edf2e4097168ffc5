/*
 * Looks a name up in the data folder's file first and in the game's own document second, and
 * throws when both lack it.
 */
#include "platform/storage/settings.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/data/document.h"
#include "platform/storage/files.h"

namespace ashfall {
namespace {

constexpr std::string_view settings_file = "settings";

// The first line with the keyword wins; later duplicates are ignored.
std::optional<std::string> find_setting(const Node& document, std::string_view name) {
    for (const Node& line : document.children) {
        if (line.keyword == name) return line.argument(0).as<std::string>();
    }
    return std::nullopt;
}

/// A mistake in a file that we did not write must not stop the game.
std::optional<std::string> find_override(std::string_view name) {
    const std::string path = data_path(settings_file);
    // A missing file reads as empty text and so overrides nothing. An error is logged and counts
    // as no override, which sends `setting` on to the game's own document.
    try {
        return find_setting(parse_document(read_file(path).value_or(""), path), name);
    } catch (const std::runtime_error& error) {
        log_error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

std::string setting(std::string_view name) {
    if (auto value = find_override(name)) return *value;
    // Outside any try, so an error in this document reaches the caller.
    if (auto value = find_setting(load_document(settings_file), name)) return *value;
    throw DataError(format("there is no setting \"{}\"", name));
}

}  // namespace ashfall
