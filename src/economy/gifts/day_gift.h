#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// One box of the row that counts down to a weapon.
class diasmarcados : public Component {
public:
    static void describe(Schema& schema);

    void marcar(std::string_view day, bool done);

private:
    Ref<Text> diatext;
    Ref<Object> marcado;
};

/// What the two windows below share.
class DayGiftWindow : public Component {
public:
    static void describe(Schema& schema);

    /// Pays the prize and closes.
    virtual void cerrar();

protected:
    static void open(int day);
    void tick_up_to(int day) const;
    void give_weapon(int weapon);

    Ref<Text> daysleft_text;

private:
    std::vector<Ref<Object>> checkdays;
    bool reloadscene = false;  ///< So that the menu shows the new weapon.
};

/// The daily gift: a prize on each of the first four days that it opens, and a weapon on two later ones.
class ticketsdaily : public DayGiftWindow {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    /// False when the streak has been broken once too often.
    bool count_strictly();
    void show_weapon_goal();
    void showWeapon(int id);
    void show_day_boxes(int count);
    void show_prize_row();
    void grant_prize() const;

    int actualday = 0;
    int dayslogged = 0;  ///< The days on which it has opened, whatever the gaps between them.
    int lastdaylogged = 0;
    int dia1premio = 4;
    int dia2premio = 8;

    Ref<Object> arma_ref_pos;
    Ref<Text> weaponname_text, weaponname_text_days, weaponname2_text;
    Ref<Text> daysleft_words;  ///< Beside the number of days, in the form that goes with it.
    Ref<Object> waittext_obj, rewardtext_obj;
    Ref<Object> template_diasmarcados;
    Ref<Object> daysobj;  ///< The row of prizes.
    Ref<Text> day0_text, day1_text, day2_text, day3_text, day4_text;
};

/// The daily gift of the explorer scheme, for days played in a row.
class ticketsdailyExplorer : public DayGiftWindow {
public:
    void cerrar() override;

private:
    void on_start() override;
    void grant_prize();

    int dia_premiado = 0;  ///< Stays 0 on a day that an earlier streak has been paid for.
};

}  // namespace ashfall
