#include "core/text/language.h"

#include <algorithm>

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
    LoadLanguage::load_language(code);
    LoadLanguage::language = code;
    preferences().set_text(preference_key::language, code);
}

}  // namespace

std::string LoadLanguage::gettext(std::string_view key) {
    const auto entry = languageText.find(key);
    return entry == languageText.end() ? std::string(key) : entry->second;
}

std::string LoadLanguage::gettext_counted(std::string_view key, int count) {
    const std::vector<std::string> forms = split(gettext(key), '|');
    const int tens = count % 100;
    const int units = count % 10;
    std::size_t form = count == 1 ? 0 : 1;
    if (language == "fr") form = count <= 1 ? 0 : 1;
    if (language == "ru")
        form = units == 1 && tens != 11 ? 0 : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? 1 : 2;
    return forms[std::min(form, forms.size() - 1)];
}

void LoadLanguage::check_language() {
    if (language_lines == 0) {
        const std::string stored = stored_language();
        if (is_known(stored)) {
            switch_to(stored);
        } else {
            init_automatic_language();
        }
    }
    log_debug("check language:{}", language);
}

void LoadLanguage::init_automatic_language() {
    const std::string stored = stored_language();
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
    const bool has_next = current != codes.end() && current + 1 != codes.end();
    change_language_to(has_next ? *(current + 1) : codes.front());
}

void LoadLanguage::load_language(std::string_view idioma) {
    const std::string table = text_asset(format("language_{}", idioma));
    const int line_count = CountLinesInFile(table);
    log_debug("languages lines:{}", line_count);

    languageText.clear();
    for (const std::string& line : split_lines(table)) {
        const Fields entry(line);
        if (entry.count() < 2)
            throw DataError(format("language_{}: the line \"{}\" has no \";\"", idioma, line));
        languageText.try_emplace(entry.text(0), entry.text(1));
    }
    log_debug("ADDED LANGUAGE:{} with {}", idioma, line_count);
    language_lines = line_count;
}

int LoadLanguage::CountLinesInFile(std::string_view f) {
    return static_cast<int>(split_lines(f).size());
}

void LoadLanguage::notifyLanguageChange() {
    OnLanguageChange.emit();
}

std::string seconds_unit() {
    return LoadLanguage::gettext("unit_seconds");
}

std::string zoom_unit() {
    return LoadLanguage::gettext("unit_zoom");
}

}  // namespace ashfall
