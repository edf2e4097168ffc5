#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ashfall {

struct Word {
    std::string text;
    bool is_quoted = false;
};

/// The words of a command, taken from the front. Each taker throws when the next word will not do.
class Words {
public:
    /// Splits at blanks, keeps what is in double quotes together and stops at a "#".
    explicit Words(std::string_view line);

    bool is_empty() const { return next_ == words_.size(); }
    const Word& peek() const;
    Word take();
    std::string take_text() { return take().text; }
    float take_number();
    /// Takes the next word only if it is this one, without quotes.
    bool skip(std::string_view keyword);
    void expect_end() const;

private:
    std::vector<Word> words_;
    std::size_t next_ = 0;
};

struct Script {
    /// "-" is standard input.
    static Script read(const std::string& file);

    std::string name;
    std::vector<std::string> lines;
};

}  // namespace ashfall
