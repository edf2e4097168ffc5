/*
 * Checks what the desktop version reports about its device and how large it opens its window. The
 * language test sets environment variables through Locale, which clears the real ones first and
 * puts them back at the end of each case. The window test compares fit_window() with sizes worked
 * out for various displays.
 */
#include "platform/host/desktop_host.h"

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/window.h"

namespace ashfall {
namespace {

/// Sets the locale's variables for as long as it lives.
class Locale {
public:
    using Values = std::vector<std::pair<const char*, const char*>>;

    // Clears all four variables before setting any, so the language of the machine running the
    // tests can't leak into a case. Each old value is copied into a string, since later changes to
    // the environment may invalidate getenv()'s pointer. An unset variable is kept apart from an
    // empty one.
    explicit Locale(const Values& values) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        // Pass just variables listed in names, because others would not be restored.
        for (const auto& [name, value] : values) setenv(name, value, 1);
    }
    // Variables that didn't exist before are removed again, not left empty.
    ~Locale() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    // A copy would restore the same variables a second time when it is destroyed.
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

private:
    static constexpr std::array names{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(DesktopDevice, IsACurrentPhoneWithAStableIdAndTheUsersLanguage) {
    const DeviceFacts facts = desktop_device_facts({});
    EXPECT_EQ(facts.system, "Android") << "else the back key, mission select and videos are dead";
    EXPECT_GE(facts.api_level, 33);
    EXPECT_TRUE(facts.network_reachable);
    EXPECT_TRUE(std::regex_match(facts.id, std::regex("[0-9a-f]{16}"))) << facts.id;
    // Asking twice must give the same id, so it can't be drawn at random for each call.
    EXPECT_EQ(desktop_device_facts({}).id, facts.id);

    struct Case {
        Locale::Values locale;
        std::string flag, language;
    };
    // The flag comes first, then the first entry of LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
    // The locale C means English, and with LANG=C.UTF-8 it overrides even LANGUAGE. With nothing
    // set the answer is English too.
    for (const Case& row : {Case{{{"LANG", "de_DE.UTF-8"}}, "", "de"},
                            Case{{{"LANGUAGE", "ru_RU:en"}, {"LANG", "de_DE.UTF-8"}}, "", "ru"},
                            Case{{{"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE.UTF-8"}}, "", "it"},
                            Case{{{"LC_ALL", "C"}, {"LANG", "es_ES"}}, "", "en"},
                            Case{{{"LANGUAGE", "ru"}, {"LANG", "C.UTF-8"}}, "", "en"}, Case{{}, "", "en"},
                            Case{{{"LANG", "de_DE.UTF-8"}}, "fr", "fr"}}) {
        // Has to live until the end of the loop's body, as the language is read while its
        // variables are set.
        const Locale locale(row.locale);
        EXPECT_EQ(desktop_device_facts({.language = row.flag}).language, row.language) << row.language;
    }
}

TEST(DesktopWindow, OpensAsLargeAsTheDisplaysRoomAllowsInTheShapeAsked) {
    struct Case {
        ScreenSize asked, room, opened;
    };
    // The window shrinks to fit but doesn't grow. In the first case the height is the limit: 658 *
    // 1280 / 720 is 1169.8, cut to 1169. In the fourth it is the width: 1280 * 720 / 1680 is
    // 548.6, cut to 548.
    for (const Case& row : {
             // A title bar and a panel take 62 rows of a 1280x720 screen.
             Case{{1280, 720}, {1280, 658}, {1169, 658}},
             Case{{1280, 720}, {1366, 740}, {1280, 720}},
             Case{{800, 450}, {1280, 658}, {800, 450}},
             // A narrow room limits the width, and the height follows.
             Case{{1680, 720}, {1280, 1000}, {1280, 548}},
             Case{{1024, 768}, {1920, 1040}, {1024, 768}},
             Case{{1024, 768}, {1000, 700}, {933, 700}},
             // A display that tells nothing leaves the size asked.
             Case{{1280, 720}, {0, 0}, {1280, 720}},
         }) {
        const ScreenSize opened = fit_window(row.asked, row.room);
        EXPECT_EQ(opened, row.opened) << opened.width << "x" << opened.height;
        // A room of width 0 means the size is unknown, so the width asked for is the limit
        // instead.
        EXPECT_LE(opened.width, row.room.width > 0 ? row.room.width : row.asked.width);
        // Cutting to whole pixels shifts the shape a little, from 1.778 to 1.777 in the first
        // case, so the comparison allows for it.
        EXPECT_NEAR(opened.aspect(), row.asked.aspect(), 0.01f);
    }
}

}  // namespace
}  // namespace ashfall
