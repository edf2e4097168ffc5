#include "platform/ui/interface_survey.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "platform/animation/tween.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/appearance.h"
#include "platform/ui/button.h"
#include "platform/ui/effects.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {

bool DrawPlace::is_under(const DrawPlace& other) const {
    if (camera != other.camera) return camera < other.camera;
    if (depth != other.depth) return depth > other.depth;
    return sequence < other.sequence;
}

namespace {

/// Outlines reach past the lines that the layout fits into the box: accents above the capitals,
/// descenders below the baseline, side bearings at the ends. In ems.
constexpr Vec2 ink_beyond_box{0.12f, 0.4f};
/// Two rectangles that share less than this, in both directions, merely touch. A share of the
/// screen's height, so that every size is judged alike.
constexpr float touching = 0.003f;

struct Placement {
    Ref<Camera> camera;
    DrawPlace place;
};

/// Whether it is fading in, which it has only begun to do in the frame in which it appears.
bool pops_in(const Object& object) {
    for (const Object* above = &object; above; above = above->parent().get()) {
        if (const Ref<PopIn> pop = above->component<PopIn>(); pop && pop->is_playing()) return true;
    }
    return false;
}

float alpha_of(const Widget& widget) {
    if (!widget.is_live()) return 0;
    return pops_in(widget.object()) ? widget.color.a
                                    : widget.color.a * Appearance::of(widget.object()).tint.a;
}

bool is_shown(const Widget& widget) {
    return alpha_of(widget) > 0;
}

bool contains(const Rect& outer, const Rect& inner) {
    return glm::min(outer.min, inner.min) == outer.min && glm::max(outer.max, inner.max) == outer.max;
}

class Surveyor {
public:
    Surveyor() : cameras_(Camera::all()) {
        int sequence = 0;
        for (const Ref<Object>& root : root_objects()) {
            root->visit([&](Object& object) { sequences_[&object] = sequence++; });
        }
    }

    /// The camera from the top that shows the middle of the rectangle, as a finger would meet it.
    std::optional<Placement> place(const Object& object, const Rect& rect) const {
        for (int i = static_cast<int>(cameras_.size()) - 1; i >= 0; --i) {
            const Camera& camera = *cameras_[i];
            if (!camera.shows(object)) continue;
            const Vec3 middle = camera.world_to_screen(object.to_world({rect.center(), 0}));
            if (middle.z < camera.near || !camera.covers(Vec2(middle))) continue;
            return Placement{
                cameras_[i],
                {i, flat_depth(object, camera.view()), sequences_.at(&object), !camera.orthographic}};
        }
        return std::nullopt;
    }

    /// The rectangle's corners on the screen, less what the object's clip hides. Nothing if none is left.
    static std::optional<Rect> on_screen(const Object& object, const Camera& camera, Rect rect) {
        if (const std::optional<Rect> clip = Appearance::of(object).clip) rect = rect.overlap(*clip);
        if (rect.is_empty()) return std::nullopt;
        std::optional<Rect> seen;
        for (const Vec2& corner :
             {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            const Vec3 point = camera.world_to_screen(object.to_world({corner, 0}));
            if (point.z < camera.near) return std::nullopt;
            const Rect dot{Vec2(point), Vec2(point)};
            seen = seen ? seen->united(dot) : dot;
        }
        return seen;
    }

    std::vector<Backing> backings() const {
        // A dark plate of this alpha is enough for a text on it to read as on a page of its own.
        constexpr float opaque = 0.7f;
        std::vector<Backing> found;
        for (const Ref<Sprite>& sprite : find_components<Sprite>()) {
            if (sprite->additive || alpha_of(*sprite) < opaque) continue;
            const std::optional<Placement> placed = place(sprite->object(), sprite->rect());
            if (!placed) continue;
            if (const auto area = on_screen(sprite->object(), *placed->camera, sprite->rect()))
                found.push_back({placed->place, *area});
        }
        return found;
    }

    /// The topmost area that takes every finger anywhere on the screen: all below it is out of reach.
    std::optional<DrawPlace> cover(const Rect& screen) const {
        std::optional<DrawPlace> top;
        for (const Ref<TouchArea>& area : find_components<TouchArea>()) {
            if (!area->is_live()) continue;
            const std::optional<Placement> placed = place(area->object(), area->rect());
            if (!placed) continue;
            const std::optional<Rect> seen = on_screen(area->object(), *placed->camera, area->rect());
            const bool covers_all = seen && seen->min.x <= screen.min.x + 1 &&
                                    seen->min.y <= screen.min.y + 1 && seen->max.x >= screen.max.x - 1 &&
                                    seen->max.y >= screen.max.y - 1;
            if (covers_all && (!top || top->is_under(placed->place))) top = placed->place;
        }
        return top;
    }

private:
    std::vector<Ref<Camera>> cameras_;
    std::unordered_map<const Object*, int> sequences_;
};

/// What the button shows itself as: its picture, or else its text. An area that shows nothing of its
/// own, such as one that takes a tap anywhere on a card, has none.
std::optional<Rect> face_of(const Button& button) {
    if (const Ref<Sprite> sprite = button.object().component<Sprite>(); sprite && is_shown(*sprite))
        return sprite->rect();
    if (const Ref<Text> text = button.object().component<Text>(); text && is_shown(*text))
        return text->ink_rect();
    return std::nullopt;
}

bool meet(const Rect& a, const Rect& b, float margin) {
    const Vec2 shared = a.overlap(b).size();
    return shared.x > margin && shared.y > margin;
}

bool is_below(const Object& object, const Object& ancestor) {
    for (const Object* above = &object; above; above = above->parent().get()) {
        if (above == &ancestor) return true;
    }
    return false;
}

std::string name_of(const Text& text) {
    return format("\"{}\" ({})", text.text(), text.object().path());
}

/// Whether the lines stay within the box, but for the outlines that the layout leaves out of it.
bool stays_in_box(const Text& text) {
    const Rect box = Rect::around(text.box, text.pivot.shares);
    const Vec2 slack = ink_beyond_box * text.layout().size;
    for (const Rect& line : text.line_inks()) {
        if (text.box.x > 0 && (line.min.x < box.min.x - slack.x || line.max.x > box.max.x + slack.x))
            return false;
        if (text.box.y > 0 && (line.min.y < box.min.y - slack.y || line.max.y > box.max.y + slack.y))
            return false;
    }
    return true;
}

void judge_text(const SeenText& seen, const InterfaceSurvey& survey, float margin,
                std::vector<std::string>& faults) {
    const Text& text = *seen.text;
    if (!stays_in_box(text)) faults.push_back(name_of(text) + " runs out of its box");
    // Words that stand by something in the world go off the screen with it.
    const Rect inner{survey.screen.min - margin, survey.screen.max + margin};
    if (!seen.place.in_world &&
        std::ranges::any_of(seen.lines, [&](const Rect& line) { return !contains(inner, line); }))
        faults.push_back(name_of(text) + " runs off the screen");
    if (text.layout().splits_a_word)
        faults.push_back(name_of(text) + " is cut: a word is split between lines");
    if (const int missing = text.layout().missing_characters)
        faults.push_back(format("{} has {} characters that no font has", name_of(text), missing));
}

/// Whether what is drawn lower of the two is hidden where they meet, by a picture between them.
bool is_parted(const InterfaceSurvey& survey, const DrawPlace& lower, const DrawPlace& upper,
               const Rect& shared) {
    return std::ranges::any_of(survey.backings, [&](const Backing& backing) {
        return lower.is_under(backing.place) && backing.place.is_under(upper) &&
               contains(backing.area, shared);
    });
}

/// Where two things meet so that both are seen there; the world under the interface never does.
bool clash(const InterfaceSurvey& survey, const DrawPlace& a, const Rect& one, const DrawPlace& b,
           const Rect& other, float margin) {
    if (a.in_world != b.in_world || !meet(one, other, margin)) return false;
    const Rect shared = one.overlap(other);
    return a.is_under(b) ? !is_parted(survey, a, b, shared) : !is_parted(survey, b, a, shared);
}

}  // namespace

InterfaceSurvey survey_interface() {
    const ScreenSize size = host().screen_size();
    InterfaceSurvey survey{
        {{0, 0}, {static_cast<float>(size.width), static_cast<float>(size.height)}}, {}, {}, {}};
    const Surveyor surveyor;
    const std::optional<DrawPlace> cover = surveyor.cover(survey.screen);
    const auto hidden = [&](const DrawPlace& place) { return cover && place.is_under(*cover); };
    survey.backings = surveyor.backings();
    // A text that a picture drawn after it covers entirely is not seen either.
    const auto screened = [&](const DrawPlace& place, const std::vector<Rect>& lines) {
        return std::ranges::any_of(survey.backings, [&](const Backing& backing) {
            return place.is_under(backing.place) &&
                   std::ranges::all_of(lines, [&](const Rect& line) { return contains(backing.area, line); });
        });
    };

    // What is still on its way in is judged once it rests.
    for (const Ref<Text>& text : find_components<Text>()) {
        if (!shows_words(*text) || is_settling(text->object())) continue;
        const std::optional<Placement> placed = surveyor.place(text->object(), text->ink_rect());
        if (!placed || hidden(placed->place)) continue;
        SeenText seen{text, placed->place, {}};
        for (const Rect& line : text->line_inks()) {
            if (const auto rect = Surveyor::on_screen(text->object(), *placed->camera, line))
                seen.lines.push_back(*rect);
        }
        if (!seen.lines.empty() && !screened(placed->place, seen.lines))
            survey.texts.push_back(std::move(seen));
    }
    for (const Ref<Button>& button : find_components<Button>()) {
        const std::optional<Rect> face = face_of(*button);
        if (!button->is_live() || !face || is_settling(button->object())) continue;
        const std::optional<Placement> placed = surveyor.place(button->object(), *face);
        if (!placed || hidden(placed->place)) continue;
        if (const auto area = Surveyor::on_screen(button->object(), *placed->camera, *face))
            survey.buttons.push_back({button, placed->place, *area});
    }
    return survey;
}

bool shows_words(const Text& text) {
    return !text.text().empty() && is_shown(text);
}

std::vector<std::string> layout_faults(const InterfaceSurvey& survey) {
    const float margin = touching * survey.screen.size().y;
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < survey.texts.size(); ++i) {
        const SeenText& seen = survey.texts[i];
        judge_text(seen, survey, margin, faults);
        const auto clashes_with = [&](const DrawPlace& place, const Rect& area) {
            return std::ranges::any_of(seen.lines, [&](const Rect& line) {
                return clash(survey, seen.place, line, place, area, margin);
            });
        };
        for (std::size_t j = i + 1; j < survey.texts.size(); ++j) {
            const SeenText& other = survey.texts[j];
            if (std::ranges::any_of(other.lines,
                                    [&](const Rect& line) { return clashes_with(other.place, line); }))
                faults.push_back(format("{} lies over {}", name_of(*seen.text), name_of(*other.text)));
        }
        for (const SeenButton& button : survey.buttons) {
            const Object& pressed = button.button->object();
            if (is_below(seen.text->object(), pressed) || is_below(pressed, seen.text->object())) continue;
            if (clashes_with(button.place, button.face))
                faults.push_back(format("{} lies over the button {}", name_of(*seen.text), pressed.path()));
        }
    }
    return faults;
}

}  // namespace ashfall
