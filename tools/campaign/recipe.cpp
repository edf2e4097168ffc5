/*
 * Turns a region's text file into a `RegionRecipe`, one line of the file at a time. The first word
 * of a line says whether it sets the region or adds a mission, and the words after it are
 * `key=value` pairs or bare flags, each passed to the reader for that kind of line. The helpers
 * throw on a word that they don't know, and `read` catches this to put the file and row in front.
 * What a file leaves out keeps the default from recipe.h.
 */
#include "campaign/recipe.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/base/text.h"

namespace ashfall {
namespace {

// "4,7,9" gives {4, 7, 9}, in the order written. A part that does not start with a number makes
// `std::stoi` throw, which `read` reports with its row.
std::vector<int> numbers_in(const std::string& list) {
    std::vector<int> numbers;
    for (const std::string& part : split(list, ',')) numbers.push_back(std::stoi(part));
    return numbers;
}

// "40,80" gives {40, 80}. The two ends are kept as written, so a curve may also fall.
std::array<float, 2> range_in(const std::string& list) {
    const std::vector<std::string> parts = split(list, ',');
    if (parts.size() != 2) throw std::runtime_error("a range is FROM,TO");
    return {std::stof(parts[0]), std::stof(parts[1])};
}

// Every line that does not begin with `region` has its first word looked up here, so a misspelled
// keyword ends the reading.
int type_named(const std::string& word) {
    if (word == "day") return 1;
    if (word == "superzombie") return 2;
    if (word == "special") return 3;
    if (word == "daily") return 4;
    throw std::runtime_error(format("\"{}\" is no kind of mission", word));
}

// An unknown key throws, so that a typing error is not taken for a default. A key given twice
// keeps its last value, lists included.
void read_region_field(RegionRecipe& region, const std::string& key, const std::string& value) {
    if (key == "days")
        region.days = std::stoi(value);
    else if (key == "power")
        region.power = range_in(value);
    else if (key == "reward")
        region.reward = range_in(value);
    else if (key == "stability")
        region.stability = range_in(value);
    else if (key == "zoom")
        region.zoom = std::stof(value);
    else if (key == "rank")
        region.rank = std::stof(value);
    else if (key == "seats")
        region.seats = numbers_in(value);
    else if (key == "ferry")
        region.ferry = numbers_in(value);
    else if (key == "launch")
        region.launch = numbers_in(value);
    else
        throw std::runtime_error(format("a region has no {}", key));
}

// `power` and `reward` are optional in `Recipe`: they hold a value only if the line gives one, so
// that a written 0 differs from nothing written.
void read_mission_field(Recipe& recipe, const std::string& key, const std::string& value) {
    // Converts only when a branch calls it, so the values that are not whole numbers, such as
    // those of `weather` and `delay`, never reach `std::stoi`.
    const auto whole = [&] { return std::stoi(value); };
    if (key == "view")
        recipe.view = whole();
    else if (key == "helicopter")
        recipe.helicopter = whole();
    else if (key == "seconds")
        recipe.helicopter_seconds = whole();
    else if (key == "weather")
        recipe.weather = value;
    else if (key == "zombies")
        recipe.zombies = whole();
    else if (key == "runners")
        recipe.runners = whole();
    else if (key == "risers")
        recipe.risers = whole();
    else if (key == "riders")
        recipe.riders = whole();
    else if (key == "car")
        recipe.car = whole();
    else if (key == "superzombie")
        recipe.superzombie = whole();
    else if (key == "humans")
        recipe.humans = whole();
    else if (key == "targets")
        recipe.targets = whole();
    else if (key == "crowd")
        recipe.crowd = whole();
    else if (key == "fleeing")
        recipe.fleeing = whole();
    else if (key == "permitted")
        recipe.permitted = whole();
    else if (key == "loan")
        recipe.loan = whole();
    else if (key == "levels") {
        const std::vector<int> levels = numbers_in(value);
        // The copy below writes into an array of exactly four, so the count has to be checked
        // first. "3,2,4,1" means power 3, capacity 2, stability 4 and zoom 1.
        if (levels.size() != 4) throw std::runtime_error("levels are power,capacity,stability,zoom");
        std::copy(levels.begin(), levels.end(), recipe.loan_levels.begin());
    } else if (key == "unlock")
        recipe.unlock = whole();
    else if (key == "delay")
        recipe.delay = std::stof(value);
    else if (key == "at")
        recipe.at = std::stof(value);
    else if (key == "power")
        recipe.power = whole();
    else if (key == "reward")
        recipe.reward = whole();
    else if (key == "seed")
        recipe.seed = whole();
    else
        throw std::runtime_error(format("a mission has no {}", key));
}

// The middle distance has no word, being the default. The three weathers are short for `weather=`,
// and of several the last one counts.
void read_mission_flag(Recipe& recipe, const std::string& word) {
    if (word == "near")
        recipe.distance = Distance::near;
    else if (word == "far")
        recipe.distance = Distance::far;
    else if (word == "boat")
        recipe.boat = true;
    else if (word == "hidden")
        recipe.hidden = true;
    else if (word == "sunny" || word == "night" || word == "rain")
        recipe.weather = word;
    else
        throw std::runtime_error(format("\"{}\" means nothing to a mission", word));
}

}  // namespace

RegionRecipe RegionRecipe::read(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error(format("cannot read {}", file.string()));
    RegionRecipe region;
    std::string text;
    for (int row = 1; std::getline(input, text); ++row) {
        // Without a '#', `find` gives npos and `substr` keeps the whole line. Blank and comment
        // lines still count as rows, so the numbers in errors match the file.
        const std::string line(trim(text.substr(0, text.find('#'))));
        if (line.empty()) continue;
        try {
            std::istringstream words(line);
            std::string keyword;
            words >> keyword;
            Recipe* mission = nullptr;
            if (keyword == "region") {
                words >> region.region;
            } else {
                // The pointer holds only until the next mission is added, when the vector may
                // move; each row starts again from null.
                mission = &region.missions.emplace_back();
                mission->type = type_named(keyword);
                words >> mission->number;
                mission->line = format("{}:{}", file.filename().string(), row);
            }
            for (std::string word; words >> word;) {
                // "zombies=4" splits into "zombies" and "4". The first equals sign divides, so a
                // value may contain others.
                const auto equals = word.find('=');
                if (equals == std::string::npos) {
                    if (!mission) throw std::runtime_error(format("\"{}\" means nothing to a region", word));
                    read_mission_flag(*mission, word);
                } else if (mission) {
                    read_mission_field(*mission, word.substr(0, equals), word.substr(equals + 1));
                } else {
                    read_region_field(region, word.substr(0, equals), word.substr(equals + 1));
                }
            }
        } catch (const std::exception& error) {
            // Also catches what `std::stoi` and `std::stof` throw, whose own messages don't say
            // where the bad number stands.
            throw std::runtime_error(format("{}:{}: {}", file.string(), row, error.what()));
        }
    }
    return region;
}

}  // namespace ashfall
