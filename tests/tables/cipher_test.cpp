/*
 * Checks the AES class against libmcrypt as an independent second implementation: random keys, ivs
 * and texts go through both, and the Base64 of the two must match and decrypt back to the text.
 * The oracle works on whole blocks and adds no padding, so its callers append their own, which
 * also lets the last test build ciphertext that ends in bad padding.
 */
#include <gmock/gmock.h>
#include <mcrypt.h>
#include <openssl/evp.h>

#include "engine/base/random.h"
#include "tables/file/aes.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string RandomBytes(RandomGenerator& random, int count) {
    std::string bytes;
    while (count-- > 0) bytes += static_cast<char>(random.Next());
    return bytes;
}

std::string Base64(const std::string& bytes) {
    // Each 3 bytes begun take 4 characters: 16 bytes give 18 / 3 * 4 = 24. EVP_EncodeBlock also
    // writes a closing NUL, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

/// libmcrypt's CBC over whole blocks, as Base64.
std::string OracleEncrypt(std::string key, std::string iv, std::string blocks) {
    // The iv is one block long, so its length picks the algorithm: 16 bytes give rijndael-128 and
    // 32 give rijndael-256, whatever the key's length.
    std::string algorithm = "rijndael-" + std::to_string(iv.size() * 8), mode = "cbc";
    MCRYPT cipher = mcrypt_module_open(algorithm.data(), nullptr, mode.data(), nullptr);
    if (cipher == MCRYPT_FAILED) throw std::runtime_error("libmcrypt lacks " + algorithm);
    mcrypt_generic_init(cipher, key.data(), static_cast<int>(key.size()), iv.data());
    // Encrypts in place, so the by-value `blocks` is both input and result.
    mcrypt_generic(cipher, blocks.data(), static_cast<int>(blocks.size()));
    mcrypt_generic_deinit(cipher);
    mcrypt_module_close(cipher);
    return Base64(blocks);
}

TEST(Cipher, AgreesWithLibmcryptBothWays) {
    RandomGenerator random(1);
    for (int keySize : {16, 32}) {
        for (int blockSize : {16, 32}) {
            for (int length : {0, 1, 15, 16, 31, 32, 33, 64, 1000}) {
                SCOPED_TRACE(testing::Message() << "key " << keySize << ", block " << blockSize << ", text " << length);
                const std::string key = RandomBytes(random, keySize), iv = RandomBytes(random, blockSize);
                const std::string text = RandomBytes(random, length);
                // Runs from 1 to the block size: with blocks of 16, a text of 15 takes 1 byte and
                // one of 16 takes a whole block more.
                const int padding = blockSize - length % blockSize;
                const std::string expected = OracleEncrypt(key, iv, text + std::string(padding, char(padding)));

                EXPECT_EQ(AES(key, iv).Encrypt(text), expected);
                EXPECT_EQ(AES(key, iv).Decrypt(expected), text);
            }
        }
    }
}

TEST(Cipher, ABadKeyLengthFailsInsteadOfPassingForCiphertext) {
    const std::string good(32, 'k'), bad(24, 'k');
    const auto saysWhy = ThrowsMessage<std::invalid_argument>(HasSubstr("Key and Iv must be 16 or 32 character"));
    EXPECT_THAT([&] { AES(bad, good).Encrypt("text"); }, saysWhy);
    EXPECT_THAT([&] { AES(good, bad).Encrypt("text"); }, saysWhy);
    EXPECT_THROW(AES("", good).Decrypt(Base64(good)), std::invalid_argument);
}

TEST(Cipher, RefusesDamagedText) {
    const std::string key(32, 'k');
    const auto endingIn = [&](const std::string& end) {
        return OracleEncrypt(key, key, std::string(32 - end.size(), 'x') + end);
    };
    // 48 bytes are one and a half blocks of 32. A padding byte must lie from 1 to 32, and {2, 3,
    // 3} claims three bytes of which the first is not a 3.
    const std::pair<std::string, const char*> cases[] = {
        {"not*base", "Base64"},
        {"AAA", "Base64"},
        {"AA=A", "Base64"},
        {"A===", "Base64"},
        {"", "blocks"},
        {Base64(std::string(48, 'x')), "blocks"},
        {endingIn({'\0'}), "padding"},
        {endingIn({33}), "padding"},
        {endingIn({2, 3, 3}), "padding"},
    };
    for (const auto& [text, problem] : cases) {
        EXPECT_THAT([&] { AES(key, key).Decrypt(text); }, ThrowsMessage<std::invalid_argument>(HasSubstr(problem)))
            << text;
    }
    EXPECT_EQ(AES(key, key).Decrypt(endingIn({1}).insert(20, "\r\n") + "\n"), std::string(31, 'x'));
}

}  // namespace
}  // namespace velmora
