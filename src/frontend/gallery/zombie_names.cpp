/*
 * Reads the superzombies' list once for the whole process and looks names up in it by body number.
 */
#include "frontend/gallery/zombie_names.h"

#include "core/text/fields.h"
#include "core/text/language.h"
#include "core/text/text_asset.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace ashfall {

const std::vector<ZombiesNames::Entry>& ZombiesNames::all() {
    struct Read {
        std::vector<Entry> entries;
    };
    auto& entries = process_wide<Read>().entries;
    // An empty list counts as not yet read, so a missing text is looked for again at each call.
    if (!entries.empty()) return entries;
    for (const std::string& line : split_lines(find_text_asset("zombiesroom").value_or(""))) {
        try {
            const Fields fields(line);
            // The entry is complete before it is added, so a line that fails halfway leaves
            // nothing behind.
            entries.push_back({fields.integer(0), fields.text(1), fields.text(2)});
        } catch (const DataError& error) {
            log_error("zombiesroom: {}", error.what());
        }
    }
    return entries;
}

std::string ZombiesNames::NombreDelZombie(int id) {
    for (const Entry& entry : all()) {
        if (entry.id == id) return load_language().gettext(entry.name);
    }
    return load_language().gettext("SUPERZOMBIE'S DAY");
}

}  // namespace ashfall
