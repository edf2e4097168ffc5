#pragma once

#include <string_view>

namespace ashfall {

struct Cinderwake;

/// A setting that is on or off: its flag in the game state, and the preference that keeps it as 1 or 0.
struct FlagSetting {
    /// Leaves the flag alone when nothing is stored.
    void load() const;
    void set(bool on) const;
    bool& flag() const;

    std::string_view key;
    bool Cinderwake::*field;
};

/// A volume that is either off or at one level.
struct VolumeSetting {
    /// Leaves the volume alone when nothing is stored.
    void load() const;
    void toggle() const;
    float& volume() const;

    std::string_view key;
    float Cinderwake::*field;
    float level;
};

namespace player_setting {

extern const FlagSetting notifications, shadows, field_of_view, blood, sixty_frames;
extern const VolumeSetting music, effects;

}  // namespace player_setting

/// At start-up: chooses the quality and the frame rate, and loads the settings of the picture.
void fit_settings_to_device();
/// At the main menu's start: the aim's direction, the volumes and the notifications.
void load_menu_settings();
/// Hands the shadows and the lens effects to the renderer, which spends on them from the next frame.
void apply_picture_switches();
void apply_frame_rate();

// The aim's sensitivity has ten steps.
float stored_sensitivity();
/// Moved by so many steps, and kept within the range.
float stepped_sensitivity(float value, int steps);

}  // namespace ashfall
