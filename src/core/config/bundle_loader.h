#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// Takes the version of the content bundles from the preferences, where the last configuration left it.
class AssetBundleLoader : public Component {
private:
    void on_start() override;
};

}  // namespace ashfall
