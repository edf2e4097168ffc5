#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class AudioSource;
class Camera;
struct Material;

/// The flight of a decisive shot, seen in slow motion from a camera that rides along.
class BulletFlight : public Component {
public:
    static void describe(Schema& schema);

    void aim_at(Vec3 point, float distance_to_point, float seconds);
    void OnUpdateTimeScale(float scale) { set_time_scale(scale); }

    float speed = 50;
    float lifeTime = 0.5f;
    Ref<Camera> nexttarget;  ///< A kill camera, whose place the view takes once the shot has arrived.

protected:
    void on_start() override;
    void on_update() override;

    void disparo();
    virtual void spin() = 0;
    virtual void hide_projectile() = 0;
    /// The view has been held long enough.
    virtual void destroyobject() { set_time_scale(1); }

    bool isActive = true;
    Ref<Camera> MainCam;  ///< Only a missile has one, and then waits to be launched.
    Vec3 targetpoint;

private:
    void arrive();

    Ref<Object> bulletCam;
    Ref<Object> efectoaire;
    Ref<AudioSource> soundfx;
    float CamTime = 1.5f;
    Vec3 initialpoint;
    float spawnTime = 0;
    float distance = 0;
    bool iscamseparated = false;
};

/// One bullet, an arrow or a missile.
class BulletwithCam : public BulletFlight {
public:
    static void describe(Schema& schema);

    /// Launches a missile.
    void activateCam();

private:
    void on_create() override;
    void spin() override;
    void hide_projectile() override;
    void destroyCam();

    bool isMisil = false;
    Template misilTrigger_prefab;
    Ref<Object> bulletobj;
    Ref<Object> trails;
};

/// The burst of an automatic weapon.
class BulletSecundariawithCam : public BulletFlight {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    void spin() override;
    void hide_projectile() override;
    void destroyobject() override;
    Routine hide_bullets();
    Routine hide_trails();

    std::vector<Ref<Object>> bulletobjs;
    std::vector<Ref<Object>> trails;
    std::shared_ptr<Material> trails_sharedMaterial;
};

}  // namespace ashfall
