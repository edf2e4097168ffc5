/*
 * Registers the component classes of the menus, the mission select, the gallery, the options, the
 * popups and the shared widgets in one place. The calls pass types and no strings, so the spelling
 * of a class is the name it goes by. That makes the odd spellings part of the data: scenes and
 * templates refer to them, and so does the back key router, which compares type names with text
 * such as "notes" or "UICONFIGURATOR".
 */
#include "frontend/components.h"

#include "frontend/back_key.h"
#include "frontend/gallery/gallery.h"
#include "frontend/loading_overlay.h"
#include "frontend/menu/avatar.h"
#include "frontend/menu/main_menu.h"
#include "frontend/menu/model_pool.h"
#include "frontend/menu/music.h"
#include "frontend/missions/boxes.h"
#include "frontend/missions/mission_select.h"
#include "frontend/missions/type_button.h"
#include "frontend/notes/note_slot.h"
#include "frontend/notes/notes_viewer.h"
#include "frontend/options/hud_layout.h"
#include "frontend/options/options_panel.h"
#include "frontend/options/sensitivity.h"
#include "frontend/options/setting_switch.h"
#include "frontend/popups/menu_boxes.h"
#include "frontend/startup/consent_screen.h"
#include "frontend/startup/start_up.h"
#include "frontend/tutorial/pointer.h"
#include "frontend/tutorial/tutorial.h"
#include "frontend/widgets/game_button.h"
#include "frontend/widgets/interface_sound.h"
#include "frontend/widgets/labels.h"
#include "frontend/widgets/notice.h"
#include "frontend/widgets/placement.h"
#include "frontend/widgets/pulse_effects.h"
#include "frontend/widgets/stat_bars.h"
#include "frontend/widgets/visibility.h"

namespace ashfall {

// A new component of the frontend needs its header above and its class in one of these lists.
// Renaming a class compiles without complaint, yet a string that still holds the old name, as in
// the router's tell calls, then finds nothing. The grouping into calls follows the subject and
// carries no meaning of its own.
void register_frontend_components() {
    register_components<introPrivacy, Intro, IntroControl, AndroidTouchButtons>();
    register_components<MenuControl, MainMenuAvatar, MainMenuGirlController, SwipeRotationPlayer>();
    register_components<AllocateObjects, MusicControl, MusicVolume, MusicMenuDontDestroy>();
    register_components<options, button_onoff, UICONFIGURATOR, UIDragPosition, ui_sensiblidad_desp>();
    register_components<ReviewUI, newsletterUI>();
    register_components<tk2dUIItem, tk2dAssignTargetToButton, InterfaceSound>();
    register_components<MissionControl, btn_missionbox, ui_box_changetext, ui_box_sms,
                        ui_box_aceptarmision>();
    register_components<notes, NoteSlot, ZombieScene, ModeTutorial, TutorialPointer>();
    register_components<tk2dTextEffects, tk2dButtonEffects, tk2dButtonParpadeo, tk2dRadar>();
    register_components<AdjustPos, AdjustScreen, SpreadRow, progressbarfollow, ProgressBar,
                        ProgressBarSelected>();
    register_components<SetLanguageText, infoversion, textoffsetinfunction, Untranslated>();
    register_components<ShowHideResolution, ShowOnHideOn, SocialNetworksBanner, hideAction>();
    register_components<ui_loading_scene, tips, Notice>();
}

}  // namespace ashfall
