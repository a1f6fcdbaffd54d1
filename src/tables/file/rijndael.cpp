/*
 * Derives the substitution and mixing tables at compile time, expands a key into round keys in the
 * constructor, and runs both directions through Transform. Each direction brings its own round
 * keys, row shift sources and Boxes. The deciphering keys are stored in reverse and already
 * adapted, which is what lets one loop serve both. The constructor fills everything, and the block
 * calls change nothing but the block.
 */
#include "tables/file/rijndael.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace velmora {
namespace {

using Byte = std::uint8_t;
using Word = std::uint32_t;  // One column of the state, row 0 in the lowest byte.
using ByteTable = std::array<Byte, 256>;

/// Multiplication in GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte a, Byte b) {
    // Adds up `a` doubled once for each bit position set in b. A bit that doubling pushes out of
    // the byte is folded back with 0x1B: 0x80 times 2 gives 0x1B.
    Byte product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = static_cast<Byte>((a << 1) ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

/// Each byte's multiplicative inverse, put through the cipher's affine map.
constexpr ByteTable MakeSubstitution() {
    constexpr Byte kGenerator = 3, kGeneratorInverse = 0xF6, kAffineConstant = 0x63;
    ByteTable box{kAffineConstant};
    Byte value = 1, inverse = 1;
    // Powers of 3 pass through all 255 nonzero bytes before they return to 1, and multiplying by
    // the inverse of 3 keeps `inverse` in step. Zero has no inverse, so the initializer sets its
    // entry. For value 1 the rotations give 0x1F, and box[1] becomes 0x7C.
    do {
        box[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                     std::rotl(inverse, 4) ^ kAffineConstant;
        value = Multiply(value, kGenerator);
        inverse = Multiply(inverse, kGeneratorInverse);
    } while (value != 1);
    return box;
}

constexpr ByteTable Invert(const ByteTable& box) {
    ByteTable inverse{};
    // The box is a permutation, so each entry is filled exactly once.
    for (std::size_t i = 0; i < box.size(); ++i) inverse[box[i]] = static_cast<Byte>(i);
    return inverse;
}

constexpr ByteTable kSubstitution = MakeSubstitution();

constexpr Byte RowOf(Word column, int row) {
    return static_cast<Byte>(column >> (8 * row));
}

Word LoadColumn(const char* bytes) {
    Word column = 0;
    // The cast to Byte comes first because a negative char would otherwise spread its sign over
    // the higher rows.
    for (int row = 0; row < 4; ++row) column |= Word{static_cast<Byte>(bytes[row])} << (8 * row);
    return column;
}

Word Substitute(Word column) {
    Word result = 0;
    for (int row = 0; row < 4; ++row) result |= Word{kSubstitution[RowOf(column, row)]} << (8 * row);
    return result;
}

std::size_t ColumnsOf(std::size_t bytes) {
    if (bytes != 16 && bytes != 24 && bytes != 32) {
        throw std::invalid_argument("Rijndael keys and blocks are 16, 24 or 32 bytes long");
    }
    return bytes / 4;
}

}  // namespace

struct Rijndael::Boxes {
    ByteTable substitute;
    /// Substitution and column mixing of a byte in row 0, in one look-up. The other rows are rotations of it.
    std::array<Word, 256> mixed{};

    constexpr Boxes(const ByteTable& box, std::array<Byte, 4> mixFactors) : substitute(box) {
        for (std::size_t i = 0; i < box.size(); ++i) {
            // The factors are what a byte in row 0 adds to rows 0 to 3 of its column. Forward,
            // byte 1 is substituted by 0x7C and gives 0x847C7CF8.
            for (int row = 0; row < 4; ++row) mixed[i] |= Word{Multiply(box[i], mixFactors[row])} << (8 * row);
        }
    }

    // Takes one column for each row, as the row shift brings the four bytes from different
    // columns. A rotation by 8 bits moves a contribution down one row.
    Word Mix(Word row0, Word row1, Word row2, Word row3) const {
        return mixed[RowOf(row0, 0)] ^ std::rotl(mixed[RowOf(row1, 1)], 8) ^ std::rotl(mixed[RowOf(row2, 2)], 16) ^
               std::rotl(mixed[RowOf(row3, 3)], 24);
    }
};

constinit const Rijndael::Boxes Rijndael::kForward{kSubstitution, {2, 1, 1, 3}};
constinit const Rijndael::Boxes Rijndael::kInverse{Invert(kSubstitution), {14, 9, 13, 11}};

// The longer of key and block sets the rounds: a 16-byte key with a 32-byte block gives 8 + 6 =
// 14. _rounds reads _columns, so _columns must stay declared before it.
Rijndael::Rijndael(std::string_view key, std::size_t blockBytes)
    : _columns(ColumnsOf(blockBytes)), _rounds(std::max(_columns, ColumnsOf(key.size())) + 6) {
    const std::size_t keyColumns = key.size() / 4;
    auto& keys = _encrypt.roundKeys;
    for (std::size_t i = 0; i < keyColumns; ++i) keys[i] = LoadColumn(&key[4 * i]);
    Byte roundConstant = 1;
    for (std::size_t i = keyColumns; i < _columns * (_rounds + 1); ++i) {
        Word word = keys[i - 1];
        if (i % keyColumns == 0) {
            word = Substitute(std::rotr(word, 8)) ^ roundConstant;
            // A short key with a wide block needs many constants, 29 for 16 and 32 bytes, so the
            // doubling runs past 0x80 and has to wrap within the field.
            roundConstant = Multiply(roundConstant, 2);
        } else if (keyColumns > 6 && i % keyColumns == 4) {
            word = Substitute(word);
        }
        keys[i] = keys[i - keyColumns] ^ word;
    }

    // Deciphering takes the keys backwards, the inner ones unmixed so that they can be added after the mixing.
    for (std::size_t round = 0; round <= _rounds; ++round) {
        for (std::size_t column = 0; column < _columns; ++column) {
            const Word word = keys[(_rounds - round) * _columns + column];
            // kInverse.Mix begins by undoing the substitution. Substituting first cancels that and
            // leaves just the inverse mixing of the key.
            const Word boxed = Substitute(word);
            const bool isOuter = round == 0 || round == _rounds;
            _decrypt.roundKeys[round * _columns + column] = isOuter ? word : kInverse.Mix(boxed, boxed, boxed, boxed);
        }
    }

    // Blocks of 8 columns shift rows 2 and 3 by one more. There, enciphering fills row 2 of column
    // 6 from column 1, and deciphering fills column 1 from column 6.
    const auto shifts = _columns == kMaxColumns ? std::array{0, 1, 3, 4} : std::array{0, 1, 2, 3};
    for (int row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < _columns; ++column) {
            _encrypt.source[row][column] = static_cast<Byte>((column + shifts[row]) % _columns);
            _decrypt.source[row][column] = static_cast<Byte>((column + _columns - shifts[row]) % _columns);
        }
    }
}

void Rijndael::EncryptBlock(char* block) const {
    Transform(block, _encrypt, kForward);
}

void Rijndael::DecryptBlock(char* block) const {
    Transform(block, _decrypt, kInverse);
}

void Rijndael::Transform(char* block, const Direction& direction, const Boxes& boxes) const {
    const Word* key = direction.roundKeys.data();
    const auto& source = direction.source;

    std::array<Word, kMaxColumns> state{};
    for (std::size_t c = 0; c < _columns; ++c) state[c] = LoadColumn(block + 4 * c) ^ *key++;

    for (std::size_t round = 1; round < _rounds; ++round) {
        // Each new column draws on several old ones, so the round must read from a copy.
        const auto before = state;
        for (std::size_t c = 0; c < _columns; ++c) {
            state[c] = boxes.Mix(before[c], before[source[1][c]], before[source[2][c]], before[source[3][c]]) ^ *key++;
        }
    }

    // The last round substitutes and shifts without mixing. It can write straight into the block,
    // as the state already holds all of the input.
    for (std::size_t c = 0; c < _columns; ++c, ++key) {
        for (int row = 0; row < 4; ++row) {
            *block++ = static_cast<char>(boxes.substitute[RowOf(state[source[row][c]], row)] ^ RowOf(*key, row));
        }
    }
}

}  // namespace velmora
