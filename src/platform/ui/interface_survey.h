#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/rect.h"

namespace ashfall {

class Button;
class Text;

/// Where a flat thing is drawn among the others: by camera, then furthest first, then parents and
/// earlier siblings first.
struct DrawPlace {
    int camera = -1;
    float depth = 0;
    int sequence = 0;
    bool in_world = false;  ///< Drawn by a camera with perspective, under the whole interface.

    bool is_under(const DrawPlace& other) const;
};

// Rectangles on the screen are in pixels from the bottom left, and have already lost what a scroll
// area's window cuts away.

/// A text as the player sees it.
struct SeenText {
    Ref<Text> text;
    DrawPlace place;
    std::vector<Rect> lines;  ///< What the outlines of each line cover on the screen.
};

/// A button that shows itself, by a picture or a text of its own.
struct SeenButton {
    Ref<Button> button;
    DrawPlace place;
    Rect face;
};

/// A picture that hides, near enough, what is drawn under it.
struct Backing {
    DrawPlace place;
    Rect area;
};

/// The texts and buttons of the frame as it stands that a camera shows on the screen. What lies under
/// a screen-wide cover that takes every finger, such as a dialog's dimmer, is not among them.
struct InterfaceSurvey {
    Rect screen;
    std::vector<SeenText> texts;
    std::vector<SeenButton> buttons;
    std::vector<Backing> backings;
};

InterfaceSurvey survey_interface();

/// Whether a text shows the player any words: it is live and says something, and neither it nor what
/// holds it has faded away. The survey sees texts by this, and so do the play driver's eyes.
bool shows_words(const Text& text);

/// A line for each text that runs out of its box or off the screen, had a word split or lacks a
/// character, lies over another text, or lies over a button that it is not part of.
std::vector<std::string> layout_faults(const InterfaceSurvey& survey);

}  // namespace ashfall
