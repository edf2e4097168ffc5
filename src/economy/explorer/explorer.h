#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Animator;
class Model;
class ScrollArea;
class Sprite;
class Text;

/// The main menu's idle game. An explorer is sent out, finds loot and takes harm by the wall clock, and
/// has to be called home before he dies. Only the one on show lives in real time; the others catch up.
class ExploradorScript : public Component {
public:
    static constexpr int explorers = 3;
    static constexpr int full_life = 100;

    static void describe(Schema& schema);

    void OpenMainWindow();
    void close();
    void NextExplorer() { switch_to(ExplorerID + 1); }
    void PreviousExplorer() { switch_to(ExplorerID - 1); }
    void empezar_a_explorar();
    void regresar();
    void recoger_recompensas();
    void check_scroll();
    void reset_datos_explorador();

    /// Adds a line to the diary of an explorer who is on the road. A negative moment leaves its time out.
    void addevent(const std::string& eventotxt, int momento_determinado);
    void addevent(const std::string& eventotxt, int momento_determinado, int GradientColor);
    /// A second of a wait for the next explorer that counts only while the menu is open. Nothing runs it.
    void check_enviar_nuevo_explorador();

    /// 3725 seconds are "1:02:05'".
    static std::string secondsToFormatEvents(int seconds);
    static std::string secondsToFormatTitle(int seconds) { return secondsToFormatEvents(seconds); }

private:
    /// A kind of loot: the start of its key, and how much of it he carries.
    struct Loot {
        std::string_view key;
        int ExploradorScript::*amount;
    };
    /// In the order of `loot_texts`.
    static const std::array<Loot, 8> loot;

    void on_create() override;
    void on_disable() override { note_last_seen(); }
    void on_background(bool in_background) override;

    // His state, which the preferences keep under keys that end in his number.
    int stored(std::string_view key) const;
    void store(std::string_view key, int value) const;
    void Starting();
    void recuperar_datos_explorador();
    void listo_para_explorar();
    void switch_to(int explorer);
    void note_last_seen();
    void stop_timers();
    void start_clock();
    void update_main();
    void follow_way_home();
    void die();
    void show_wait_for_next(int seconds);
    void collect_energy() const;

    // What happens to him.
    bool has_adventures() const { return !is_recogerpremio && !is_dead && !esta_volviendo; }
    void addevent();
    void schedule_event(float delay);
    void schedule_next_event();
    void add_multiple_events();
    /// Applies an event and gives its line; nothing without a table.
    std::optional<std::string> EventoGenerado(int segundo_explorado);
    std::string find(int ExploradorScript::*kind, int amount, const std::string& words);
    void write(const std::string& line);

    // The window.
    void show_state(const std::string& title, const Ref<Object>& button);
    void update_life();
    void update_human_body();
    void update_values_text();
    void update_description_text();
    void update_scrollArea();
    void update_btn_leftRight();
    void update_lockedOrNot();

    int ExplorerID = 1;
    bool resetOnStart = false;
    bool is_restored = false;      ///< His time away has been caught up.
    bool esta_explorando = false;  ///< Also on the way home.
    bool esta_volviendo = false;
    bool is_recogerpremio = false;  ///< Home, with his loot.
    bool is_dead = false;
    int datetime_empezo_explorar = 0;
    int datetime_decidio_regresar = 0;
    int datetime_ultimo_login = 0;  ///< Events up to this time have happened.
    int energia_explorador = full_life;
    int boy_coins = 0, boy_gold = 0, boy_spankys = 0, boy_hollow = 0;
    int boy_radar = 0, boy_dogs = 0, boy_missiles = 0, boy_energy = 0;
    int diaslogueadosobjetive1 = 3;
    int diaslogueadosobjetive2 = 6;
    bool update_scroll = true;  ///< The diary follows its new lines.

    Ref<Object> banner;
    Ref<Animator> banner_animator;
    Ref<Object> main_window;
    Ref<Model> body;
    Ref<Animator> body_animator;
    std::vector<std::string> bodies;  ///< A model for each explorer.
    Ref<Text> title_text;
    Ref<Text> diary_text;
    Ref<ScrollArea> diary_area;
    std::vector<Ref<Text>> loot_texts;  ///< Each a child of its icon.
    Ref<Sprite> life_bar;
    Ref<Text> life_text;
    Ref<Object> btn_explore, btn_come_home, btn_collect, btn_previous, btn_next;
    Ref<Object> lock_panel;
    Ref<Text> days_text, objective_text;
};

}  // namespace ashfall
