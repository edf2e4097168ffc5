/*
 * Opens the game's SDL window with an OpenGL ES 3 context and turns SDL's events into the engine's
 * own. The constructor starts video, creates the window and context, then fits the window to the
 * display. After that, poll drains SDL's queue through translate, which fills the WindowEvents
 * that poll returns and keeps track of focus and placement on the way. Positions leave here in
 * drawable pixels counted up from the bottom edge, whereas SDL counts down from the top.
 */
#include "platform/host/window.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include <SDL.h>

#include "platform/base/text.h"

namespace ashfall {
namespace {

/// Touch screens number their fingers from 0.
constexpr int mouse_finger = -1;
constexpr ScreenSize smallest_window{320, 180};

// A constructor that throws never gets its destructor run, so SDL is shut down here. The caller
// has built its message by then, so text from SDL_GetError is read before the shutdown.
[[noreturn]] void give_up(std::string_view problem) {
    SDL_Quit();
    throw std::runtime_error(std::string(problem));
}

void start_video() {
    // Otherwise a touch would arrive a second time as a mouse press, and one finger would count as
    // two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Wayland cannot run without this folder, and says so on standard error when it is tried.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // With no display SDL falls back to drivers that show nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (!started || driver == "offscreen" || driver == "dummy")
        give_up("there is no display to open a window on");

    // SDL reads these attributes when it creates the window and the context, so they are set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// By place on the keyboard, so that the keys lie under the same fingers in every layout.
std::optional<Key> key_at(SDL_Scancode place) {
    // Places with the same meaning share a Key, such as Return and the keypad's Enter. Places not
    // listed give no key event; text typed with them comes separately as SDL_TEXTINPUT.
    switch (place) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::back;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::enter;
        case SDL_SCANCODE_BACKSPACE: return Key::backspace;
        case SDL_SCANCODE_SPACE: return Key::space;
        case SDL_SCANCODE_A: return Key::a;
        case SDL_SCANCODE_D: return Key::d;
        case SDL_SCANCODE_Q: return Key::q;
        case SDL_SCANCODE_R: return Key::r;
        case SDL_SCANCODE_S: return Key::s;
        case SDL_SCANCODE_W: return Key::w;
        case SDL_SCANCODE_Z: return Key::z;
        default: return std::nullopt;
    }
}

// SDL gives a touch as fractions of the window from its top left corner. Flipping y and scaling by
// the drawable size gives pixels from the bottom left: (0.25, 0.25) on 1280x720 becomes (320,
// 540).
TouchEvent touch_from(const SDL_TouchFingerEvent& touch, ScreenSize screen) {
    using enum TouchEvent::Kind;
    const auto kind = touch.type == SDL_FINGERDOWN ? down : touch.type == SDL_FINGERUP ? up : move;
    return {kind, static_cast<int>(touch.fingerId),
            Vec2(touch.x, 1 - touch.y) * Vec2(screen.width, screen.height)};
}

}  // namespace

ScreenSize fit_window(ScreenSize asked, ScreenSize room) {
    if (room.width <= 0 || room.height <= 0) return asked;
    // The 1.0 keeps the window from growing, and the tighter side decides. For 1280x720 in a room
    // of 1000x700 the ratios are about 0.78 and 0.97, so the result is 1000x562.
    const double scale = std::min({1.0, static_cast<double>(room.width) / asked.width,
                                   static_cast<double>(room.height) / asked.height});
    if (scale == 1) return asked;
    // Rounding down keeps both sides within the room, and the shape within a pixel.
    return {std::max(1, static_cast<int>(asked.width * scale)),
            std::max(1, static_cast<int>(asked.height * scale))};
}

void show_error_box(const std::string& message) {
    // The box breaks no lines of its own, and a long path would push it off the screen.
    constexpr std::size_t longest_line = 64;
    std::string text;
    std::size_t line_start = 0;
    for (const std::string& word : split(message, ' ')) {
        if (!text.empty()) {
            // The 1 counts the space before the word. A word longer than the limit is not cut but
            // gets a line to itself.
            const bool fits = text.size() - line_start + 1 + word.size() <= longest_line;
            text += fits ? ' ' : '\n';
            if (!fits) line_start = text.size();
        }
        text += word;
    }
    // Standard error has it in the form of a program's message, which a box starts with a capital.
    if (!text.empty()) text.front() = static_cast<char>(std::toupper(text.front()));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ashfall cannot start", text.c_str(), nullptr);
}

Window::Window(ScreenSize size) : asked_(size) {
    start_video();
    window_ =
        SDL_CreateWindow("Ashfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // When the window fails, context_ stays null, so the one check below covers both failures.
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) give_up(format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(window_, smallest_window.width, smallest_window.height);
    fit_in_display();
    constexpr int tear_when_late = -1;
    // An interval of -1 lets a late frame appear at once instead of waiting for the next refresh.
    // Where the driver refuses it, ordinary vertical sync is asked for.
    if (SDL_GL_SetSwapInterval(tear_when_late) != 0) SDL_GL_SetSwapInterval(1);
}

// Sizes and centres the window within the display's usable area less its borders. It runs in the
// constructor and again on window events until is_placed_ is set, and works from asked_ each time,
// so an earlier, smaller fit does not limit a later one.
void Window::fit_in_display() {
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_Rect usable{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    // The window manager may frame the window only after it is shown, so its borders can come late.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    // Borders that are all zero count as not yet known, which leaves the fitting to be repeated.
    is_placed_ |= SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
                  top + left + bottom + right > 0;
    const ScreenSize fitted = fit_window(asked_, {usable.w - left - right, usable.h - top - bottom});
    ScreenSize now;
    SDL_GetWindowSize(window_, &now.width, &now.height);
    if (fitted == now) return;
    SDL_SetWindowSize(window_, fitted.width, fitted.height);
    // The fitted size excludes the borders, so the left and top ones are added to centre window
    // and frame together.
    SDL_SetWindowPosition(window_, usable.x + left + (usable.w - left - right - fitted.width) / 2,
                          usable.y + top + (usable.h - top - bottom - fitted.height) / 2);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

ScreenSize Window::size() const {
    ScreenSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    // Neither side is ever below 1, so a caller can divide by them, as ScreenSize::aspect does.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

bool Window::is_minimised() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

WindowEvents Window::poll() {
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) translate(event, events);
    return events;
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

void Window::translate(const SDL_Event& event, WindowEvents& events) {
    using enum TouchEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: events.closed = true; break;
        case SDL_WINDOWEVENT:
            events.exposed |= event.window.event == SDL_WINDOWEVENT_EXPOSED;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in_background_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) in_background_ = false;
            // A window that fills the screen is not fitted. Once is_placed_ is set the fitting
            // stops for good, or it would undo each resize by the player.
            if (!is_placed_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
                fit_in_display();
                // Shown unframed, it has no borders to allow for, and the player may resize it.
                is_placed_ |= event.window.event == SDL_WINDOWEVENT_EXPOSED;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool pressed = event.button.state == SDL_PRESSED;
            const Vec2 position = mouse_position(event.button.x, event.button.y);
            // The left button acts as a finger and the right one as a key; other buttons are
            // dropped.
            if (event.button.button == SDL_BUTTON_LEFT) {
                events.input.emplace_back(TouchEvent{pressed ? down : up, mouse_finger, position});
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                events.input.emplace_back(KeyEvent{Key::right_mouse, pressed});
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // Sent with no button down too. Input then has no finger of this index and only
            // updates its pointer.
            events.input.emplace_back(
                TouchEvent{move, mouse_finger, mouse_position(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL: events.input.emplace_back(WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: events.input.emplace_back(touch_from(event.tfinger, size())); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: translate_key(event, events); break;
        case SDL_TEXTINPUT: events.input.emplace_back(TypingEvent{event.text.text}); break;
        default: break;
    }
}

void Window::translate_key(const SDL_Event& event, WindowEvents& events) {
    const std::optional<Key> key = key_at(event.key.keysym.scancode);
    // Repeats from a held key are dropped except for backspace, so the other keys give one down
    // event for each press.
    if (!key || (event.key.repeat != 0 && key != Key::backspace)) return;
    const bool pressed = event.key.state == SDL_PRESSED;
    // The press that toggles full screen is not passed on. The release still is, and Input ignores
    // it because it never saw the key go down.
    if (pressed && key == Key::enter && (event.key.keysym.mod & KMOD_ALT) != 0) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        events.input.emplace_back(KeyEvent{*key, pressed});
    }
}

// SDL gives the mouse in window units, which can be larger than pixels on a dense display. In a
// 640x360 window with 1280x720 pixels, (100, 60) is flipped to (100, 300) and scaled to (200,
// 600).
Vec2 Window::mouse_position(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    const ScreenSize pixels = size();
    return Vec2(x, height - y) * Vec2(pixels.width, pixels.height) / Vec2(width, height);
}

}  // namespace ashfall
