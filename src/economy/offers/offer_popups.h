#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace ashfall {

class Text;
struct IOffer;

/// What two popups share: a weapon on a stand, and a button that leads to it in the shop.
class WeaponOfferPopup : public Component {
public:
    static void describe(Schema& schema);

    virtual void press_viewsale();
    virtual void press_nothanks() = 0;

protected:
    void present(int weapon);

    int id_arma_ofertada = 0;

private:
    void go_to_weapon_shop2();

    Ref<Object> arma_ref_pos;
    Ref<Text> textoarma;
};

/// Presents the picked one-time offer, and asks once more before it lets the offer go.
class ui_exclusivesale : public WeaponOfferPopup {
public:
    static void describe(Schema& schema);

    void press_viewsale() override;
    void press_nothanks() override;
    void press_expire_offer();

private:
    void on_start() override;
    void updatetext(const IOffer& offer);

    Ref<Text> textooferta;
    Ref<Text> textolevel;
    Ref<Text> textoporcentaje;
    Ref<Object> circuloDescuento;
    Ref<Object> offer_obj;
    Ref<Object> offer_lastquestion;
};

/// The shop's question to a player who leaves after seeing the offer.
class ui_exclusivesale_lastquestion : public Component {
public:
    static void describe(Schema& schema);

    void press_expireoffer();
    void press_continueoffer();

private:
    void on_start() override;
};

/// Suggests power-ups before a retry. No screen opens it yet.
class ui_offer_powerups : public Component {
public:
    static void describe(Schema& schema);

    void show_shop();
    void rechazar_oferta();

private:
    void on_start() override;

    SoundClip myaudio;
};

/// Suggests the mission's recommended weapon before a retry. No screen opens it yet.
class ui_offer_weapon : public WeaponOfferPopup {
public:
    void press_nothanks() override;

private:
    void on_start() override;
};

}  // namespace ashfall
