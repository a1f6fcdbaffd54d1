/*
 * Turns text into Base64 ciphertext and back, chaining Rijndael blocks in CBC mode. Encrypt pads,
 * mixes each block with the previous ciphertext block, enciphers and encodes; Decrypt undoes these
 * steps in reverse. The length of the IV sets the block size, so both sides need the same key and
 * an IV of the same length and content.
 */
#include "tables/file/aes.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>
#include <utility>

#include "tables/file/rijndael.h"

namespace velmora {
namespace {

std::string EncodeBase64(std::string_view bytes) {
    // Four characters for each three bytes begun: 16 bytes take 24. The closing zero that OpenSSL
    // writes lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string DecodeBase64(std::string_view spaced) {
    std::string text(spaced);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads "=" as a zero wherever it stands, so the padding is checked and cut here.
    const std::size_t digits = std::min(text.find('='), text.size());
    const std::size_t padding = text.size() - digits;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || padding > 2 || text.find_first_not_of('=', digits) != std::string::npos ||
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size())) != static_cast<int>(bytes.size())) {
        throw std::invalid_argument("the text is not Base64");
    }
    // OpenSSL counts padding as zero bytes, so they are cut here: "QQ==" decodes to 3 bytes, of
    // which 1 remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

void XorInto(char* block, std::string_view mask) {
    for (char byte : mask) *block++ ^= byte;
}

}  // namespace

AES::AES(std::string key, std::string iv) {
    Setting(std::move(key), std::move(iv));
}

void AES::Setting(std::string key, std::string iv) {
    _key = std::move(key);
    _iv = std::move(iv);
}

std::string AES::Encrypt(std::string_view text) const {
    const auto isUsable = [](const std::string& setting) { return setting.size() == 16 || setting.size() == 32; };
    if (!isUsable(_key) || !isUsable(_iv)) throw std::invalid_argument("Key and Iv must be 16 or 32 character");

    const std::size_t blockSize = _iv.size();
    // Always at least 1: with blocks of 16, a text of 20 bytes gets 12 bytes of value 12, and one
    // of 32 gets a whole extra block. Decrypt can thus always read the count from the last byte.
    const std::size_t padding = blockSize - text.size() % blockSize;
    std::string bytes(text);
    bytes.append(padding, static_cast<char>(padding));

    const Rijndael cipher(_key, blockSize);
    std::string_view previous = _iv;
    for (std::size_t at = 0; at < bytes.size(); at += blockSize) {
        XorInto(&bytes[at], previous);
        cipher.EncryptBlock(&bytes[at]);
        // A view into the buffer is enough, as a finished block is not changed again and the
        // buffer keeps its size.
        previous = std::string_view(bytes).substr(at, blockSize);
    }
    return EncodeBase64(bytes);
}

std::string AES::Decrypt(std::string_view base64) const {
    const std::size_t blockSize = _iv.size();
    const Rijndael cipher(_key, blockSize);
    const std::string enciphered = DecodeBase64(base64);
    if (enciphered.empty() || enciphered.size() % blockSize != 0) {
        throw std::invalid_argument("the ciphertext is not a whole number of blocks");
    }

    // Deciphering happens on a copy, because each block still needs the ciphertext of the one
    // before it.
    std::string text = enciphered;
    std::string_view previous = _iv;
    for (std::size_t at = 0; at < text.size(); at += blockSize) {
        cipher.DecryptBlock(&text[at]);
        XorInto(&text[at], previous);
        previous = std::string_view(enciphered).substr(at, blockSize);
    }

    // Read as unsigned, or a byte above 127 could turn into a huge count.
    const std::size_t padding = static_cast<unsigned char>(text.back());
    if (padding == 0 || padding > blockSize || !text.ends_with(std::string(padding, text.back()))) {
        throw std::invalid_argument(
            "the padding is bad: the file is damaged, or the key is not the one it was made with");
    }
    text.resize(text.size() - padding);
    return text;
}

// Bytes 1 and 255 give "01 FF ", with a space after the last one too.
std::string AES::ReadByte(std::string_view bytes) {
    std::string text;
    for (unsigned char byte : bytes) text += fmt::format("{:02X} ", byte);
    return text;
}

}  // namespace velmora
