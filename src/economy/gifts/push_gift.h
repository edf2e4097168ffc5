#pragma once

#include <string_view>

#include "economy/prize.h"
#include "platform/scene/component.h"

namespace ashfall {

class Text;

// The preferences that hold the stamps at which the two timed gifts end.
inline constexpr std::string_view double_coins_end_key = "appoxeedouble_datefin";
inline constexpr std::string_view firestorm_end_key = "appoxeefirestorm_datefin";

/// Puts the weapons back as they were before the top weapon was lent.
void take_back_firestorm();

/// The window of the gift whose code is in `cinderwake().PUSH_GIFT`.
class AppoxeeRewardUI : public Component {
public:
    static void describe(Schema& schema);

    void close();

private:
    void on_start() override;
    void give_currency(Prize currency, int amount);
    void give_welcome_weapon();
    void give_double_coins();
    void lend_firestorm();
    void start_countdown(std::string_view end_key);
    void counterdown();

    Ref<Object> premio_type1;  ///< An amount.
    Ref<Object> premio_type2;  ///< Doubled coins.
    Ref<Object> premio_type3;  ///< The welcome weapon.
    Ref<Object> premio_type4;  ///< The lent top weapon.
    Ref<Object> gold_icon, money_icon;
    Ref<Text> premio_type1_text, premio_type2_counter_text, premio_type4_counter_text;
    int installappoxee_date = 0;  ///< When the timed gift ends.
    bool m16free = false;
    bool firestormfree = false;
};

/// The main menu's reminder of how long a timed gift has left.
class appoxee_doblerewardcountdown : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    void counterdown();

    Ref<Text> countertext;
    bool isfirestormgif = false;
    int diference_inseconds = 0;
};

/// Announces the welcome weapon, and leads to it in the shop.
class welcomegift : public Component {
public:
    static void describe(Schema& schema) { schema.message("close", &welcomegift::close); }

    void close();

private:
    void on_start() override;
};

}  // namespace ashfall
