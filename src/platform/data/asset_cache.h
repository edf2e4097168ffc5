#pragma once

#include <map>
#include <memory>

#include "platform/base/process_state.h"
#include "platform/data/document.h"

namespace ashfall {

/// What `read` makes of the document at `path`, made once and shared by all who ask.
template <class T, class Read>
std::shared_ptr<const T> load_shared(std::string_view path, Read read) {
    // Keyed by the file's name object, which is a new one whenever the document has been read anew.
    struct Made {
        std::map<std::shared_ptr<const std::string>, std::shared_ptr<const T>> by_file;
    };
    auto& made = process_wide<Made>().by_file;
    const Node& document = load_document(path);
    auto& shared = made[document.file];
    if (!shared) shared = std::make_shared<const T>(read(document));
    return shared;
}

}  // namespace ashfall
