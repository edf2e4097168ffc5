#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/process_state.h"

// Content bundles are downloadable packs that can stand in for built-in texts. This build downloads
// none, so both registries stay empty and every reader ends up with the built-in assets.

namespace ashfall {

/// A loaded bundle: its texts by asset name.
using AssetBundle = std::map<std::string, std::string, std::less<>>;

/// An entry of a registry.
struct AssetBundleRef {
    std::string url;
    int version = 0;
    std::shared_ptr<const AssetBundle> assetBundle;
};

using AssetBundleRefs = std::map<std::string, AssetBundleRef, std::less<>>;

/// The bundles that are known by name, such as the weapons'.
struct AssetBundleLoaderManager {
    std::shared_ptr<const AssetBundle> getAssetBundle(std::string_view url);
    /// Texts are handed out as copies, so nothing is left for `allObjects` to unload.
    void Unload(std::string_view url, bool allObjects);

    AssetBundleRefs dictAssetBundleRefs;
};

/// The process's one `AssetBundleLoaderManager`, made when it is first asked for.
inline AssetBundleLoaderManager& asset_bundle_loader_manager() {
    return process_wide<AssetBundleLoaderManager>();
}

/// The bundle of missions and superzombies, known by the configured address and version.
struct AssetBundleManager {
    std::shared_ptr<const AssetBundle> getAssetBundle();
    void Unload(bool allObjects);

    AssetBundleRefs dictAssetBundleRefs;
};

/// The process's one `AssetBundleManager`, made when it is first asked for.
inline AssetBundleManager& asset_bundle_manager() {
    return process_wide<AssetBundleManager>();
}

/// A text of that bundle while it is loaded and switched on; otherwise the built-in text.
std::optional<std::string> find_content_text(std::string_view name);

}  // namespace ashfall
