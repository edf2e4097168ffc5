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
    static std::shared_ptr<const AssetBundle> getAssetBundle(std::string_view url);
    /// Texts are handed out as copies, so nothing is left for `allObjects` to unload.
    static void Unload(std::string_view url, bool allObjects);

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
        AssetBundleRefs dictAssetBundleRefs;
    };
    static inline Values& values = process_wide<Values>();

    static inline auto& dictAssetBundleRefs = values.dictAssetBundleRefs;
};

/// The bundle of missions and superzombies, known by the configured address and version.
struct AssetBundleManager {
    static std::shared_ptr<const AssetBundle> getAssetBundle();
    static void Unload(bool allObjects);

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
        AssetBundleRefs dictAssetBundleRefs;
    };
    static inline Values& values = process_wide<Values>();

    static inline auto& dictAssetBundleRefs = values.dictAssetBundleRefs;
};

/// A text of that bundle while it is loaded and switched on; otherwise the built-in text.
std::optional<std::string> find_content_text(std::string_view name);

}  // namespace ashfall
