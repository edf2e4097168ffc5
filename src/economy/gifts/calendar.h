#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// The daily reward of saves without the five-day gift: today's prize and the next three, by the days
/// since installation.
class dailyreward : public Component {
public:
    static void describe(Schema& schema);

    void updateReward();
    void getReward();

private:
    void on_start() override;

    // One of each for every slot.
    std::vector<Ref<Text>> reward_values;
    std::vector<Ref<Object>> money_icons, gold_icons, spanky_icons, hollowbullet_icons, radar_icons,
        dogs_icons;
    int day = 0;
};

/// A strip of five steps that marks how many days have been played in a row. No screen shows it yet.
class ui_daily_generator : public Component {
public:
    static void describe(Schema& schema);

    void updateToDay(int day);
    void close();

private:
    void on_start() override;

    std::vector<Ref<Object>> rec_verdes;
    std::vector<Ref<Text>> textoscap;
    Ref<Text> maintitle;
};

}  // namespace ashfall
