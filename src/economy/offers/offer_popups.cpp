/*
 * Drives the popups that offer a weapon or a power-up and lead to the shop. WeaponOfferPopup holds
 * the common part: present puts the weapon on its stand and remembers it, and press_viewsale opens
 * the shop on it after a short delay. The one-time sale takes its offer from offers_manager() and
 * asks once more before giving it up, while the other two hand over to the results screen when
 * declined. They share cinderwake().is_ui_window_opened, raised when a popup appears and lowered
 * by the methods that close it.
 */
#include "economy/offers/offer_popups.h"

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "core/weapons/weapon_table.h"
#include "economy/offers/offers.h"
#include "economy/shop/weapon_shop.h"
#include "economy/shop/weapon_stand.h"
#include "frontend/widgets/interface_sound.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/ui/text.h"
#include "services/metrics.h"
#include "weapon/results/results_screen.h"

namespace ashfall {
namespace {

constexpr float shop_delay = 0.3f;

// The popup is switched off rather than destroyed. The flag is lowered first, so reiniciar already
// runs with no window marked as open. Where there is no results screen, closing is all that
// happens.
void close_and_retry(Object& popup) {
    cinderwake().is_ui_window_opened = false;
    popup.set_active(false);
    if (const Ref<ui_resultado> results = find_component<ui_resultado>()) results->reiniciar();
}

}  // namespace

void WeaponOfferPopup::describe(Schema& schema) {
    schema.field("arma_ref_pos", &WeaponOfferPopup::arma_ref_pos);
    schema.field("textoarma", &WeaponOfferPopup::textoarma);
    schema.message("press_viewsale", &WeaponOfferPopup::press_viewsale);
    schema.message("press_nothanks", &WeaponOfferPopup::press_nothanks);
}

void WeaponOfferPopup::present(int weapon) {
    // go_to_weapon_shop2 reads this after the delay, so present has to come before a press of the
    // sale button.
    id_arma_ofertada = weapon;
    cinderwake().is_ui_window_opened = true;
    show_on_stand(weapon, arma_ref_pos);
    textoarma->set_text(weapons_manager().shown_name(weapon));
}

void WeaponOfferPopup::press_viewsale() {
    after(shop_delay, "go_to_weapon_shop2", &WeaponOfferPopup::go_to_weapon_shop2);
}

void WeaponOfferPopup::go_to_weapon_shop2() {
    open_shop_on(id_arma_ofertada);
}

void ui_exclusivesale::describe(Schema& schema) {
    // Registers the stand, the name text and the two button messages of the base, which this popup
    // would otherwise lack.
    WeaponOfferPopup::describe(schema);
    schema.field("textooferta", &ui_exclusivesale::textooferta);
    schema.field("textolevel", &ui_exclusivesale::textolevel);
    schema.field("textoporcentaje", &ui_exclusivesale::textoporcentaje);
    schema.field("circuloDescuento", &ui_exclusivesale::circuloDescuento);
    schema.field("offer_obj", &ui_exclusivesale::offer_obj);
    schema.field("offer_lastquestion", &ui_exclusivesale::offer_lastquestion);
    schema.message("press_expire_offer", &ui_exclusivesale::press_expire_offer);
}

void ui_exclusivesale::on_start() {
    const IOffer* offer = offers_manager().GetOfferToShow();
    if (!offer) return press_nothanks();
    offer_lastquestion->set_active(false);
    offer_obj->set_active(true);
    present(offer->WeaponID);
    updatetext(*offer);
    screen_capture().logger_add_line(format("OFERTA ONE TIME ID: {} ARMA:{}", offers_manager().offerToShow,
                                            weapons_manager().arma_name[offer->WeaponID]));
}

void ui_exclusivesale::updatetext(const IOffer& offer) {
    // The sentence is joined from pieces translated one by one, in a fixed order: the opening, the
    // weapon, then for example "is 30% off! Buy it now". A translation has to read well in that
    // order.
    std::string sentence = format("{}: {}", load_language().gettext("It's a great time to get this weapon"),
                                  weapons_manager().shown_name(offer.WeaponID));
    // An offer with CustomCoin has no discount to announce, so the sentence ends at the weapon's
    // name and the circle is hidden.
    if (!offer.CustomCoin) {
        sentence += format(" {} {}% {} {}", load_language().gettext("is"), offer.PercentageOffered,
                           load_language().gettext("off!"), load_language().gettext("Buy it now"));
    }
    textooferta->set_text(sentence);
    circuloDescuento->set_active(!offer.CustomCoin);
    textolevel->set_text(
        format("{} {}", load_language().gettext("UPGRADE TO LEVEL"), offer.WeaponUpgradeLevel + 1));
    textoporcentaje->set_text(format("{}%", offer.PercentageOffered));
}

// Declining only swaps the offer for the last question. The offer itself stays until
// press_expire_offer cancels it.
void ui_exclusivesale::press_nothanks() {
    offer_lastquestion->set_active(true);
    offer_obj->set_active(false);
    screen_capture().logger_add_line("OFERTA ONE TIME NO GRACIAS");
}

void ui_exclusivesale::press_viewsale() {
    WeaponOfferPopup::press_viewsale();
    screen_capture().logger_add_line("OFERTA ONE TIME VOY A VERLA");
}

void ui_exclusivesale::press_expire_offer() {
    // Final refusal: unlike press_nothanks, it cancels the offer with the manager and destroys the
    // popup.
    cinderwake().is_ui_window_opened = false;
    offers_manager().cancelLastOffer();
    metricas().flurry_logOfertaOneTime();
    object().destroy();
}

void ui_exclusivesale_lastquestion::describe(Schema& schema) {
    schema.message("press_expireoffer", &ui_exclusivesale_lastquestion::press_expireoffer);
    schema.message("press_continueoffer", &ui_exclusivesale_lastquestion::press_continueoffer);
}

void ui_exclusivesale_lastquestion::on_start() {
    cinderwake().is_ui_window_opened = true;
}

void ui_exclusivesale_lastquestion::press_expireoffer() {
    offers_manager().flurryCancelLastOffer();
    offers_manager().cancelLastOffer();
    // Closes this window by destroying its object, so the lines after it work on the shop alone
    // and touch no member.
    press_continueoffer();
    const Ref<WeaponShopControl> shop = find_component<WeaponShopControl>();
    // The question can also appear where there is no shop, and then cancelling the offer is
    // enough.
    if (!shop) return;
    // Cleared before the two calls below, so both find the shop without an offer.
    shop->ofertalanzada = shop->isoferta = shop->aceptastelaoferta = false;
    shop->rechazarofertatrasverla();
    shop->TryToBack();
}

// Closes the question and leaves the offer as it is, so on its own it serves the player who keeps
// the offer.
void ui_exclusivesale_lastquestion::press_continueoffer() {
    cinderwake().is_ui_window_opened = false;
    object().destroy();
}

void ui_offer_powerups::describe(Schema& schema) {
    schema.field("myaudio", &ui_offer_powerups::myaudio);
    schema.message("show_shop", &ui_offer_powerups::show_shop);
    schema.message("rechazar_oferta", &ui_offer_powerups::rechazar_oferta);
}

void ui_offer_powerups::on_start() {
    cinderwake().is_ui_window_opened = true;
    play_interface_sound(myaudio);
}

void ui_offer_powerups::show_shop() {
    constexpr std::array power_ups{WeaponId::slow_motion, WeaponId::hollow_bullets, WeaponId::missiles,
                                   WeaponId::radar_cells};
    // The power-up is drawn at each press, so the shop may open on a different one of the four
    // next time.
    open_shop_on(random_element(power_ups));
}

void ui_offer_powerups::rechazar_oferta() {
    close_and_retry(object());
}

void ui_offer_weapon::on_start() {
    const int weapon = load_mission().mission_recomended_weapon;
    // Weapon 0 means that the mission recommends none. The popup then closes at once, as if
    // declined, and the results screen goes on without it.
    weapon == 0 ? press_nothanks() : present(weapon);
}

void ui_offer_weapon::press_nothanks() {
    close_and_retry(object());
}

}  // namespace ashfall
