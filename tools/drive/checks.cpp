#include "drive/checks.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/state/constants.h"
#include "core/text/language.h"
#include "core/text/text_asset.h"
#include "core/weapons/weapon_table.h"
#include "editor/level_store.h"
#include "frontend/gallery/zombie_names.h"
#include "frontend/options/options_panel.h"
#include "frontend/widgets/labels.h"
#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/data/assets.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/interface_survey.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "services/social/social_record.h"

namespace ashfall {
namespace {

constexpr std::string_view game_name = "Ashfall";

/// Latin, Greek, Cyrillic and the East Asian scripts, but not signs such as "×" or "–".
bool is_letter(char32_t character) {
    constexpr char32_t first_latin_letter = 0xC0;
    constexpr char32_t first_punctuation = 0x2000;
    constexpr char32_t first_east_asian = 0x2E80;
    if (character < 128) return std::isalpha(static_cast<int>(character)) != 0;
    if (character == U'×' || character == U'÷') return false;
    return (character >= first_latin_letter && character < first_punctuation) ||
           character >= first_east_asian;
}

std::u32string comparable(std::string_view text) {
    std::u32string characters;
    for (char32_t character : from_utf8(text)) {
        character = character == '\n' ? U' ' : to_capital(character);
        if (character != ' ' || (!characters.empty() && characters.back() != ' '))
            characters.push_back(character);
    }
    return characters;
}

/// Blanks out each whole-word appearance of a piece, the longest pieces first.
void remove_pieces(std::u32string& text, const std::vector<std::u32string>& pieces) {
    for (const std::u32string& piece : pieces) {
        for (auto at = text.find(piece); at != std::u32string::npos; at = text.find(piece, at + 1)) {
            const bool starts_word = at == 0 || !is_letter(text[at - 1]) || !is_letter(piece.front());
            const std::size_t end = at + piece.size();
            const bool ends_word = end == text.size() || !is_letter(text[end]) || !is_letter(piece.back());
            if (starts_word && ends_word)
                std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(at), piece.size(), U' ');
        }
    }
}

/// The names that every language shows as they are.
std::vector<std::string> lasting_names() {
    std::vector<std::string> names{std::string(game_name), FBParameters::userName, host().device().model};
    names.insert(names.end(), FBParameters::userListNames.begin(), FBParameters::userListNames.end());
    for (const LanguageCaptions& captions : own_language_captions())
        names.insert(names.end(), {std::string(captions.name), std::string(captions.apply)});
    for (int id = 0; id < weapons_manager().arma_name.count(); ++id) {
        if (weapons_manager().is_primary[id] != WeaponKind::consumable)
            names.push_back(weapons_manager().arma_name[id]);
    }
    for (const ZombiesNames::Entry& zombie : ZombiesNames::all()) names.push_back(zombie.name);
    for (const auto& level : ServerMaps::local_maps) {
        if (level) names.insert(names.end(), {level->description, level->path});
    }
    for (const Ref<TextInput>& input : find_components<TextInput>()) names.push_back(input->text());
    return names;
}

/// What the current language has beside its table: the news, the story notes and the consent screen's words.
std::vector<std::u32string> documents() {
    std::vector<std::u32string> found;
    const std::string& code = LoadLanguage::language;
    const auto add = [&](const std::string& name) {
        if (const std::optional<std::string> text = find_text_asset(name)) found.push_back(comparable(*text));
    };
    add(format("news/{}/news_local", code));
    constexpr int notes = 19;
    for (int note = 1; note <= notes; ++note) add(format("notes/note{}_{}", note, code));
    // The consent screen comes before the tables, and speaks the device's language, or English when it
    // has no documents in that one.
    const std::string& device = host().device().language;
    for (const std::string& line : split(text_asset("consent/wording"), '\n')) {
        if (line.starts_with(code + ";") || line.starts_with(device + ";")) found.push_back(comparable(line));
    }
    for (const std::string_view document : {"terms", "privacy_policy"}) {
        add(format("consent/{}", document));
        add(format("consent/{}_{}", document, code));
        add(format("consent/{}_{}", document, device));
    }
    return found;
}

bool is_untranslated_on_purpose(const Object& object) {
    for (const Object* above = &object; above; above = above->parent().get()) {
        if (above->component<Untranslated>()) return true;
    }
    return false;
}

std::vector<std::u32string> translations_and_names() {
    std::vector<std::u32string> pieces;
    for (const auto& [key, value] : LoadLanguage::languageText) {
        for (const std::string& form : split(value, '|')) pieces.push_back(comparable(form));
    }
    for (const std::string& name : lasting_names()) pieces.push_back(comparable(name));
    std::erase_if(pieces, [](const std::u32string& piece) {
        return std::ranges::all_of(piece, [](char32_t character) { return character == ' '; });
    });
    std::ranges::sort(pieces, [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return pieces;
}

}  // namespace

std::vector<std::string> layout_problems() {
    return layout_faults(survey_interface());
}

std::vector<std::string> untranslated_texts() {
    const std::vector<std::u32string> pieces = translations_and_names();
    const std::vector<std::u32string> texts = documents();
    std::vector<std::string> problems;
    for (const SeenText& seen : survey_interface().texts) {
        if (is_untranslated_on_purpose(seen.text->object())) continue;
        std::u32string rest = comparable(seen.text->text());
        if (std::ranges::any_of(
                texts, [&](const std::u32string& text) { return text.find(rest) != std::u32string::npos; }))
            continue;
        remove_pieces(rest, pieces);
        // What is left, but for numbers and codes such as "2C", which hold a digit.
        std::vector<std::string> words;
        for (const std::string& token : split(to_utf8(rest), ' ')) {
            const std::u32string characters = from_utf8(token);
            std::u32string letters;
            std::ranges::copy_if(characters, std::back_inserter(letters), is_letter);
            const bool has_digit =
                std::ranges::any_of(characters, [](char32_t c) { return c >= '0' && c <= '9'; });
            if (!letters.empty() && !has_digit) words.push_back(to_utf8(letters));
        }
        if (const std::string left = join(words, " "); !left.empty()) {
            problems.push_back(format("\"{}\" ({}) is not from the \"{}\" table: \"{}\"", seen.text->text(),
                                      seen.text->object().path(), LoadLanguage::language, left));
        }
    }
    return problems;
}

void read_check(std::string_view word, Check& check) {
    if (word == "layout") {
        check = Check::layout;
    } else if (word == "language") {
        check = Check::language;
    } else {
        throw std::runtime_error(format("\"{}\" is not a check: layout or language", word));
    }
}

std::vector<std::string> screen_problems(const std::vector<Check>& checks) {
    std::vector<std::string> problems;
    for (const Check check : checks) {
        const std::vector<std::string> found =
            check == Check::layout ? layout_problems() : untranslated_texts();
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

void ScreenChecks::after_line(std::size_t line) {
    if (checks_.empty() || !shows_the_games_own_scene()) return;
    for (std::string& problem : screen_problems(checks_)) {
        if (std::ranges::find(found_, problem, &std::pair<std::size_t, std::string>::second) == found_.end())
            found_.emplace_back(line, std::move(problem));
    }
}

void ScreenChecks::report() const {
    if (found_.empty()) return;
    std::vector<std::string> lines;
    for (const auto& [line, problem] : found_) lines.push_back(format("line {}: {}", line, problem));
    throw std::runtime_error(
        format("the screens have {} problems:\n  {}", found_.size(), join(lines, "\n  ")));
}

bool shows_the_games_own_scene() {
    const std::string file = format("scenes/{}.scene", scene_name());
    return std::ranges::any_of(built_in_asset_folders(), [&](const std::filesystem::path& folder) {
        return std::filesystem::exists(folder / file);
    });
}

}  // namespace ashfall
