#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/input/input_event.h"

struct SDL_Window;
union SDL_Event;

namespace ashfall {

/// What has happened to the window since it was last asked.
struct WindowEvents {
    std::vector<InputEvent> input;
    bool closed = false;
    bool exposed = false;  ///< What it showed is lost and must be drawn again.
};

/// The largest size of the shape asked for that fits in `room`, and never larger than asked: a window
/// that reaches below a taskbar, or that a title bar pushes down, loses the buttons along its bottom.
ScreenSize fit_window(ScreenSize asked, ScreenSize room);

/// Tells a player who started the game from the desktop, and so sees no standard error, why it stopped:
/// a box of the system's own, which waits for them. Where there is no display, it shows nothing.
void show_error_box(const std::string& message);

/// The game's window on a desktop, with a current OpenGL ES 3 context. Alt+Enter fills the screen.
class Window {
public:
    /// Throws std::runtime_error with a line for the player when there is no display or no OpenGL ES 3.
    /// The window is `size`, or smaller where the display has less room, and of the same shape.
    explicit Window(ScreenSize size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels, of which a dense display has more than the size asked for.
    ScreenSize size() const;
    bool is_in_background() const { return in_background_; }
    bool is_minimised() const;

    WindowEvents poll();
    void present();

private:
    void translate(const SDL_Event& event, WindowEvents& events);
    void translate_key(const SDL_Event& event, WindowEvents& events);
    Vec2 mouse_position(int x, int y) const;
    void fit_in_display();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool in_background_ = false;
    ScreenSize asked_;
    bool is_placed_ = false;  ///< Fitted within its borders, or shown without any.
};

}  // namespace ashfall
