/*
 * Turns asset names into paths and reads text from assets or plain files, dropping a leading UTF-8
 * byte-order mark on both routes. A missing text stays an empty optional until text_asset turns it
 * into an exception.
 */
#include "core/text/text_asset.h"

#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/data/value.h"
#include "platform/storage/files.h"

namespace ashfall {
namespace {

std::string path_of(std::string_view name) {
    return format("text/{}.txt", name);
}

std::optional<std::string> without_byte_order_mark(std::optional<std::string> text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first line, and so of a table's first key.
    if (text && text->starts_with(mark)) text->erase(0, mark.size());
    return text;
}

}  // namespace

bool text_asset_exists(std::string_view name) {
    return asset_exists(path_of(name));
}

std::optional<std::string> find_text_asset(std::string_view name) {
    return without_byte_order_mark(read_asset(path_of(name)));
}

std::string text_asset(std::string_view name) {
    std::optional<std::string> text = find_text_asset(name);
    if (!text) throw DataError(format("{} is missing", path_of(name)));
    // Moved because returning `*text` alone would copy the string.
    return std::move(*text);
}

std::optional<std::string> read_text_file(const std::string& path) {
    return without_byte_order_mark(read_file(path));
}

}  // namespace ashfall
