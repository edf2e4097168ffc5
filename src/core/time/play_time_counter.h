#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// Counts the seconds played, and adds them to the saved total when the game goes to the background.
/// It outlives its scene, so it belongs in one that is loaded only once.
class ContadorSegundos : public Component {
public:
    void contador();

private:
    void on_start() override;
    void on_enable() override;
    void on_disable() override;
    void on_background(bool in_background) override;

    void start_counting();
    void save_total();
};

}  // namespace ashfall
