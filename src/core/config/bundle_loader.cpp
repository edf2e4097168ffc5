/*
 * On start, copies the stored bundle version into the game state, unless the data folder is
 * missing or bundles are switched off.
 */
#include "core/config/bundle_loader.h"

#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace ashfall {

void AssetBundleLoader::on_start() {
    // Downloads would be cached in the data folder.
    if (!file_exists(data_path())) {
        log_debug("NO Caching READY");
    } else if (preferences().get_int(preference_key::load_bundles, 1) == 0) {
        log_debug("NO LOAD ASSET BUNDLE");
    } else {
        // With nothing stored, the version is 1.
        cinderwake().AshfallAssetBundleVersion = preferences().get_int(preference_key::bundle_version, 1);
    }
}

}  // namespace ashfall
