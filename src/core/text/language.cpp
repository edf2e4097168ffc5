/*
 * Holds the current language's texts in a map, switches between the supported languages and picks
 * the plural form that fits a count. Switches go through switch_to, which loads the table, then
 * sets the language, then stores the choice. Stored, device and requested codes are checked
 * against `codes` before they get there, because the code becomes part of the table's name. A text
 * that is missing falls back to its key, while a bad table throws.
 */
#include "core/text/language.h"

#include <algorithm>
#include <cstdlib>

#include "core/save/save_keys.h"
#include "core/text/fields.h"
#include "core/text/text_asset.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr std::string_view fallback_language = "en";

auto find_code(std::string_view code) {
    return std::find(LoadLanguage::codes.begin(), LoadLanguage::codes.end(), code);
}

bool is_known(std::string_view code) {
    return find_code(code) != LoadLanguage::codes.end();
}

std::string known_or_fallback(std::string_view code) {
    return std::string(is_known(code) ? code : fallback_language);
}

std::string stored_language() {
    return preferences().get_text(preference_key::language);
}

/// The choice is stored only once its table has loaded.
void switch_to(const std::string& code) {
    // A throw here also leaves `language` at its old value.
    load_language().load_language(code);
    load_language().language = code;
    preferences().set_text(preference_key::language, code);
}

}  // namespace

std::string LoadLanguage::gettext(std::string_view key) {
    const auto entry = languageText.find(key);
    return entry == languageText.end() ? std::string(key) : entry->second;
}

std::string LoadLanguage::gettext_counted(std::string_view key, int count) {
    const std::vector<std::string> forms = split(gettext(key), '|');
    const std::vector<Plural> kinds = plural_categories(language);
    // The kind's position is also its form's position. In Russian 5 is `many`, the third kind, so
    // "день|дня|дней" gives "дней".
    const auto kind = std::ranges::find(kinds, plural_category(language, count));
    const auto form = static_cast<std::size_t>(kind - kinds.begin());
    // The clamp lets a text with too few forms use its last: given two Russian forms, 5 asks for
    // index 2 and gets index 1.
    return forms.at(std::min(form, forms.size() - 1));
}

std::string LoadLanguage::counted(std::string_view key, int count) {
    const std::string form = gettext_counted(key, count);
    const std::string number = std::to_string(count);
    return form.find('#') == std::string::npos ? format("{} {}", number, form)
                                               : replace_all(form, "#", number);
}

void LoadLanguage::check_language() {
    if (language_lines == 0) {
        const std::string stored = stored_language();
        if (is_known(stored)) {
            // Unlike the automatic choice, this path emits no OnLanguageChange.
            switch_to(stored);
        } else {
            init_automatic_language();
        }
    }
    log_debug("check language:{}", language);
}

void LoadLanguage::init_automatic_language() {
    const std::string stored = stored_language();
    // switch_to stores whatever is chosen here, so a code taken from the device counts as the
    // stored choice from then on.
    const std::string code = is_known(stored) ? stored : known_or_fallback(host().device().language);
    log_debug("FINAL LANGUAGE:{}", code);
    switch_to(code);
    log_debug("automatic language:{}", code);
    notifyLanguageChange();
}

void LoadLanguage::change_language_to(std::string_view newlanguage) {
    switch_to(known_or_fallback(newlanguage));
    log_debug("change language to:{}", language);
    notifyLanguageChange();
}

void LoadLanguage::change_language() {
    const auto current = find_code(language);
    // The last code and an unknown one both lead to the first: after "ru" comes "en".
    const bool has_next = current != codes.end() && current + 1 != codes.end();
    change_language_to(has_next ? *(current + 1) : codes.front());
}

void LoadLanguage::load_language(std::string_view idioma) {
    // Fetched before the map is cleared, so a missing table leaves the present texts in place.
    const std::string table = text_asset(format("language_{}", idioma));
    const int line_count = CountLinesInFile(table);
    log_debug("languages lines:{}", line_count);

    languageText.clear();
    for (const std::string& line : split_lines(table)) {
        const Fields entry(line);
        if (entry.count() < 2)
            throw DataError(format("language_{}: the line \"{}\" has no \";\"", idioma, line));
        // The first of two lines with the same key wins, and fields after the second are ignored:
        // "a;b;c" gives "b" for "a".
        languageText.try_emplace(entry.text(0), entry.text(1));
    }
    log_debug("ADDED LANGUAGE:{} with {}", idioma, line_count);
    // Set last, so a first load that throws leaves 0 and check_language will try again.
    language_lines = line_count;
}

int LoadLanguage::CountLinesInFile(std::string_view f) {
    return static_cast<int>(split_lines(f).size());
}

void LoadLanguage::notifyLanguageChange() {
    OnLanguageChange.emit();
}

// The rules are those of the Unicode common locale data, for whole numbers. French, Spanish and Italian also
// have a kind for whole millions, which differs from the plural only by a "de" or "di" before the noun; the
// game counts nothing that reaches a million, so their texts give the other two forms alone.
std::vector<Plural> plural_categories(std::string_view language) {
    if (language == "ru") return {Plural::one, Plural::few, Plural::many};
    return {Plural::one, Plural::other};
}

Plural plural_category(std::string_view language, int count) {
    const int units = std::abs(count) % 10;
    const int tens = std::abs(count) % 100;
    if (language == "ru") {
        // The last digit decides, except when the last two are 11 to 14: 21 is `one` and 22 is
        // `few`, but 11, 12 and 112 are `many`.
        if (units == 1 && tens != 11) return Plural::one;
        if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return Plural::few;
        return Plural::many;
    }
    if (language == "fr") return count == 0 || count == 1 ? Plural::one : Plural::other;
    return count == 1 ? Plural::one : Plural::other;
}

std::string with_decimal_mark(std::string_view number) {
    // Looked up directly because gettext would return the key itself when it has no text, and
    // "4.5" would become "4decimal_mark5".
    const auto mark = load_language().languageText.find("decimal_mark");
    return mark == load_language().languageText.end() ? std::string(number)
                                                      : replace_all(number, ".", mark->second);
}

std::string seconds_unit() {
    return load_language().gettext("unit_seconds");
}

std::string zoom_unit() {
    return load_language().gettext("unit_zoom");
}

}  // namespace ashfall
