/*
 * Registers the mission's component types by group in a single call. The types are template
 * arguments, so the header of each one is included above. A new component needs both its include
 * and an entry in one of these lists.
 */
#include "mission/components.h"

#include "mission/boxes/bonus_box.h"
#include "mission/boxes/secret_box.h"
#include "mission/boxes/secret_box_dialog.h"
#include "mission/cameras/fade.h"
#include "mission/cameras/free_camera.h"
#include "mission/cameras/helicopter_flight.h"
#include "mission/cameras/kill_cameras.h"
#include "mission/cameras/look_at.h"
#include "mission/cameras/picture_effects.h"
#include "mission/cameras/zombie_flight.h"
#include "mission/controller/scene_controller.h"
#include "mission/decoration/colors.h"
#include "mission/decoration/mesh_combiner.h"
#include "mission/decoration/motions.h"
#include "mission/effects/emergency_sounds.h"
#include "mission/effects/frame_rate_display.h"
#include "mission/effects/lights.h"
#include "mission/effects/power_up_overlay.h"
#include "mission/effects/reward_popup.h"
#include "mission/markers/danger_marker.h"
#include "mission/markers/detector_overlay.h"
#include "mission/markers/radar.h"
#include "mission/modes/bonus_round.h"
#include "mission/modes/fly_through.h"
#include "mission/modes/intro.h"
#include "mission/person/body_zone.h"
#include "mission/person/contact.h"
#include "mission/person/dismemberment.h"
#include "mission/person/dog.h"
#include "mission/person/links.h"
#include "mission/person/person.h"
#include "mission/vehicles/driven_car.h"
#include "mission/vehicles/helicopter.h"
#include "mission/vehicles/helicopter_cabin.h"
#include "mission/vehicles/parked_car.h"
#include "mission/vehicles/path_car.h"
#include "mission/zombie_round/player_zombie.h"
#include "mission/zombie_round/round_results.h"
#include "mission/zombie_round/triggers.h"
#include "mission/zombie_round/watchers.h"

namespace ashfall {

void register_mission_components() {
    // `ZombieCamPath` looks this component up and uses the result unchecked, so a scene with that
    // flight needs one.
    register_components<createmutantes>();
    // `createmutantes` keeps lists of `PersonControl2` and `dogControl` and passes freezes and
    // changes of speed on to them.
    register_components<PersonControl2, HackOnStart, ZombieBodyParameter, ZombieBodyPartControl, dogControl,
                        triggerdetectperson>();
    register_components<SpawnLinkMove, TriggerLinkBarco, TriggerLinkCar, TriggerLinkMove>();
    // `warning` serves both halves of a danger sign, the marker over the place and the arrow on
    // the screen.
    register_components<RadarControl, initialdetector, warning>();
    // `BloomControl` drives `CameraPostProceso` by message name, so the names in its `describe`
    // must match those that are sent.
    register_components<BloomControl, CamLookAt, CameraBlack, CameraMove, CameraPostProceso,
                        HelicopterCamPath, LookAt, TriggerBulletCam, ZombieCamPath>();
    register_components<EffectFlickering, FPSDisplay, LightVolumeWeather, fxAnimation, fxfreezeloop,
                        sounds_emergency>();
    // `HelicopterCamPath` searches for a `HelicopterController` and leaves its camera alone if the
    // scene has none.
    register_components<AICar, CarController, HelicopterCabin, HelicopterController, WheelControl,
                        car_control>();
    register_components<BillboardLaub, CombineChildren, Fog, RotateStar, buttonAnimatedColor, changecolor,
                        ojos, paperswind, samepos, wintermove>();
    // `boxhelp_ui` holds a reference to a `boxhelp`, so the two belong together.
    register_components<bonusbox, boxhelp, boxhelp_ui>();
    register_components<MODEBONUS, MODEINTRO, MODETRAILER, SCENEPREVIEW>();
    register_components<BeZombieBodyParameter, BeZombieDetectorHuman, ChaseCamera, ZombieMultiplayerControl,
                        beZombieBooster, beZombieMuelle, triggerMultiplayerZombie, ui_resultado_beZombie>();
}

}  // namespace ashfall
