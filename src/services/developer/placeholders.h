#pragma once

#include "platform/scene/component.h"

namespace ashfall {

// Hooks that a build for another store, or a debugging build, would fill. Here they do nothing.

struct GameSessionEvents {
    void PostEvent(int /*code*/) {}
    void Flush() {}
};

class InMobi : public Component {};
class DebugOffersParams : public Component {};
class DebugUtils : public Component {};

/// These two take themselves off their object at once.
class DebugConvertTime : public Component {
    void on_create() override { remove(); }
};
class DebugShootController : public DebugConvertTime {};

}  // namespace ashfall
