#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class AudioSource;
class AutoFireCS;
class ClipPlayer;
class PathAnimator;
class createmutantes;

/// The game's opening: a cutscene in the first mission's own scene, which runs into ordinary play.
class MODEINTRO : public Component {
public:
    static void describe(Schema& schema);

    // Its two buttons.
    void Comienza();
    void saltar_intro();

    // Events of its camera paths.
    void addbotonsaltar() { boton_saltar->set_active(true); }
    void start_humo() { humo->set_active(true); }
    void cae_zombiecar();
    void ralentizaZombie();

private:
    void on_create() override;
    void on_start() override;
    void start_zombieCar();
    void Updating();
    void final();
    void final1b();

    Ref<Object> introtext, boton_continua, boton_saltar, CameraGUI;
    Ref<Object> CameraTrailer, humo, linkcar, linkcar2;
    Ref<PathAnimator> primeraanimationcam, ultimaanimation;
    Ref<ClipPlayer> cutscene_cars;
    Ref<AudioSource> mymusic;

    Ref<createmutantes> mycreatemutantes;
    Ref<AutoFireCS> myautofirecs;
    Ref<Object> zombiecar_quesecaera;
    bool is_ending = false;
};

}  // namespace ashfall
