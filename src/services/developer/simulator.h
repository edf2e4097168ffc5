#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class MissionControl;
class Text;
struct MissionPerson;

/// A balancing tool on mission select, in developer mode. It estimates whether the equipped weapon is quick
/// enough for the selected mission, and books a result without the mission being played.
class SimPlay : public Component {
public:
    static void describe(Schema& schema);

    void open_window() { window->set_active(true); }
    void close_window() { window->set_active(false); }

    void updatemission();
    void press_win_max();
    void press_win_med();
    void press_win_min();
    void press_lose();
    void press_caja();

private:
    struct zombiedatos {
        float tiempos = 0;  ///< Until it reaches its target.
        bool isuperzombie = false;
    };
    struct Tally {
        int kills = 0, headshots = 0, shots = 0;
    };

    void on_start() override;

    void recopilate_spawns();
    float arrival_time(const MissionPerson& zombie) const;
    void create_zombies_times();
    void calcularweapon();

    /// Gives the number of its objectives.
    static int cargamision();
    void sim_play(const Tally& tally, bool won);
    void nextmission();

    Ref<MissionControl> mymissioncontrol;
    Ref<Object> window;  ///< Holds the entries and what they answer.
    Ref<Text> porcentajewin_text;
    std::vector<Vec3> spawns;
    int previousmap = 0;
    std::vector<zombiedatos> zombies;  ///< The first to arrive first.
    float tiempo_de_sobra = 0;
};

}  // namespace ashfall
