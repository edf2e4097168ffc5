/*
 * Shows one level as a card and passes its presses to the browser that made it. The browser fills
 * mymapainfo and myserverrequest and then calls update_info, which needs both. The card never
 * changes the list itself: selecting, deleting and filtering are calls on the browser, and the
 * last two rebuild the list and destroy this card.
 */
#include "editor/browser/level_row.h"

#include <array>

#include "core/text/language.h"
#include "editor/browser/level_browser.h"
#include "platform/base/text.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

// Scales channels from 0 to 255 down to 0 to 1, so an alpha of 144 becomes about 0.56.
constexpr Color from_bytes(float red, float green, float blue, float alpha) {
    return {red / 255, green / 255, blue / 255, alpha / 255};
}

// Indexed by a level's tagtype through at(), which throws for a tag outside 0 to 3. A new tag
// needs a colour here.
constexpr std::array tagColors{from_bytes(244, 81, 0, 144), from_bytes(0, 95, 180, 120),
                               from_bytes(255, 185, 0, 130), from_bytes(108, 255, 88, 117)};

}  // namespace

std::string region_picture(int region) {
    return format("missions/btn_editmissions_{}", region);
}

Color filter_mark_color(bool is_filtered) {
    return is_filtered ? Color{1, 1, 1, 1} : from_bytes(0, 0, 0, 132);
}

void localmission_info::describe(Schema& schema) {
    schema.field("ui_description", &localmission_info::ui_description);
    schema.field("tagText", &localmission_info::tagText);
    schema.field("bg_region", &localmission_info::bg_region);
    schema.field("tagBGsprite", &localmission_info::tagBGsprite);
    schema.field("tagicon", &localmission_info::tagicon);
    schema.field("ui_girl", &localmission_info::ui_girl);
    schema.field("ui_helic", &localmission_info::ui_helic);
    schema.field("ui_superz", &localmission_info::ui_superz);
    schema.field("bgbt", &localmission_info::bgbt);
    schema.field("ui_completed", &localmission_info::ui_completed);
    schema.field("ui_candado", &localmission_info::ui_candado);
    schema.field("ui_sure_delete", &localmission_info::ui_sure_delete);
    schema.message("select_this_mission", &localmission_info::select_this_mission);
    schema.message("delete_this_mission", &localmission_info::delete_this_mission);
    schema.message("cancel_delete", &localmission_info::cancel_delete);
    schema.message("pressTag", &localmission_info::pressTag);
}

void localmission_info::update_info() {
    ui_description->set_text(mymapainfo.description);
    bg_region->set_image(region_picture(mymapainfo.region));
    // The helicopter takes precedence: a level with helicopter 1 and superzombies 4 shows only
    // ui_helic. Without a helicopter, the number of superzombies decides between the other two
    // pictures.
    const bool flies = mymapainfo.helicopter != 0;
    ui_helic->set_active(flies);
    ui_superz->set_active(!flies && mymapainfo.superzombies > 0);
    ui_girl->set_active(!flies && mymapainfo.superzombies == 0);
    bgbt->set_active(isselected);
    ui_completed->set_active(mymapainfo.istestedOK);
    ui_candado->set_active(mymapainfo.hasZombiesBlocked);

    tagBGsprite->color = tagColors.at(mymapainfo.tagtype);
    tagText->set_text(tag_text());
    // It is enough to ask whether any filter is on, because the cards built under a filter all
    // carry its tag.
    tagicon->color = filter_mark_color(myserverrequest->tagFiltered != ServerMapsRequest::no_filter);
}

std::string localmission_info::tag_text() const {
    switch (mymapainfo.tagtype) {
        case LevelTag::friends: return mymapainfo.fb_friendname;
        case LevelTag::downloaded: return load_language().gettext("DOWNLOADED");
        case LevelTag::example: return load_language().gettext("EXAMPLE");
        default: return load_language().gettext("MY MISSION");
    }
}

void localmission_info::select_this_mission() {
    // The browser clears isselected on all its cards, this one included, so the mark must be set
    // after the call.
    myserverrequest->select_local_map(mymapainfo);
    isselected = true;
    update_info();
}

void localmission_info::delete_this_mission() {
    // exchange returns the old value, so the first press finds false and only arms the deletion,
    // and the second finds true. Deleting rebuilds the list and destroys this card, so no member
    // may be touched after that call.
    if (std::exchange(suredelete, true)) return myserverrequest->delete_local_mission(mymapainfo);
    ui_sure_delete->set_active(true);
}

void localmission_info::cancel_delete() {
    suredelete = false;
    ui_sure_delete->set_active(false);
}

void localmission_info::pressTag() {
    // Pressing the tag of the filter already in force turns the filter off.
    myserverrequest->filterByTag(mymapainfo.tagtype);
}

}  // namespace ashfall
