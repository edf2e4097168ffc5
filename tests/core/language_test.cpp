/*
 * Checks how the language tables are chosen, switched and read, down to the plural form of a
 * counted word. The fixture writes a small table for each supported code, in which the entry hello
 * holds the code itself, so reading hello tells which table is loaded. A listener adds that
 * reading to heard whenever the change event fires. The tests then compare heard and the stored
 * preference with the switches they made.
 */
#include "core/text/language.h"

#include "platform/base/text.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

class Language : public EngineTest {
protected:
    Language() {
        for (const std::string_view code : LoadLanguage::codes) {
            // The first hello has to win over the second. Its third field and the CR LF ending
            // must stay out of the text.
            write_asset(format("text/language_{}.txt", code),
                        format("hello;{};a note\r\nhello;shadowed", code));
        }
        // Owned by an object of this test's engine, so that it cannot outlive the test.
        load_language().OnLanguageChange.connect(
            *create_object("listener"), [this] { heard.push_back(load_language().gettext("hello")); });
    }

    std::vector<std::string> heard;
};

TEST_F(Language, AStoredChoiceComesBeforeTheDevicesAndEnglishLast) {
    struct Case {
        std::string stored, device, chosen;
    };
    // The last two rows hold codes without a table: a device set to pt falls through to en, and a
    // stored xx gives way to the device's ru.
    for (const Case& row :
         {Case{"", "es", "es"}, Case{"it", "fr", "it"}, Case{"", "pt", "en"}, Case{"xx", "ru", "ru"}}) {
        load_language().language_lines = 0;
        preferences().clear();
        if (!row.stored.empty()) preferences().set_text("language", row.stored);
        test_host.facts.language = row.device;

        load_language().check_language();
        EXPECT_EQ(load_language().gettext("hello"), row.chosen);
        EXPECT_EQ(load_language().language, row.chosen);
        EXPECT_EQ(preferences().get_text("language"), row.chosen);
    }
    EXPECT_THAT(heard, testing::ElementsAre("es", "en", "ru")) << "loading a stored choice is no change";
    // A key that has no entry comes back unchanged, here with its leading space.
    EXPECT_EQ(load_language().gettext(" No Entry"), " No Entry");
}

TEST_F(Language, ListenersHearOfASwitchOnceTheNewTableIsIn) {
    load_language().change_language_to("de");
    load_language().change_language();
    load_language().change_language();
    load_language().change_language();
    load_language().change_language_to("pt");
    // From de the cycle goes on to ru, en and es, and pt ends as en. The handler reads hello while
    // the event fires, so an event sent before the load would record the previous code.
    EXPECT_THAT(heard, testing::ElementsAre("de", "ru", "en", "es", "en"));
}

TEST_F(Language, ABrokenTableIsNotStoredAsTheChoice) {
    load_language().change_language_to("es");
    write_asset("text/language_fr.txt", "hello;fr\n\nbye;fr");
    EXPECT_THROW(load_language().change_language_to("fr"), DataError);
    EXPECT_EQ(preferences().get_text("language"), "es");
    // The one entry is the switch to es: a load that throws must neither fire the event nor store
    // fr.
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(Language, ACountedWordTakesTheFormOfItsNumber) {
    struct Case {
        std::string language, forms;
        int count;
        std::string shown;
    };
    const std::vector<Case> cases{{"en", "mission|missions", 1, "mission"},
                                  {"en", "mission|missions", 0, "missions"},
                                  {"en", "mission|missions", 7, "missions"},
                                  {"fr", "mission|missions", 0, "mission"},
                                  {"ru", "миссия|миссии|миссий", 1, "миссия"},
                                  {"ru", "миссия|миссии|миссий", 3, "миссии"},
                                  {"ru", "миссия|миссии|миссий", 5, "миссий"},
                                  {"ru", "миссия|миссии|миссий", 12, "миссий"},
                                  {"ru", "миссия|миссии|миссий", 22, "миссии"},
                                  {"ru", "миссия|миссии|миссий", 111, "миссий"},
                                  {"de", "Zombies", 4, "Zombies"}};
    for (const Case& row : cases) {
        // Language and text are set directly, with no table loaded, so a row depends on its own
        // values alone. In Russian the last digit is not enough: 22 takes the second form, but 12
        // and 111 take the third. A text without a bar is returned whole.
        load_language().language = row.language;
        load_language().languageText["counted"] = row.forms;
        EXPECT_EQ(load_language().gettext_counted("counted", row.count), row.shown)
            << row.language << " " << row.count;
    }
}

}  // namespace
}  // namespace ashfall
