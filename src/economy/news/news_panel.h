#pragma once

#include "economy/news/news.h"
#include "platform/base/signal.h"

namespace ashfall {

class NewsUI;
class Sprite;
class Text;

/// A page of the carousel, which pays its item's prizes at the first tap. Fixed pages derive from it.
class NewsPanelUI : public Component {
public:
    static constexpr int MAX_QUANTITY = 100;
    static constexpr std::string_view DELAYED_REWARD_KEY = "delayed_reward";
    static constexpr std::string_view DELAYED_REWARD_QUANTITY_KEY = "delayed_reward_qty";
    /// Gold waits this long, for the player to come back from the link and see it counted.
    static constexpr float DELAY_TIME = 2;

    static void describe(Schema& schema);

    /// Hides the page instead, if the item was claimed before.
    void Populate(const News& news);
    void notifyStateChange() { OnStateChange.emit(); }

    /// It has become the current page, or stopped being so.
    virtual void OnShow();
    virtual void OnHide();

    Signal<> OnStateChange;  ///< It has shown or hidden itself.
    Ref<Sprite> Indicator;

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}

private:
    void on_create() override { OnAwake(); }
    void on_start() override;
    void OnClick(NewsPanelUI& selectedNews);
    void give(const News::Prize& prize);
    Routine giveDelayedReward(float time);

    Ref<Text> title;
    Ref<Text> text;
    Ref<Sprite> img;
    Ref<Object> objOnHide;  ///< Shown only on the current page.
    Ref<NewsUI> newsUI;
    News theNews;
    bool subscribed = false;
};

}  // namespace ashfall
