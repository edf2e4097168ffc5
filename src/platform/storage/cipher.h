#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ashfall {

/// A text that is not a cipher text, or a vector of the wrong length.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-256 in CBC mode with zero padding, written as Base64. The vector is the same for every text, so
/// equal texts encipher alike and can be looked up. That hides a file from a glance, not from an attacker.
class Cipher {
public:
    /// The key comes from the pass phrase and the salt by PBKDF2. The vector has 16 characters.
    Cipher(std::string_view pass_phrase, std::string_view salt, std::string_view vector);

    std::string encipher(std::string_view text) const;
    std::string decipher(std::string_view cipher_text) const;

private:
    static constexpr std::size_t key_size = 32;
    static constexpr std::size_t block_size = 16;

    enum class Direction { decipher, encipher };
    std::string apply(Direction direction, std::string_view blocks) const;

    std::array<unsigned char, key_size> key_{};
    std::array<unsigned char, block_size> vector_{};
};

}  // namespace ashfall
