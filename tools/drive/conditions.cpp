/*
 * Turns the words of a condition into two functions, one that tests it and one that describes the
 * present state for an error message. The words are consumed once, while the functions are built,
 * and the state of the game is looked up anew at each call, so a caller can test the same
 * condition again and again as the game runs.
 */
#include "drive/conditions.h"

#include "drive/eyes.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr std::string_view absent = "absent";

std::string all_texts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : visible_texts()) texts.push_back(format("\"{}\"", text->text()));
    return "the screen says " + join(texts, " ");
}

std::string present_scene() {
    return "the scene is " + scene_name();
}

/// The game keeps most numbers as texts, so a script need not know which it is.
std::string stored_value(const std::string& key) {
    const auto found = preferences().entries().find(key);
    if (found == preferences().entries().end()) return std::string(absent);
    return std::visit([](const auto& value) { return format("{}", value); }, found->second);
}

Condition read_label(Words& words) {
    const std::string path = words.take_text();
    // The path is captured by value, since the functions outlive this call. label_of is reached
    // only when something is shown.
    const auto label = [path] { return shown_objects(path).empty() ? "(not shown)" : label_of(path); };
    return {[label, text = words.take_text()] { return says(label(), text); },
            [label] { return format("it says \"{}\"", label()); }};
}

}  // namespace

Condition Condition::read(Words& words, const Session& session) {
    if (words.skip("not")) {
        // Only the test is turned round; the description still tells what is there.
        const Condition opposite = read(words, session);
        return {[holds = opposite.holds] { return !holds(); }, opposite.describe_actual};
    }
    if (words.skip("scene"))
        return {[name = words.take_text()] { return scene_name() == name; }, present_scene};
    if (words.skip("text")) return {[text = words.take_text()] { return sees_text(text); }, all_texts};
    if (words.skip("shown"))
        return {[path = words.take_text()] { return !shown_objects(path).empty(); }, all_texts};
    if (words.skip("label")) return read_label(words);
    if (words.skip("log")) {
        // The session is held by reference and must outlive the condition.
        return {[&session, text = words.take_text()] { return session.was_logged(text); }, present_scene};
    }
    const std::string key = words.take_text();
    return {[key, value = words.take_text()] { return stored_value(key) == value; },
            [key] { return format("{} is {}", key, spell_preference(key)); }};
}

// Puts quotes round a text, so a stored text 5 reads "5" and a number 5 reads 5, which
// stored_value alone would not tell apart.
std::string spell_preference(const std::string& key) {
    const auto found = preferences().entries().find(key);
    const bool is_text =
        found != preferences().entries().end() && std::holds_alternative<std::string>(found->second);
    return is_text ? format("\"{}\"", stored_value(key)) : stored_value(key);
}

}  // namespace ashfall
