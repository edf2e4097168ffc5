#pragma once

#include <string>

#include "drive/script.h"
#include "drive/session.h"

namespace ashfall {

/// Carries out one line of a script. Throws when it fails.
void run_command(Session& session, Words words);

/// Every command with its arguments, for --help.
std::string describe_commands();

}  // namespace ashfall
