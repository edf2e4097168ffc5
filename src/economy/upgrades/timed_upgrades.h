#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/constants.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace ashfall {

class MejoraArmaMenuControl;
class Text;

/// Counts the running upgrades down, completes those that are due, and announces them. They end by the
/// wall clock, so whichever scene has this component next catches up.
class CheckUpgradeWeapons : public Component {
public:
    struct RunningUpgrade {
        int weapon_id = 0;
        WeaponStat weapon_mejora = WeaponStat::power;
        std::string weapon_mejora_texto;  ///< The stat's translated name.
        int weapon_future_status = 0;     ///< The level that it leads to.
        std::int64_t timestamp = 0;       ///< When it ends.
        std::string formatted_counter_texto;
    };

    static void describe(Schema& schema);

    /// Stores a new upgrade, and lists it for the reminders of a game in the background.
    void begin(int id, WeaponStat stat, int level, int seconds);
    /// Reads the running upgrades from the save store again.
    void updateCheckings();
    const std::vector<RunningUpgrade>& running() const { return upgrades; }

    /// In seconds: 0 when none runs, and below that when it is overdue.
    std::int64_t timeRemain(int id, WeaponStat stat) const;
    void upgrade_now(int id, WeaponStat stat);
    /// The reward of a video: halves the wait, or ends a short one.
    void TryToUpdateTimeRemaining(int id, WeaponStat stat);

    void aceptar_mejora();
    void cerrar();

    Ref<Object> uibtn;  ///< The popup.

private:
    void on_start() override;
    std::vector<RunningUpgrade>::const_iterator find(int id, WeaponStat stat) const;
    void counterdown();
    void show_time_left(const RunningUpgrade& upgrade);
    void complete(std::vector<RunningUpgrade>::const_iterator entry);
    void announce(const RunningUpgrade& upgrade);

    std::vector<RunningUpgrade> upgrades;
    std::int64_t minToFinish = 120;  ///< With fewer seconds left, a video ends the wait.
    std::int64_t diference_inseconds = 0;
    bool bUpgrading = false;
    int weapon_id_sms = 0;  ///< The weapon that the popup speaks of.
    Ref<MejoraArmaMenuControl> mejorararma;

    Ref<Text> ui_line1_text, ui_line2_text, ui_line3_text;
    Ref<Object> icon_power, icon_estabilidad, icon_zoom, icon_capacidad;
    Ref<Object> btn_close, btn_show, btn_ok;
    SoundClip sonido;
    Ref<Text> powerTimeText, stabilityTimeText, zoomTimeText, capacityTimeText;
};

/// Of four things in the order of `weapon_stats`, the one for this stat.
template <class T>
const T& for_stat(WeaponStat stat, const T& power, const T& stability, const T& zoom, const T& capacity) {
    return *std::array{&power, &stability, &zoom, &capacity}.at(static_cast<std::size_t>(stat));
}

}  // namespace ashfall
