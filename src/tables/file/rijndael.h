// The Rijndael block cipher with keys and blocks of 128, 192 or 256 bits. AES fixed the block at 128 bits, so
// crypto libraries cannot read the table files, whose block is 256 bits wide.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora {

class Rijndael {
public:
    /// Throws std::invalid_argument unless the key and the block are each 16, 24 or 32 bytes long.
    Rijndael(std::string_view key, std::size_t blockBytes);

    /// Both work in place on one whole block.
    void EncryptBlock(char* block) const;
    void DecryptBlock(char* block) const;

private:
    static constexpr std::size_t kMaxColumns = 8;
    static constexpr std::size_t kMaxRounds = 14;

    /// What differs between enciphering and deciphering; the rounds themselves are the same.
    struct Direction {
        std::array<std::uint32_t, kMaxColumns*(kMaxRounds + 1)> roundKeys{};
        /// For each row and column of the state, the column whose byte the row shift brings there.
        std::array<std::array<std::uint8_t, kMaxColumns>, 4> source{};
    };
    struct Boxes;

    void Transform(char* block, const Direction& direction, const Boxes& boxes) const;

    std::size_t _columns;
    std::size_t _rounds;
    Direction _encrypt;
    Direction _decrypt;

    static const Boxes kForward;
    static const Boxes kInverse;
};

}  // namespace velmora
