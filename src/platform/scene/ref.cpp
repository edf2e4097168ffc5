/*
 * Throws std::logic_error when a Ref whose target's memory is gone is dereferenced.
 */
#include "platform/scene/ref.h"

#include <stdexcept>

namespace ashfall {

void throw_empty_handle() {
    throw std::logic_error("a handle that refers to nothing was used");
}

}  // namespace ashfall
