#pragma once

#include <span>
#include <string_view>

namespace ashfall {

/// What a reader of outside text made of one input.
enum class Reading { taken, refused };

/// A reader as its fuzzer feeds it: the input goes where the game looks for it, or straight to the reader.
/// It needs a running engine. A test that sees each turn one input down knows that the fuzzer reaches it.
struct FuzzedReader {
    std::string_view name;  ///< Of the fuzzer: fuzz_ and this.
    Reading (*read)(std::string_view input);
};

/// Every reader that has a fuzzer.
std::span<const FuzzedReader> fuzzed_readers();

/// The reader of that name; throws std::out_of_range for another.
const FuzzedReader& fuzzed_reader(std::string_view name);

}  // namespace ashfall
