/*
 * Reloads the offers when the shared sync flag is set, and holds the helpers for update timing,
 * version and country.
 */
#include "economy/offers/offers_loader.h"

#include "core/save/save_store.h"
#include "economy/offers/offers.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace ashfall {

void ServerOffersLoader::describe(Schema& schema) {
    schema.field("useLocalServer", &ServerOffersLoader::useLocalServer);
    schema.field("checkForUpdatesAutomatically", &ServerOffersLoader::checkForUpdatesAutomatically);
}

void ServerOffersLoader::on_create() {
    // The flag is cleared before loading, so one request causes one reload however many loaders
    // are created.
    if (!std::exchange(shared().sync, false)) return;
    log_debug("[ServerOffersLoader] Synchronizing offers");
    offers_manager().Load_Offers();
}

bool ServerOffersLoader::IsTimeToCheck() {
    // Without a stored time the default is the present, so no check is due.
    return now_in_ticks() - SaveLoadData::LoadLong(VERSION_LASTCHECK, now_in_ticks()) >= TICKS_PER_CHECK;
}

int ServerOffersLoader::GetCurrentLocalVersion(std::string_view key) {
    return SaveLoadData::loadInt(key, BUILT_IN_VERSION);
}

std::string ServerOffersLoader::getCountry() {
    const std::string& language = host().device().language;
    return language.size() == 2 ? language : "en";
}

}  // namespace ashfall
