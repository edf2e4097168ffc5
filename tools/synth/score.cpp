/*
 * Turns a line of words into notes placed on a grid of steps, and semitone keys into frequencies.
 * The constructor takes the strength mark off the end of a word before it splits the rest at `+`,
 * so one mark covers a whole chord. `steps` is the position of the current word while reading, and
 * the length of the line afterwards.
 */
#include "synth/score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ashfall::synth {
namespace {

constexpr int octave = 12;
constexpr int concert_a = 69;

int key_of(const std::string& name) {
    // A letter's place here is its distance above c in semitones, with spaces for the black keys:
    // `fs3` is 5 + 12 * 4 + 1 = 54.
    constexpr std::string_view scale = "c d ef g a b";
    if (name == "x") return concert_a;
    const bool altered = name.size() == 3 && (name[1] == 's' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || scale.find(name.front()) == std::string_view::npos ||
        name.back() < '0' || name.back() > '8') {
        throw std::invalid_argument("'" + name + "' is not a note");
    }
    const int key = static_cast<int>(scale.find(name.front())) + octave * (name.back() - '0' + 1);
    if (!altered) return key;
    return name[1] == 's' ? key + 1 : key - 1;
}

float take_strength(std::string& word) {
    const char mark = word.back();
    if (mark != '!' && mark != '?') return 0.7f;
    word.pop_back();
    return mark == '!' ? 1 : 0.35f;
}

}  // namespace

Score::Score(std::string_view text) {
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            // Only notes that reach right up to this step grow, so a hold after a rest lengthens
            // nothing.
            for (ScoreNote& note : notes) note.steps_held += note.step + note.steps_held == steps ? 1 : 0;
        } else if (word != ".") {
            const float strength = take_strength(word);
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                notes.push_back({steps, 1, key_of(name), strength});
            }
        }
        ++steps;
    }
}

float frequency_of(int key) {
    return 440 * std::exp2(static_cast<float>(key - concert_a) / octave);
}

}  // namespace ashfall::synth
