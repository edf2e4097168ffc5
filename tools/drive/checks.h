#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ashfall {

/// What is wrong with how the screen as it stands is laid out, a line a fault.
std::vector<std::string> layout_problems();

/// The texts on the screen that the current language's table did not give, a line each. The names
/// that stay the same in every language are not among them.
std::vector<std::string> untranslated_texts();

/// Whether the screens as they stand are the game's own, and not those of a test's fixtures.
bool shows_the_games_own_scene();

/// "layout" or "language".
enum class Check { layout, language };
void read_check(std::string_view word, Check& check);

/// Every problem that the checks find.
std::vector<std::string> screen_problems(const std::vector<Check>& checks);

/// Runs the checks after each command of a script, and keeps what they find.
class ScreenChecks {
public:
    explicit ScreenChecks(std::vector<Check> checks) : checks_(std::move(checks)) {}

    void after_line(std::size_t line);
    /// Throws with each problem and the line after which it was first seen.
    void report() const;

private:
    std::vector<Check> checks_;
    std::vector<std::pair<std::size_t, std::string>> found_;
};

}  // namespace ashfall
