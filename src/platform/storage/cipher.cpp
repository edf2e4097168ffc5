/*
 * Turns text into Base64 cipher text and back with OpenSSL. The constructor derives the key once
 * and keeps it beside the vector, and both directions then go through apply(), which takes whole
 * blocks only. encipher() therefore pads before that step and decipher() strips the padding after
 * it. Failures come out as CipherError.
 */
#include "platform/storage/cipher.h"

#include <algorithm>
#include <memory>

#include <openssl/evp.h>

namespace ashfall {
namespace {

// Another count gives another key, and texts enciphered before the change could no longer be read.
constexpr int key_iterations = 1000;

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable_bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string to_base64(std::string_view data) {
    // The encoder ends its output with a zero, which takes the place of the string's own.
    std::string text((data.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(writable_bytes(text), bytes(data), length(data));
    return text;
}

std::string from_base64(std::string_view text) {
    std::string data(text.size(), '\0');
    // Four characters yield at most three bytes, so a buffer as long as the input is large enough.
    const int size = EVP_DecodeBlock(writable_bytes(data), bytes(text), length(text));
    // The decoder counts each "=" as a byte.
    const int padding = static_cast<int>(text.ends_with("=")) + static_cast<int>(text.ends_with("=="));
    // The decoder returns -1 for malformed input, which is below even a padding of 0.
    if (size < padding) throw CipherError("the cipher text is not Base64");
    data.resize(static_cast<std::size_t>(size - padding));
    return data;
}

}  // namespace

Cipher::Cipher(std::string_view pass_phrase, std::string_view salt, std::string_view vector) {
    // The copy below reads exactly block_size characters, so the length is checked first.
    if (vector.size() != block_size) throw CipherError("the cipher's vector must have 16 characters");
    std::copy_n(bytes(vector), block_size, vector_.begin());
    if (PKCS5_PBKDF2_HMAC_SHA1(pass_phrase.data(), length(pass_phrase), bytes(salt), length(salt),
                               key_iterations, key_size, key_.data()) != 1) {
        throw CipherError("the cipher's key cannot be derived");
    }
}

std::string Cipher::encipher(std::string_view text) const {
    std::string padded(text);
    // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16 and an empty text stays
    // empty.
    padded.resize((text.size() + block_size - 1) / block_size * block_size, '\0');
    return to_base64(apply(Direction::encipher, padded));
}

std::string Cipher::decipher(std::string_view cipher_text) const {
    const std::string blocks = from_base64(cipher_text);
    if (blocks.size() % block_size != 0) throw CipherError("the cipher text is cut short");
    std::string text = apply(Direction::decipher, blocks);
    // If only zeros are left, find_last_not_of() gives npos, and npos + 1 wraps to 0, which erases
    // everything.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

std::string Cipher::apply(Direction direction, std::string_view blocks) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(blocks.size() + block_size, '\0');
    int size = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key_.data(), vector_.data(),
                          direction == Direction::encipher ? 1 : 0) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_CipherUpdate(context.get(), writable_bytes(result), &size, bytes(blocks), length(blocks)) == 1;
    if (!done) throw CipherError("the cipher failed");
    // With padding off and whole blocks as input, the update has already given out every block, so
    // no final call is needed.
    result.resize(static_cast<std::size_t>(size));
    return result;
}

}  // namespace ashfall
