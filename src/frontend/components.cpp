#include "frontend/components.h"

#include "frontend/loading_overlay.h"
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
    register_components<tk2dTextEffects, tk2dButtonEffects, tk2dButtonParpadeo, tk2dRadar>();
    register_components<AdjustPos, AdjustScreen, progressbarfollow, ProgressBar, ProgressBarSelected>();
    register_components<SetLanguageText, infoversion, textoffsetinfunction>();
    register_components<ShowHideResolution, ShowOnHideOn, SocialNetworksBanner, hideAction>();
    register_components<ui_loading_scene, tips, Notice>();
}

}  // namespace ashfall
