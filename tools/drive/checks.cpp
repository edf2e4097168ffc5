#include "drive/checks.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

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

/// Blanks out each whole-word appearance of the piece.
void remove_piece(std::u32string& text, const std::u32string& piece) {
    for (auto at = text.find(piece); at != std::u32string::npos; at = text.find(piece, at + 1)) {
        const bool starts_word = at == 0 || !is_letter(text[at - 1]) || !is_letter(piece.front());
        const std::size_t end = at + piece.size();
        const bool ends_word = end == text.size() || !is_letter(text[end]) || !is_letter(piece.back());
        if (starts_word && ends_word)
            std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(at), piece.size(), U' ');
    }
}

/// Takes out the pieces of both lists, each sorted longest first, the longest pieces first.
void remove_pieces(std::u32string& text, const std::vector<std::u32string>& some,
                   const std::vector<std::u32string>& others) {
    auto one = some.begin();
    auto other = others.begin();
    while (one != some.end() || other != others.end()) {
        const bool takes_one = other == others.end() || (one != some.end() && one->size() >= other->size());
        remove_piece(text, takes_one ? *one++ : *other++);
    }
}

/// Comparable forms of the texts, without blank ones, the longest first.
std::vector<std::u32string> pieces_of(const std::vector<std::string>& texts) {
    std::vector<std::u32string> pieces;
    for (const std::string& text : texts) pieces.push_back(comparable(text));
    std::erase_if(pieces, [](const std::u32string& piece) {
        return std::ranges::all_of(piece, [](char32_t character) { return character == ' '; });
    });
    std::ranges::sort(pieces, [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return pieces;
}

/// The names that every language shows as they are.
std::vector<std::string> lasting_names() {
    std::vector<std::string> names{std::string(game_name), fb_parameters().userName, host().device().model};
    names.insert(names.end(), fb_parameters().userListNames.begin(), fb_parameters().userListNames.end());
    for (const LanguageCaptions& captions : own_language_captions())
        names.insert(names.end(), {std::string(captions.name), std::string(captions.apply)});
    for (int id = 0; id < weapons_manager().arma_name.count(); ++id) {
        if (weapons_manager().is_primary[id] != WeaponKind::consumable)
            names.push_back(weapons_manager().arma_name[id]);
    }
    for (const ZombiesNames::Entry& zombie : ZombiesNames::all()) names.push_back(zombie.name);
    for (const auto& level : server_maps().local_maps) {
        if (level) names.insert(names.end(), {level->description, level->path});
    }
    for (const Ref<TextInput>& input : find_components<TextInput>()) names.push_back(input->text());
    return names;
}

/// What the current language has beside its table: the news, the story notes and the consent screen's words.
std::vector<std::u32string> documents() {
    std::vector<std::u32string> found;
    const std::string& code = load_language().language;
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

/// Every form of every text of the current language's table.
std::vector<std::string> table_texts() {
    std::vector<std::string> texts;
    for (const auto& [key, value] : load_language().languageText) {
        // A "#" in a counted form stands for its number.
        for (const std::string& form : split(value, '|')) {
            for (const std::string& words : split(form, '#')) texts.push_back(words);
        }
    }
    return texts;
}

/// What is left of a text that is not a translation, a name or part of a document: words, but no
/// numbers or codes such as "2C", which hold a digit.
std::string leftover_words(const std::u32string& rest) {
    std::vector<std::string> words;
    for (const std::string& token : split(to_utf8(rest), ' ')) {
        const std::u32string characters = from_utf8(token);
        std::u32string letters;
        std::ranges::copy_if(characters, std::back_inserter(letters), is_letter);
        const bool has_digit =
            std::ranges::any_of(characters, [](char32_t c) { return c >= '0' && c <= '9'; });
        if (!letters.empty() && !has_digit) words.push_back(to_utf8(letters));
    }
    return join(words, " ");
}

}  // namespace

/// What the language check knows of one language.
struct ScreenChecks::Language {
    std::vector<std::u32string> table;      ///< The texts of its table, the longest first.
    std::vector<std::u32string> documents;  ///< What it has beside the table.
    /// The names that every language shows as they are, as they stood when last looked at, and their
    /// comparable forms.
    std::vector<std::string> names;
    std::vector<std::u32string> name_pieces;
    /// What is left of each text once the pieces are taken out, for those names.
    std::unordered_map<std::string, std::string> leftovers;
};

ScreenChecks::ScreenChecks(std::vector<Check> checks) : checks_(std::move(checks)) {}

ScreenChecks::~ScreenChecks() = default;

ScreenChecks::Language& ScreenChecks::current_language() {
    // The table is read after the consent screen has been checked in the device's language.
    const std::string key = format("{} {} {}", load_language().language, host().device().language,
                                   load_language().languageText.size());
    std::unique_ptr<Language>& known = languages_[key];
    if (!known)
        known = std::make_unique<Language>(Language{pieces_of(table_texts()), documents(), {}, {}, {}});
    std::vector<std::string> names = lasting_names();
    if (names != known->names) {
        known->name_pieces = pieces_of(names);
        known->names = std::move(names);
        known->leftovers.clear();
    }
    return *known;
}

std::vector<std::string> ScreenChecks::untranslated_texts(const InterfaceSurvey& survey) {
    Language& language = current_language();
    std::vector<std::string> problems;
    for (const SeenText& seen : survey.texts) {
        if (is_untranslated_on_purpose(seen.text->object())) continue;
        const std::string& text = seen.text->text();
        auto found = language.leftovers.find(text);
        if (found == language.leftovers.end()) {
            std::u32string rest = comparable(text);
            const bool in_a_document = std::ranges::any_of(
                language.documents,
                [&](const std::u32string& document) { return document.find(rest) != std::u32string::npos; });
            if (!in_a_document) remove_pieces(rest, language.table, language.name_pieces);
            found = language.leftovers.emplace(text, in_a_document ? "" : leftover_words(rest)).first;
        }
        if (!found->second.empty()) {
            problems.push_back(format("\"{}\" ({}) is not from the \"{}\" table: \"{}\"", text,
                                      seen.text->object().path(), load_language().language, found->second));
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

std::vector<std::string> ScreenChecks::problems(const std::vector<Check>& checks) {
    const InterfaceSurvey survey = survey_interface();
    std::vector<std::string> found;
    for (const Check check : checks) {
        const std::vector<std::string> more =
            check == Check::layout ? layout_faults(survey) : untranslated_texts(survey);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

void ScreenChecks::after_line(std::size_t line) {
    if (checks_.empty() || !shows_the_games_own_scene()) return;
    for (std::string& problem : problems(checks_)) {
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
