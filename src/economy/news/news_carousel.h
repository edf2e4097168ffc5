#pragma once

#include <optional>
#include <vector>

#include "economy/news/news.h"
#include "platform/base/signal.h"

namespace ashfall {

class NewsPanelUI;
class ScrollArea;
class Sprite;
class TouchArea;

/// The main menu's carousel: some fixed pages, then the news. It turns by itself and for swipes.
class NewsUI : public Component {
public:
    static void describe(Schema& schema);

    /// A tap: opens the current item's link and lets its page pay.
    void NavigateToNews();
    void MoveNext();
    void MovePrevious();
    /// For a point of the world.
    bool IsInsideContent(Vec3 position) const;
    void updateIndicators();

    Signal<NewsPanelUI&> News_OnClick;

private:
    void on_create() override;
    void on_start() override { run(showNewsForTime()); }

    void loadNews();
    void showFirstActivePanel();
    void selectCurrent();
    void unselectCurrent();
    /// The nearest shown page from `from` on, in the direction `step`.
    std::optional<int> active_panel(int from, int step) const;
    void Move(int idx, int inc);
    Routine moveToNextNews(int newIdx);
    Routine showNewsForTime();
    void stop_moving();
    /// Puts the content a share of the way from one page to another.
    void place_content(int from, int to, float share);

    int newsPanelOffset = 0;  ///< How many fixed pages come first.
    int MAX_NEWS = 3;
    Ref<NewsLoader> loader;
    float transitionTimeSeconds = 0.2f;
    std::vector<Ref<NewsPanelUI>> panels;
    Ref<TouchArea> swipeArea;
    Ref<ScrollArea> scrollArea;  ///< Without one, the pages' parent is moved.
    std::vector<Ref<Sprite>> indicators;
    Color indicatorNotSelectedColor{0.4f, 0.4f, 0.4f, 1};
    Color indicatorSelectedColor;
    Ref<Object> NoNewsPanel;

    std::vector<News> currentNews;
    int currentNewsIdx = 0;  ///< Of `panels`.
    int activePanels = 0;
    bool isTransitioning = false;
    Ref<Object> contentTransform;
    Vec3 currentPanelPos;  ///< In the space of the content's parent, which an anchor may move.
    std::vector<Vec3> originalPositions;
};

}  // namespace ashfall
