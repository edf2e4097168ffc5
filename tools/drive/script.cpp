/*
 * Turns a file or standard input into lines, and a line into words that a command takes one by
 * one. Splitting happens once, in the constructor; after that only the position moves.
 */
#include "drive/script.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "platform/base/text.h"

namespace ashfall {

Words::Words(std::string_view line) {
    std::istringstream rest{std::string(line)};
    // A "#" counts only where a word would begin: tap a#b # note gives the words tap and a#b.
    while ((rest >> std::ws) && !rest.eof() && rest.peek() != '#') {
        Word& word = words_.emplace_back(Word{"", rest.peek() == '"'});
        if (!(rest >> std::quoted(word.text))) throw std::runtime_error("a quote is not closed");
    }
}

const Word& Words::peek() const {
    if (is_empty()) throw std::runtime_error("a word is missing");
    return words_[next_];
}

Word Words::take() {
    // Peeking first lets a missing word throw before the position moves.
    Word word = peek();
    ++next_;
    return word;
}

float Words::take_number() {
    const std::string text = take_text();
    const std::optional<float> number = parse_float(text);
    if (!number) throw std::runtime_error(format("\"{}\" is not a number", text));
    return *number;
}

bool Words::skip(std::string_view keyword) {
    // A quoted word is left alone even if its text matches, so quotes let a script use a keyword
    // as plain text.
    if (is_empty() || peek().is_quoted || peek().text != keyword) return false;
    ++next_;
    return true;
}

void Words::expect_end() const {
    if (!is_empty()) throw std::runtime_error(format("\"{}\" is one word too many", peek().text));
}

Script Script::read(const std::string& file) {
    std::ifstream opened;
    if (file != "-") opened.open(file);
    std::istream& source = file == "-" ? std::cin : opened;
    if (file != "-" && !opened.is_open()) throw std::runtime_error(format("cannot read {}", file));
    Script script{file == "-" ? "stdin" : file, {}};
    // Lines are kept unsplit, blank ones and comments included, so that index plus one is the line
    // number.
    for (std::string line; std::getline(source, line);) script.lines.push_back(line);
    return script;
}

}  // namespace ashfall
