/*
 * Cuts, joins and parses text without a locale. The cutting functions walk a string_view that
 * shrinks from the front and copy out the pieces, while the public parsers share parse_number,
 * which accepts a text only as a whole.
 */
#include "platform/base/text.h"

#include <charconv>
#include <cmath>

namespace ashfall {
namespace {

template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    text = trim(text);
    // from_chars takes no "+", so one is removed here. "+-5" keeps its plus and is therefore
    // refused, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Refuses empty text, numbers too large for the type and anything left over, as in "12px".
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Text of nothing but blanks gives an empty view. The result points into the caller's text and
    // must not outlive it.
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const auto end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // "\r\n" is one line break, not two: "a\r\n\nb" gives "a", "" and "b".
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so that a later piece equal to the first still gets
        // its separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. Inserted text is not searched again, so "aa"
    // with "a" replaced by "aa" ends as "aaaa".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> parse_int(std::string_view text) {
    return parse_number<int>(text);
}

std::optional<std::int64_t> parse_int64(std::string_view text) {
    return parse_number<std::int64_t>(text);
}

std::optional<float> parse_float(std::string_view text) {
    const auto number = parse_number<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace ashfall
