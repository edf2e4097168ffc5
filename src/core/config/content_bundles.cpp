/*
 * Looks up loaded content bundles and finds texts in them or among the built-in ones. One manager
 * takes its key from the caller, the other builds it from the configured address and version.
 */
#include "core/config/content_bundles.h"

#include "core/state/game_state.h"
#include "core/text/text_asset.h"

namespace ashfall {
namespace {

std::shared_ptr<const AssetBundle> find_bundle(const AssetBundleRefs& registry, std::string_view key) {
    const auto entry = registry.find(key);
    return entry == registry.end() ? nullptr : entry->second.assetBundle;
}

std::string configured_key() {
    // The version is appended with no separator, so changing it makes an already registered bundle
    // unfindable under the new key.
    return cinderwake().AshfallAssetBundleURL + std::to_string(cinderwake().AshfallAssetBundleVersion);
}

}  // namespace

std::shared_ptr<const AssetBundle> AssetBundleLoaderManager::getAssetBundle(std::string_view url) {
    return find_bundle(dictAssetBundleRefs, url);
}

void AssetBundleLoaderManager::Unload(std::string_view url, bool /*allObjects*/) {
    dictAssetBundleRefs.erase(std::string(url));
}

std::shared_ptr<const AssetBundle> AssetBundleManager::getAssetBundle() {
    return find_bundle(dictAssetBundleRefs, configured_key());
}

void AssetBundleManager::Unload(bool /*allObjects*/) {
    // Drops only the registry's share; a bundle still held by a caller lives on.
    dictAssetBundleRefs.erase(configured_key());
}

std::optional<std::string> find_content_text(std::string_view name) {
    const auto bundle =
        cinderwake().FirstLoadFromAssetBundle ? asset_bundle_manager().getAssetBundle() : nullptr;
    if (!bundle) return find_text_asset(name);
    const auto text = bundle->find(name);
    // A loaded bundle replaces the built-in texts entirely: a name it lacks gives nothing, with no
    // fallback.
    if (text == bundle->end()) return std::nullopt;
    return text->second;
}

}  // namespace ashfall
