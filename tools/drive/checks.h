#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ashfall {

struct InterfaceSurvey;

/// Whether the screens as they stand are the game's own, and not those of a test's fixtures.
bool shows_the_games_own_scene();

/// "layout" or "language".
enum class Check { layout, language };
void read_check(std::string_view word, Check& check);

/// Runs the checks after each command of a script, and keeps what they find. What the language check
/// compares the screen with is built once for each language, and what it made of a text is kept.
class ScreenChecks {
public:
    explicit ScreenChecks(std::vector<Check> checks);
    ~ScreenChecks();
    ScreenChecks(const ScreenChecks&) = delete;
    ScreenChecks& operator=(const ScreenChecks&) = delete;

    /// Every problem that these checks find on the screen as it stands, a line each.
    std::vector<std::string> problems(const std::vector<Check>& checks);

    void after_line(std::size_t line);
    /// Throws with each problem and the line after which it was first seen.
    void report() const;

private:
    struct Language;

    /// The texts on the screen that the current language's table did not give, a line each. The names
    /// that stay the same in every language are not among them.
    std::vector<std::string> untranslated_texts(const InterfaceSurvey& survey);
    Language& current_language();

    std::vector<Check> checks_;
    std::map<std::string, std::unique_ptr<Language>> languages_;
    std::vector<std::pair<std::size_t, std::string>> found_;
};

}  // namespace ashfall
