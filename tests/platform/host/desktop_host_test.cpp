#include "platform/host/desktop_host.h"

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ashfall {
namespace {

/// Sets the locale's variables for as long as it lives.
class Locale {
public:
    using Values = std::vector<std::pair<const char*, const char*>>;

    explicit Locale(const Values& values) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        for (const auto& [name, value] : values) setenv(name, value, 1);
    }
    ~Locale() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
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
    EXPECT_EQ(desktop_device_facts({}).id, facts.id);

    struct Case {
        Locale::Values locale;
        std::string flag, language;
    };
    for (const Case& row : {Case{{{"LANG", "de_DE.UTF-8"}}, "", "de"},
                            Case{{{"LANGUAGE", "ru_RU:en"}, {"LANG", "de_DE.UTF-8"}}, "", "ru"},
                            Case{{{"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE.UTF-8"}}, "", "it"},
                            Case{{{"LC_ALL", "C"}, {"LANG", "es_ES"}}, "", "en"},
                            Case{{{"LANGUAGE", "ru"}, {"LANG", "C.UTF-8"}}, "", "en"}, Case{{}, "", "en"},
                            Case{{{"LANG", "de_DE.UTF-8"}}, "fr", "fr"}}) {
        const Locale locale(row.locale);
        EXPECT_EQ(desktop_device_facts({.language = row.flag}).language, row.language) << row.language;
    }
}

}  // namespace
}  // namespace ashfall
