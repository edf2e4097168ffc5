#pragma once

#include <optional>
#include <string>

#include "core/save/save_keys.h"
#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// A stored amount, shown by the text on its object. Every change is stored at once; the counting that
/// follows is only for show. Spending is not checked against the balance.
class CurrencyCounter : public Component {
public:
    static void describe(Schema& schema);

    /// Shows the stored amount and ends any count.
    void updatecoins();

    int actual_coins = 0;

protected:
    explicit CurrencyCounter(std::string_view key) : variabletoload(key) {}

    /// Starts from the stored amount, which others may have changed since the counter last looked.
    void change_by(int amount, bool is_stored);
    void count_up(int step, float interval);
    void count_down(int step, float interval);
    void finalsuma();

    std::string variabletoload;

private:
    void on_create() override;
    void on_start() override { updatecoins(); }
    void sumandoCoins();
    void restandoCoins();

    Ref<Text> money_text;
    int diference_coins = 0;
    int temp_coins = 0;
};

/// The money counter. In a level test it counts but stores nothing.
class moneycontrol : public CurrencyCounter {
public:
    moneycontrol() : CurrencyCounter(save_key::money) {}
    static void describe(Schema& schema);

    void sumacoins(int amount, bool save = true);
    void restacoins(int amount, bool save = true);
};

/// The gold counter.
class goldcontrol : public CurrencyCounter {
public:
    goldcontrol() : CurrencyCounter(save_key::gold) {}

    void sumacoins(int amount, bool save = true);
    /// Counts at this pace, while the text swells and shrinks.
    void sumacoins(int amount, bool save, float interval);
    void restacoins(int amount, bool save = true);

private:
    void on_disable() override;
    void add(int amount, float interval, float time_limit);
    Routine pulse(float seconds_each_way);
    void end_pulse();

    std::optional<Vec3> resting_scale;  ///< Set while it pulses.
};

}  // namespace ashfall
