/*
 * Writes the state of the game to standard output as lines of text, one for each preference, text,
 * button or object. Names and paths come first on a line, and a caption, where there is one, ends
 * it.
 */
#include "drive/printing.h"

#include "drive/conditions.h"
#include "drive/eyes.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/picking.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

// Brings its own leading space and quotes, so callers append it directly; a null text adds
// nothing.
std::string caption(const Ref<Text>& text) {
    return text ? format(" \"{}\"", text->text()) : "";
}

// Walks depth first, a parent before its children, and goes into hidden objects too.
void print_branch(const Object& object, int depth) {
    const Vec3 at = object.position();
    // The empty string padded to twice the depth makes the indent: depth 2 gives four spaces.
    std::string line =
        format("{:{}}{} at={:.2f},{:.2f},{:.2f}", "", depth * 2, object.name(), at.x, at.y, at.z);
    if (!object.is_active_self()) line += " hidden";
    for (const auto& component : object.components()) {
        line += format(" {}{}", component->type().name, component->is_enabled() ? "" : "(disabled)");
    }
    fmt::print("{}{}\n", line, caption(object.component<Text>()));
    for (const Ref<Object>& child : object.children()) print_branch(*child, depth + 1);
}

}  // namespace

void print_preferences() {
    for (const auto& entry : preferences().entries())
        fmt::print("{} {}\n", entry.first, spell_preference(entry.first));
}

void print_texts() {
    for (const Ref<Text>& text : visible_texts()) fmt::print("{}{}\n", text->object().path(), caption(text));
}

void print_buttons() {
    for (const Ref<Button>& button : find_components<Button>()) {
        if (!is_reachable(*button)) continue;
        // A button's caption is looked for among its children as well, unlike an object's in the
        // tree.
        fmt::print("{}{}\n", button->object().path(),
                   caption(button->object().component_in_children<Text>()));
    }
}

void print_object(std::string_view path) {
    print_branch(shown_object(path), 0);
}

}  // namespace ashfall
