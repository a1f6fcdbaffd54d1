// The cipher of the table files: Rijndael in CBC mode with PKCS#7 padding, written as Base64. The key is as long as
// its text and a block as long as the IV's. It keeps casual eyes off the design data and is no security measure.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

class AES {
public:
    AES(std::string key, std::string iv);
    void Setting(std::string key, std::string iv);

    /// Throws std::invalid_argument unless the key and the IV are each 16 or 32 characters long.
    std::string Encrypt(std::string_view text) const;
    /// Throws std::invalid_argument when the text is not Base64, is not whole blocks or is badly padded.
    std::string Decrypt(std::string_view base64) const;

    /// Each byte as two upper-case hexadecimal digits and a space.
    static std::string ReadByte(std::string_view bytes);

private:
    std::string _key;
    std::string _iv;
};

}  // namespace velmora
