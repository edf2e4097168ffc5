/*
 * Runs a row of pages of which some may be hidden. loadNews fills the pages after the fixed ones,
 * updateIndicators hands a dot to each shown page, and showFirstActivePanel starts again from the
 * first. From then on a timer and a transition take turns as routines: showNewsForTime waits and
 * calls Move, and moveToNextNews slides and starts the next wait. A page that hides itself signals
 * updateIndicators, which resets the carousel.
 */
#include "economy/news/news_carousel.h"

#include <algorithm>

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "economy/news/news_panel.h"
#include "platform/scene/engine.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "services/metrics.h"

namespace ashfall {
namespace {

// Indexed by the place in panels, hidden pages included. The lookup uses at(), so a seventh page
// would throw.
constexpr std::array<float, 6> seconds_by_page{3, 3, 15, 15, 15, 15};
constexpr float scroll_range = 2.5f;

}  // namespace

void NewsUI::describe(Schema& schema) {
    schema.field("newsPanelOffset", &NewsUI::newsPanelOffset);
    schema.field("MAX_NEWS", &NewsUI::MAX_NEWS);
    schema.field("loader", &NewsUI::loader);
    schema.field("transitionTimeSeconds", &NewsUI::transitionTimeSeconds);
    schema.field("panels", &NewsUI::panels);
    schema.field("swipeArea", &NewsUI::swipeArea);
    schema.field("scrollArea", &NewsUI::scrollArea);
    schema.field("indicators", &NewsUI::indicators);
    schema.field("indicatorNotSelectedColor", &NewsUI::indicatorNotSelectedColor);
    schema.field("indicatorSelectedColor", &NewsUI::indicatorSelectedColor);
    schema.field("NoNewsPanel", &NewsUI::NoNewsPanel);
    schema.message("NavigateToNews", &NewsUI::NavigateToNews);
}

void NewsUI::on_create() {
    if (!loader) return remove();
    load_language().OnLanguageChange.connect(*this, &NewsUI::loadNews);
    for (const Ref<NewsPanelUI>& panel : panels)
        panel->OnStateChange.connect(*this, &NewsUI::updateIndicators);
    // Saved before loadNews runs, because updateIndicators moves the dots among these places.
    for (const Ref<Sprite>& indicator : indicators)
        originalPositions.push_back(indicator->object().local_position());
    // Or a swipe would end as a tap on the page.
    if (swipeArea) swipeArea->takes_drags = true;
    contentTransform = panels.at(0)->object().parent();
    // The point where the current page has to sit. place_content needs it, so it is also set
    // before loadNews.
    currentPanelPos = contentTransform->local_position() + panels.at(0)->object().local_position();
    loadNews();
}

void NewsUI::loadNews() {
    currentNews = NewsLoader::LoadFromDisk();
    for (int i = 0; i < MAX_NEWS; ++i) {
        // panels must hold at least newsPanelOffset + MAX_NEWS pages, or at() throws. News beyond
        // MAX_NEWS get no page.
        NewsPanelUI& panel = *panels.at(newsPanelOffset + i);
        i < std::ssize(currentNews) ? panel.Populate(currentNews[i]) : panel.object().set_active(false);
    }
    updateIndicators();
}

void NewsUI::updateIndicators() {
    activePanels = static_cast<int>(
        std::ranges::count_if(panels, [](const auto& panel) { return panel->object().is_active_self(); }));
    for (const Ref<Sprite>& indicator : indicators) {
        indicator->object().set_active(false);
        indicator->color = indicatorNotSelectedColor;
    }
    // Centres the used dots: with 5 dots and 3 shown pages, 2 - 1 gives place 1, so places 1, 2
    // and 3 are taken.
    const int first_place = static_cast<int>(indicators.size()) / 2 - activePanels / 2;
    int used = 0;
    for (const Ref<NewsPanelUI>& panel : panels) {
        // A hidden page loses its dot, which is why selecting and unselecting check for one.
        panel->Indicator = panel->object().is_active_self() ? indicators.at(used) : nullptr;
        if (!panel->Indicator) continue;
        panel->Indicator->object().set_active(true);
        panel->Indicator->object().set_local_position(originalPositions.at(first_place + used++));
    }
    if (NoNewsPanel) NoNewsPanel->set_active(activePanels == 0);
    showFirstActivePanel();
}

void NewsUI::showFirstActivePanel() {
    stop_moving();
    const std::optional<int> first = active_panel(0, 1);
    if (!first) return;
    unselectCurrent();
    currentNewsIdx = *first;
    place_content(*first, *first, 1);
    selectCurrent();
    // Before the start there is no timer to renew: on_start runs the first one, and a second would
    // turn pages too early.
    if (has_started()) run(showNewsForTime());
}

void NewsUI::stop_moving() {
    stop_all_routines();
    // A transition stopped halfway cannot lower this itself, and Move would then refuse every
    // later turn.
    isTransitioning = false;
}

void NewsUI::selectCurrent() {
    NewsPanelUI& panel = *panels.at(currentNewsIdx);
    panel.OnShow();
    if (panel.Indicator) panel.Indicator->color = indicatorSelectedColor;
}

void NewsUI::unselectCurrent() {
    NewsPanelUI& panel = *panels.at(currentNewsIdx);
    panel.OnHide();
    if (panel.Indicator) panel.Indicator->color = indicatorNotSelectedColor;
}

// A start outside the list gives none, so callers may pass the index before the first page or
// after the last.
std::optional<int> NewsUI::active_panel(int from, int step) const {
    for (int i = from; i >= 0 && i < std::ssize(panels); i += step) {
        if (panels[i]->object().is_active_self()) return i;
    }
    return std::nullopt;
}

Routine NewsUI::showNewsForTime() {
    co_await wait(seconds_by_page.at(currentNewsIdx));
    // Past the last shown page the search starts over from 0, so the timer wraps around. MoveNext
    // and MovePrevious do not: at either end they find no page, and the running timer goes on.
    if (activePanels > 1) Move(active_panel(currentNewsIdx + 1, 1).value_or(0), 1);
}

void NewsUI::MoveNext() {
    Move(currentNewsIdx + 1, 1);
}

void NewsUI::MovePrevious() {
    Move(currentNewsIdx - 1, -1);
}

void NewsUI::Move(int idx, int inc) {
    const std::optional<int> page = active_panel(idx, inc);
    if (isTransitioning || !page) return;
    // Ends the waiting timer too, or it would turn the page again soon after a swipe.
    stop_moving();
    run(moveToNextNews(*page));
}

Routine NewsUI::moveToNextNews(int newIdx) {
    isTransitioning = true;
    unselectCurrent();
    // currentNewsIdx keeps the old page until the slide ends, so a tap meanwhile still belongs to
    // that page. With a transition time of 0 the loop is skipped and nothing is divided by it.
    for (float time = 0; time < transitionTimeSeconds; time += delta_time()) {
        place_content(currentNewsIdx, newIdx, time / transitionTimeSeconds);
        co_await next_frame();
    }
    // The loop stops short of a full share: 0.2 seconds in frames of 0.1 gives 0 and 0.5, and this
    // line completes the move.
    place_content(newIdx, newIdx, 1);
    currentNewsIdx = newIdx;
    selectCurrent();
    isTransitioning = false;
    run(showNewsForTime());
}

void NewsUI::place_content(int from, int to, float share) {
    if (scrollArea) {
        const float page = blend(static_cast<float>(from), static_cast<float>(to), share);
        // With 5 pages, page 2 gives 2.5 * 2 / 5 = 1.
        return scrollArea->set_value(scroll_range * page / static_cast<float>(panels.size()));
    }
    const Vec3 start = panels.at(from)->object().local_position();
    const Vec3 end = panels.at(to)->object().local_position();
    // The content moves against the page: if page 0 is at x 0 and page 1 at x 800, half the way
    // shifts it by -400.
    contentTransform->set_local_position(currentPanelPos - (start + (end - start) * share));
}

bool NewsUI::IsInsideContent(Vec3 position) const {
    const Ref<TouchArea> area =
        !swipeArea && scrollArea ? scrollArea->object().component<TouchArea>() : swipeArea;
    return area && area->contains(position);
}

void NewsUI::NavigateToNews() {
    if (cinderwake().is_ui_window_opened || currentNews.empty()) return;
    const News item = currentNews[std::clamp(currentNewsIdx - newsPanelOffset, 0,
                                             static_cast<int>(currentNews.size()) - 1)];
    if (!item.URL.empty()) host().open_url(item.URL);
    // All subscribed pages hear this, and each compares the argument with itself.
    News_OnClick.emit(*panels.at(currentNewsIdx));
    metricas().OpenNews(item.ID);
}

}  // namespace ashfall
