/*
 * Hands out the text of the ASHFALL_VERSION macro as a view.
 */
#include "platform/host/host.h"

namespace ashfall {

std::string_view application_version() {
    return ASHFALL_VERSION;
}

}  // namespace ashfall
