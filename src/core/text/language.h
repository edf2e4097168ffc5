#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/process_state.h"
#include "platform/base/signal.h"

namespace ashfall {

/// The translation of every visible text. A language is a table of "key;text" lines.
struct LoadLanguage {
    static constexpr std::array<std::string_view, 6> codes{"en", "es", "fr", "it", "de", "ru"};

    /// The current language's text for a key, or the key itself when it has none.
    static std::string gettext(std::string_view key);
    /// The form of a counted word that goes with the count. Its text gives the forms split by "|": for
    /// one and for more, and in Russian for one, for a few and for many.
    static std::string gettext_counted(std::string_view key, int count);

    /// Loads a table if none is loaded yet: the stored language's, else the automatic choice.
    static void check_language();
    /// Switches to the stored language, else to the device's, else to English.
    static void init_automatic_language();
    /// An unknown code becomes English.
    static void change_language_to(std::string_view newlanguage);
    /// Switches to the next of `codes`.
    static void change_language();

    /// Throws a DataError for a missing table or a line without ";".
    static void load_language(std::string_view idioma);
    static int CountLinesInFile(std::string_view f);
    static void notifyLanguageChange();

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
        Signal<> OnLanguageChange;
        std::map<std::string, std::string, std::less<>> languageText;
        std::string language = "en";
        int language_lines = 0;  ///< 0 until a table is loaded.
    };
    static inline Values& values = process_wide<Values>();

    static inline auto& OnLanguageChange = values.OnLanguageChange;
    static inline auto& languageText = values.languageText;
    static inline auto& language = values.language;
    static inline auto& language_lines = values.language_lines;
};

// Units are texts too, which follow a number: "2.5s" is "2.5с" in Russian, and a zoom's "4.0x" is "4.0×".
std::string seconds_unit();
std::string zoom_unit();

}  // namespace ashfall
