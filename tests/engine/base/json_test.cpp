/*
 * Reads and writes nested records as JSON and checks what is kept, filled in or refused. The
 * record macro lists the fields in the order in which they are written.
 */
#include "engine/base/json.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

// Page follows -1 and is therefore 0, which is the rank written for a squire left at its defaults.
VELMORA_ENUM(Rank, None = -1, Page, Knight = 7);

struct Squire {
    std::string name = "None";
    Rank rank = Rank::Page;
    float speed = 0;
    VELMORA_RECORD(name, rank, speed);
};

struct Order {
    int64_t founded = 0;
    int gold = 5;
    std::vector<Squire> squires;
    VELMORA_RECORD(founded, gold, squires);
};

TEST(JsonTest, RecordsKeepTheirOrderTheirDigitsAndTheirDefaults) {
    // The founding number is above 2 to the 53rd, so a double on the way would change its last
    // digits. The float 0.1 must be written back as short as it was read.
    const std::string text =
        R"({"founded":638000000000000001,"gold":-3,"squires":[{"name":"Ada","rank":7,"speed":0.1}]})";
    EXPECT_EQ(ToJson(FromJson<Order>(text)), text);
    // An unknown key is skipped, a null leaves the default of 5, and an empty object gives a
    // squire made of defaults.
    EXPECT_EQ(ToJson(FromJson<Order>(R"({"new":1,"gold":null,"squires":[{}]})")),
              R"({"founded":0,"gold":5,"squires":[{"name":"None","rank":0,"speed":0.0}]})");
    EXPECT_EQ(EnumName(Rank::None) + EnumName(Rank::Page) + EnumName(Rank{3}), "NonePage3");
}

TEST(JsonTest, WhatDoesNotFitIsRefused) {
    // 2147483648 is one more than an int holds, and 1e300 is too large for a float. The last text
    // is nested 100,000 deep and must be refused without exhausting the stack.
    const std::string cases[] = {"",
                                 "[]",
                                 "{",
                                 R"({"gold":"1"})",
                                 R"({"gold":1.5})",
                                 R"({"gold":2147483648})",
                                 R"({"squires":[{"speed":1e300}]})",
                                 "{\"a\":" + std::string(100000, '[')};
    for (const std::string& text : cases) EXPECT_FALSE(TryFromJson<Order>(text)) << text.substr(0, 40);
}

}  // namespace
}  // namespace velmora
