/*
 * Turns a JSON text into settings in the shared game state and the preferences. `getLocalData` has
 * `read_document` choose the text and passes it to `ParseValores`, which hands a readable object
 * on to `apply_document`. `checkLocalPath` has to run first, because the path is built from
 * `filepath`, which is empty until then.
 */
#include "core/config/local_config.h"

#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "core/text/text_asset.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

std::string read_document() {
    const std::optional<std::string> file =
        read_text_file(server_data().filepath + server_data().localfilename_fromserver + ".txt");
    if (!file) {
        log_debug("GET LOCAL DATA FROM RESOURCES:{}", server_data().localfilename);
        return text_asset(server_data().localfilename);
    }
    log_debug("GET LOCAL DATA FROM DOCUMENTS:{}", server_data().localfilename_fromserver);
    if (!file->empty()) return *file;
    log_debug("GET LOCAL DATA FROM RESOURCES BECAUSE DOCUMENTS NULL:{}", server_data().localfilename);
    return text_asset(server_data().localfilename);
}

// All values are taken from the document before the first one is stored, so a JsonError from a
// conversion leaves the game state and the preferences as they were.
void apply_document(const Json& document) {
    const ServerData::filedata data{.versionfichero = document["versionfichero"].number_or(0),
                                    .mission_show_adv = document["mission_show_adv"].integer_or(0),
                                    .frecuencia_show_adv = document["frecuency_show_adv"].integer_or(0)};
    const int bundle_version = document["asset_bundle_version"].integer_or(1);
    const int load_bundles = document["load_asset_bundle"].integer_or(0);
    const bool without_effects = document["desactivarFoV"].integer_or(0) == 1;
    server_data().mylocaldata = data;

    if (data.mission_show_adv > 0) cinderwake().mission_map_to_show_admob = data.mission_show_adv;
    if (data.frecuencia_show_adv > 0) cinderwake().frecuencia_show_admob = data.frecuencia_show_adv;
    // Version 1, which is also the fallback, is not stored, so a higher number that an earlier
    // document put in the preferences stays there.
    if (bundle_version > 1) {
        cinderwake().AshfallAssetBundleVersion = bundle_version;
        preferences().set_int(preference_key::bundle_version, bundle_version);
    }
    cinderwake().FirstLoadFromAssetBundle = load_bundles != 0;
    // Unlike the version, this is written for 0 as well, so a document can switch the bundles off
    // again.
    preferences().set_int(preference_key::load_bundles, load_bundles);
    // This works in one direction: 1 switches the effects off for later runs too, and any other
    // value leaves the setting alone.
    if (without_effects) {
        cinderwake().show_HIGH_EFFECTS = false;
        preferences().set_int(preference_key::high_effects, 0);
    }
    log_debug("LEER BUNDLES:{}", load_bundles);
    log_debug("version fichero:{}", data.versionfichero);
}

}  // namespace

void ServerData::checkLocalPath() {
    filepath = data_path();
}

void ServerData::getLocalData() {
    log_debug("GET LOCAL DATA:{}", localfilename);
    try {
        ParseValores(read_document());
    } catch (const std::runtime_error&) {
        log_error("ERROR AL GET LOCAL DATA FICHERO CONFIG");
    }
}

void ServerData::ParseValores(std::string_view jsonstring) {
    const std::optional<Json> document = Json::parse(jsonstring);
    if (!document || !document->is_object()) {
        log_warning("File no legible!");
        // Text that is not a JSON object still fills `mylocaldata`, with version 1 and both ad
        // numbers 0; nothing else changes.
        mylocaldata = filedata{.versionfichero = 1};
        return;
    }
    try {
        apply_document(*document);
    } catch (const JsonError&) {
        log_error("ERROR AL PARSEAR FICHERO CONFIG");
    }
}

}  // namespace ashfall
