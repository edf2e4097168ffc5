#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

/// When the game goes to the background, works out when the player would want to be reminded of it: as each
/// upgrade completes, and tomorrow evening. The times go to the debug log; no notification is scheduled.
class AppExit : public Component {
public:
    std::vector<std::string> namesfromdogs;  ///< A line for each friend who sent a helper dog.

private:
    void on_start() override;
    void on_background(bool in_background) override;
};

/// Makes the one AppExit unless it exists already, then removes its own object.
class AppExitCreator : public Component {
public:
    static void describe(Schema& schema);

    Template AppExitPrefab{"Prefabs/AppExit"};

private:
    void on_start() override;
};

}  // namespace ashfall
