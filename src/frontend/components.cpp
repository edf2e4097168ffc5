#include "frontend/components.h"

#include "frontend/gallery/gallery.h"
#include "frontend/loading_overlay.h"
#include "frontend/missions/boxes.h"
#include "frontend/missions/mission_select.h"
#include "frontend/missions/type_button.h"
#include "frontend/notes/note_slot.h"
#include "frontend/notes/notes_viewer.h"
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

void register_frontend_components() {
    register_components<tk2dUIItem, tk2dAssignTargetToButton, InterfaceSound>();
    register_components<MissionControl, btn_missionbox, ui_box_changetext, ui_box_sms,
                        ui_box_aceptarmision>();
    register_components<notes, NoteSlot, ZombieScene, ModeTutorial, TutorialPointer>();
    register_components<tk2dTextEffects, tk2dButtonEffects, tk2dButtonParpadeo, tk2dRadar>();
    register_components<AdjustPos, AdjustScreen, progressbarfollow, ProgressBar, ProgressBarSelected>();
    register_components<SetLanguageText, infoversion, textoffsetinfunction>();
    register_components<ShowHideResolution, ShowOnHideOn, SocialNetworksBanner, hideAction>();
    register_components<ui_loading_scene, tips, Notice>();
}

}  // namespace ashfall
