#include "drive/eyes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "core/text/language.h"
#include "core/text/text_asset.h"
#include "platform/base/process_state.h"
#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/scene/scene.h"
#include "platform/ui/interface_survey.h"
#include "platform/ui/picking.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

std::u32string comparable(std::string_view text) {
    std::u32string characters = from_utf8(text);
    for (char32_t& character : characters) character = character == '\n' ? ' ' : to_capital(character);
    return characters;
}

bool is_word_character(char32_t character) {
    return character >= 128 || std::isalnum(static_cast<int>(character));
}

using Translations = std::vector<std::pair<std::u32string, std::vector<std::u32string>>>;

/// A counted text whose form puts the number inside ("# STÜCK KAUFEN"), split at the number, with the
/// English form split likewise ("BUY # ITEMS").
struct CountedForm {
    std::u32string before, after, english_before, english_after;
};

/// What the words of every language may mean in English.
struct Vocabulary {
    Translations pairs;
    std::vector<CountedForm> counted;
};

/// The words before and after the "#" of a form; a form without one follows the number.
std::pair<std::u32string, std::u32string> around_number(const std::u32string& form) {
    const std::size_t at = form.find(U'#');
    if (at == std::u32string::npos) return {U"", U" " + form};
    return {form.substr(0, at), form.substr(at + 1)};
}

/// Reads lines of values between semicolons, the first of which names the line.
template <class Take>
void read_lines(const std::string& table, const Take& take) {
    for (const std::string& line : split(table, '\n')) {
        const std::vector<std::string> values = split(line, ';');
        if (values.size() > 1) take(values);
    }
}

/// Each language's words, the longest first, with what they may mean in English: the language tables'
/// texts, and the consent screen's, which has a line for each language.
Vocabulary translations() {
    std::map<std::string, std::vector<std::string>, std::less<>> english;
    std::vector<std::pair<std::vector<std::string>, std::string>> lines;  // And their names in English.
    read_lines(text_asset("language_en"), [&](const auto& values) { english[values[0]] = values; });
    for (const std::string_view code : LoadLanguage::codes) {
        read_lines(text_asset(format("language_{}", code)),
                   [&](const auto& values) { lines.emplace_back(values, values[0]); });
    }
    read_lines(text_asset("consent/wording"), [&](const auto& values) {
        if (values[0] == "en") english["consent"] = values;
        lines.emplace_back(values, "consent");
    });
    std::map<std::u32string, std::vector<std::u32string>> meanings;
    std::vector<CountedForm> counted;
    for (const auto& [values, name] : lines) {
        const auto found = english.find(name);
        if (found == english.end()) continue;
        // A counted word's forms, split by "|", may each mean any of the English ones.
        for (std::size_t i = 1; i < values.size() && i < found->second.size(); ++i) {
            for (const std::string& form : split(values[i], '|')) {
                const std::u32string words = comparable(trim(form));
                const bool holds_number = words.find(U'#') != std::u32string::npos;
                std::vector<std::u32string>& known = meanings[words];
                for (const std::string& english_form : split(found->second[i], '|')) {
                    const std::u32string meaning = comparable(trim(english_form));
                    if (holds_number || meaning.find(U'#') != std::u32string::npos) {
                        const auto [before, after] = around_number(words);
                        const auto [english_before, english_after] = around_number(meaning);
                        counted.push_back({before, after, english_before, english_after});
                    } else if (!words.empty() && std::ranges::find(known, meaning) == known.end()) {
                        known.push_back(meaning);
                    }
                }
            }
        }
    }
    std::erase_if(meanings, [](const auto& meaning) { return meaning.second.empty(); });
    Translations pairs(meanings.begin(), meanings.end());
    std::ranges::stable_sort(pairs,
                             [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return {pairs, counted};
}

bool has_at(const std::u32string& text, std::size_t at, const std::u32string& words) {
    return at <= text.size() && text.compare(at, words.size(), words) == 0;
}

/// Puts the English for each number with the words of a counted form around it, in the English order.
std::u32string put_counts_in_english(std::u32string text, const std::vector<CountedForm>& forms) {
    const auto is_digit = [&](std::size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };
    for (std::size_t start = 0; start < text.size(); ++start) {
        if (!is_digit(start) || (start > 0 && is_digit(start - 1))) continue;
        std::size_t end = start;
        while (is_digit(end)) ++end;
        for (const CountedForm& form : forms) {
            const std::size_t from = start - std::min(start, form.before.size());
            const std::size_t to = end + form.after.size();
            const bool whole = (from == 0 || !is_word_character(text[from - 1])) &&
                               (to >= text.size() || !is_word_character(text[to]));
            if (form.before.size() > start || !has_at(text, from, form.before) ||
                !has_at(text, end, form.after) || !whole)
                continue;
            const std::u32string english =
                form.english_before + text.substr(start, end - start) + form.english_after;
            text.replace(from, to - from, english);
            start = from + english.size();
            break;
        }
    }
    return text;
}

struct WordMatching {
    bool in_any_language = false;
    /// Read from the tables when first needed.
    std::optional<Vocabulary> vocabulary;
    /// How each text met so far reads: the same texts are looked at frame after frame.
    std::unordered_map<std::string, std::vector<std::u32string>> readings;
};

WordMatching& word_matching() {
    return process_wide<WordMatching>();
}

/// Puts the English for the words wherever they stand whole, and the first of their meanings when they
/// have several, unless `choice` picks another for these words.
std::u32string put_in_english(std::u32string text, const Translations& pairs, const std::u32string* chosen,
                              std::size_t choice) {
    for (const auto& [words, meanings] : pairs) {
        const std::u32string& meaning = &words == chosen ? meanings[choice] : meanings.front();
        for (std::size_t at = text.find(words); at != std::u32string::npos; at = text.find(words, at)) {
            const std::size_t end = at + words.size();
            const bool is_whole = (at == 0 || !is_word_character(text[at - 1])) &&
                                  (end == text.size() || !is_word_character(text[end]));
            if (!is_whole) {
                ++at;
                continue;
            }
            text.replace(at, words.size(), meaning);
            at += meaning.size();
        }
    }
    return text;
}

/// How the text reads, and how it may read in English when the tables translate it.
const std::vector<std::u32string>& readings(std::string_view text) {
    WordMatching& matching = word_matching();
    const auto [found, is_new] = matching.readings.try_emplace(std::string(text));
    std::vector<std::u32string>& ways = found->second;
    if (!is_new) return ways;
    ways.push_back(comparable(text));
    if (!matching.in_any_language) return ways;
    if (!matching.vocabulary) matching.vocabulary = translations();
    const Translations& pairs = matching.vocabulary->pairs;
    std::u32string counts_read = put_counts_in_english(ways.front(), matching.vocabulary->counted);
    // A decimal comma reads as the English point.
    for (std::size_t at = 1; at + 1 < counts_read.size(); ++at) {
        const auto is_digit = [&](std::size_t i) { return counts_read[i] >= '0' && counts_read[i] <= '9'; };
        if (counts_read[at] == ',' && is_digit(at - 1) && is_digit(at + 1)) counts_read[at] = '.';
    }
    ways.push_back(put_in_english(counts_read, pairs, nullptr, 0));
    // Words with several meanings, such as "WEITER", give a reading for each.
    for (const auto& [words, meanings] : pairs) {
        if (meanings.size() < 2 || counts_read.find(words) == std::u32string::npos) continue;
        for (std::size_t choice = 1; choice < meanings.size(); ++choice)
            ways.push_back(put_in_english(counts_read, pairs, &words, choice));
    }
    return ways;
}

bool holds_words(const std::u32string& text, const std::u32string& words) {
    const auto is_letter = [&](std::size_t at) {
        return at < text.size() && text[at] < 128 && std::isalnum(text[at]);
    };
    for (auto at = text.find(words); at != std::u32string::npos; at = text.find(words, at + 1)) {
        if (!is_letter(at - 1) && !is_letter(at + words.size())) return true;
    }
    return false;
}

}  // namespace

std::vector<Ref<Object>> shown_objects(std::string_view path) {
    const std::string ending = format("/{}", path);
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : root_objects()) {
        root->visit([&](Object& object) {
            if (object.is_active() && ending.ends_with(object.name()) &&
                ("/" + object.path()).ends_with(ending)) {
                found.emplace_back(object);
            }
        });
    }
    return found;
}

Object& shown_object(std::string_view path) {
    const std::vector<Ref<Object>> found = shown_objects(path);
    if (found.empty()) throw std::runtime_error(format("{} is not shown", path));
    return *found.front();
}

std::vector<Ref<Text>> visible_texts() {
    std::vector<Ref<Text>> texts = find_components<Text>();
    std::erase_if(texts, [](const Ref<Text>& text) {
        return !shows_words(*text) || !screen_point(text->object(), text->ink_rect());
    });
    return texts;
}

std::vector<Ref<Text>> texts_saying(std::string_view words) {
    const std::vector<std::u32string> wanted = readings(words);
    const auto holds = [&](const Ref<Text>& text) {
        const std::vector<std::u32string>& read = readings(text->text());
        return std::ranges::any_of(read, [&](const std::u32string& one) {
            return std::ranges::any_of(wanted,
                                       [&](const std::u32string& other) { return holds_words(one, other); });
        });
    };
    std::vector<Ref<Text>> texts = visible_texts();
    std::erase_if(texts, [&](const Ref<Text>& text) { return !holds(text); });
    std::stable_partition(texts.begin(), texts.end(),
                          [&](const Ref<Text>& text) { return says(text->text(), words); });
    return texts;
}

void match_words_in_any_language() {
    WordMatching& matching = word_matching();
    if (!std::exchange(matching.in_any_language, true)) matching.readings.clear();
}

bool says(std::string_view text, std::string_view words) {
    const std::vector<std::u32string> wanted = readings(words);
    return std::ranges::any_of(readings(text), [&](const std::u32string& one) {
        return std::ranges::find(wanted, one) != wanted.end();
    });
}

std::string label_of(std::string_view path) {
    const Ref<Text> text = shown_object(path).component_in_children<Text>();
    if (!text) throw std::runtime_error(format("{} shows no text", path));
    return text->text();
}

}  // namespace ashfall
