#pragma once

#include <functional>
#include <string>

#include "drive/script.h"
#include "drive/session.h"

namespace ashfall {

/// What `until` waits for and `expect` checks.
struct Condition {
    static Condition read(Words& words, const Session& session);

    std::function<bool()> holds;
    std::function<std::string()> describe_actual;
};

/// A preference as a script would write it: a text in quotes, a number without.
std::string spell_preference(const std::string& key);

}  // namespace ashfall
