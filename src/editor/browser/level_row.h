#pragma once

#include <vector>

#include "editor/level_store.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace ashfall {

class ServerMapsRequest;
class Sprite;
class Text;

std::string region_picture(int region);
Color filter_mark_color(bool is_filtered);

/// A level's card in the browser.
class localmission_info : public Component {
public:
    static void describe(Schema& schema);

    void update_info();
    void select_this_mission();
    /// The first press asks, and the second deletes.
    void delete_this_mission();
    void cancel_delete();
    void pressTag();

    Ref<ServerMapsRequest> myserverrequest;
    ServerMaps::mapainfo mymapainfo;
    bool isselected = false;

private:
    std::string tag_text() const;

    Ref<Text> ui_description, tagText;
    Ref<Sprite> bg_region, tagBGsprite, tagicon;
    Ref<Object> ui_girl, ui_helic, ui_superz;  ///< What kind of level it is.
    Ref<Object> bgbt;                          ///< Shows that it is selected.
    Ref<Object> ui_completed, ui_candado, ui_sure_delete;
    bool suredelete = false;
};

}  // namespace ashfall
