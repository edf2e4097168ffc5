#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/process_state.h"
#include "platform/base/signal.h"

namespace ashfall {

/// The translation of every visible text. A language is a table of "key;text" lines.
struct LoadLanguage {
    static constexpr std::array<std::string_view, 6> codes{"en", "es", "fr", "it", "de", "ru"};

    /// The current language's text for a key, or the key itself when it has none.
    std::string gettext(std::string_view key);
    /// The form of a counted text that goes with the count: its text gives one form for each of the
    /// language's `plural_categories`, in their order, split by "|".
    std::string gettext_counted(std::string_view key, int count);
    /// The count with its words: "1 day", "3 дня". A form with a "#" puts the count there instead of in
    /// front, for a language that says "3 STÜCK KAUFEN" where English says "BUY 3 ITEMS".
    std::string counted(std::string_view key, int count);

    /// Loads a table if none is loaded yet: the stored language's, else the automatic choice.
    void check_language();
    /// Switches to the stored language, else to the device's, else to English.
    void init_automatic_language();
    /// An unknown code becomes English.
    void change_language_to(std::string_view newlanguage);
    /// Switches to the next of `codes`.
    void change_language();

    /// Throws a DataError for a missing table or a line without ";".
    void load_language(std::string_view idioma);
    int CountLinesInFile(std::string_view f);
    void notifyLanguageChange();

    Signal<> OnLanguageChange;
    std::map<std::string, std::string, std::less<>> languageText;
    std::string language = "en";
    int language_lines = 0;  ///< 0 until a table is loaded.
};

/// The process's one `LoadLanguage`, made when it is first asked for.
inline LoadLanguage& load_language() {
    return process_wide<LoadLanguage>();
}

/// The kinds of number that a language gives a counted word a form for, by its plural rules.
enum class Plural { one, few, many, other };

/// A language's kinds in the order in which a counted text gives their forms.
std::vector<Plural> plural_categories(std::string_view language);
/// The kind of a whole number in a language.
Plural plural_category(std::string_view language, int count);

/// A number that a player reads, with the current language's decimal mark: "4.5" is "4,5" in German.
/// What is saved keeps its ".".
std::string with_decimal_mark(std::string_view number);

// Units are texts too, which follow a number: "2.5s" is "2,5с" in Russian, and a zoom's "4.0x" is "4,0×".
std::string seconds_unit();
std::string zoom_unit();

}  // namespace ashfall
