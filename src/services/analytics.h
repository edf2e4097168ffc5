#pragma once

#include "platform/scene/component.h"

namespace ashfall {

struct AdImpression;

/// Switches analytics on, once its service reports that it can run. Events before that are dropped.
class FireBaseController : public Component {
public:
    /// Sends "ad_impression", unless the impression has no revenue.
    static void ImpressionSuccessEvent(const AdImpression& data);

private:
    void on_start() override { InitFirebase(); }
    static void InitFirebase();
};

}  // namespace ashfall
