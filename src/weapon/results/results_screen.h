#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class Button;
class HeartsControl;
class Text;
class ironSourceAdsHandler;
class rankcontrol;
enum class E_Type_Ads;

/// The screen after a mission. It tells the outcome, adds the pay up line by line, credits money and rank,
/// and leads on. A player-made level gets a shorter layout and no rank.
class ui_resultado : public Component {
public:
    static void describe(Schema& schema);

    // Leaving (exits.cpp). Whatever has not been credited yet is credited first.
    void reiniciar();
    void go_to_main_menu();
    void go_to_weapon_shop();
    void go_to_improve_weapon();

    // Videos (exits.cpp).
    void TryToBonusMultiplier();
    void TryToRetry();
    void go_video_reward();

    int totalmoney = 0;
    bool bPerfet = false;
    int offertoshow = -1;
    int id_weapon = 0;  ///< The lent weapon, if there was one.

private:
    static constexpr float opening_delay = 0.1f;
    static constexpr float line_delay = 0.2f;

    void on_start() override;
    void on_background(bool in_background) override;

    // Laying out (layout.cpp).
    void Start01();
    void Start02();
    void lay_out_player_level();
    void lay_out_mission();
    void show_outcome();
    void offer_lent_weapon();
    void add_up_pay();
    void report_mission();

    // The lines, one after the other (results_screen.cpp).
    void paso1();
    void paso2();
    void paso3();
    void paso4();
    void paso5();
    void paso6();
    void contarmoney();
    void credit_rank();
    void settle();

    void activar_boton_reiniciar();
    void desactivar_boton_reiniciar();
    void activar_boton_siguiente();
    void desactivar_boton_siguiente();
    void ActivateResultForWin();

    void leave_for(const std::string& scene);
    void load_game_scene();
    void go_to_main_menu2() { leave_for("main"); }
    void go_to_weapon_shop2() { leave_for("tienda"); }
    void request_video(E_Type_Ads purpose);
    void VideoCallback(bool success);
    void BonusMultiplier();
    void Retry();
    void show_video();

    Ref<Object> uiFINAL;
    Ref<Text> final_text;
    Ref<Object> ui_resultado_normal;
    Ref<Object> ui_result_main_icon_ok;
    Ref<Object> ui_result_main_icon_nook;
    Ref<Object> shot_human_icon;  ///< Stands for the loss icon when the player shot a human.
    Ref<Text> description_mission_text;
    Ref<Text> objetivo_text;
    Ref<Text> zombiesdied_text;
    Ref<Text> headshots_text;
    Ref<Text> safehumans_text;
    Ref<Text> total_text;
    Ref<Object> ui_resultado_perfect;
    Ref<Text> ui_resultado_perfect_zombies;
    Ref<Text> ui_resultado_perfect_total;
    Ref<Object> secretbox_obj;
    Ref<Text> secretbox_text;
    Ref<Object> ui_doble_coins;

    Ref<Object> ui_resultado_localmission;
    Ref<Object> ui_result_icon_ok;
    Ref<Object> ui_result_icon_nook;
    Ref<Object> level_shot_human_icon;
    Ref<Text> ui_levelname_txt;
    Ref<Text> ui_zombies_txt;
    Ref<Object> ui_dinerolocal_obj;
    Ref<Text> ui_dinerolocal_txt;
    Ref<Object> btn_comparte_fb;

    Ref<Button> btn_reiniciar;
    Ref<Button> btn_siguiente;
    Ref<Object> btn_retry_video;  ///< Comes and goes with the retry button.
    Ref<Object> btn_multiplierBonus;
    Ref<Object> ad_reward_obj;
    Ref<Text> ad_reward_txt;
    Ref<Text> extra_premio_title_text;

    Template uiuppermenu_prefab;
    Template ui_arma_cedida_prefab;
    SoundClip pay_sound;
    float multiplierBonus = 1;  ///< What a video adds, as a share of the pay.

    Ref<rankcontrol> myrankcontrol;
    Ref<HeartsControl> heartscontrol;
    Ref<ironSourceAdsHandler> uads;

    bool unavez = false;
    bool money_is_due = false;
    bool rank_is_due = false;
    bool activara_btn_reiniciar = false;
    bool bResetByAd = false;
    bool pressRequestVideo = false;
};

}  // namespace ashfall
