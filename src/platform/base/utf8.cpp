/*
 * Converts between UTF-8 and whole code points, and capitalises single characters by fixed
 * offsets. Decoding takes one character at a time off the front of a view, at least one byte each
 * time, so it ends on broken input too.
 */
#include "platform/base/utf8.h"

#include <bit>

namespace ashfall {
namespace {

constexpr char32_t replacement_character = 0xFFFD;
constexpr int bits_per_continuation = 6;

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 is 11100010, so three bytes. None is
    // plain ASCII, and a single one marks a continuation byte without its lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement_character;

    char32_t character = lead & (0xFFu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in the text, to be read as the next character:
        // C3 41 gives the replacement character and then "A".
        if (text.empty() || !is_continuation(text.front())) return replacement_character;
        character = character << bits_per_continuation | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

std::u32string from_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take_character(text);
    return characters;
}

std::string to_utf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int continuations = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // Only the low byte survives the cast below: for two continuations 0xFF80 >> 2 is 0x3FE0,
        // so 0xE0. U+20AC thus becomes E2 82 AC.
        const unsigned lead = continuations == 0 ? 0 : 0xFF80u >> continuations;
        bytes += static_cast<char>(lead | character >> (continuations * bits_per_continuation));
        for (int i = continuations - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80 | (character >> (i * bits_per_continuation) & 0x3F));
        }
    }
    return bytes;
}

char32_t to_capital(char32_t character) {
    const auto within = [&](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    if (within(U'a', U'z') || within(U'а', U'я')) return character - (U'a' - U'A');
    // The division sign lies among the small letters, and the offset would turn it into a
    // multiplication sign.
    if (within(U'à', U'þ') && character != U'÷') return character - (U'à' - U'À');
    // These letters lie 80 above their capitals, not 32 like the ranges before.
    if (within(U'ѐ', U'џ')) return character - (U'ё' - U'Ё');
    return character == U'œ' ? U'Œ' : character;
}

}  // namespace ashfall
