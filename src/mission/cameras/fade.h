#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace ashfall {

class Sprite;

/// The scene's fade object and the messages that it answers to.
namespace fade {
inline constexpr std::string_view object_name = "CameraBlack";

inline constexpr std::string_view dip = "activar";  ///< To black and back, to hide a cut.
inline constexpr std::string_view to_black_slowly = "activar_SLOW";
inline constexpr std::string_view from_black = "activarfromblack";
inline constexpr std::string_view from_black_slowly = "activarfromblackSLOW";

/// Returns whether the scene has a fade object.
bool play(std::string_view message);
}  // namespace fade

/// A camera that draws a black sprite over everything, and is off while that is clear.
class CameraBlack : public Component {
public:
    static void describe(Schema& schema);

    void activar();
    void activar_SLOW();
    void activarfromblack();
    void activarfromblackSLOW();

private:
    void begin(float opacity);
    /// Changes the opacity by `step` each tick until it has passed black or clear.
    void ramp(std::string_view timer, float delay, float step, std::function<void()> then);
    void clear(std::string_view timer, float delay, float step);

    Ref<Sprite> blacksprite;
    float coloralpha = 0;
};

}  // namespace ashfall
