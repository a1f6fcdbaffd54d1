// How a buff reads as text. The sheet "BuffType" has a pattern for each type: {0} amount, {1} sign, {2} target.
#include "core/my_strings.h"
#include "engine/base/strings.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "tables/char_table.h"

namespace velmora {
namespace {

// These tags are found in the patterns as plain text, so they must match the sheet letter for
// letter; a tag written differently there would stay in the result.
constexpr std::string_view kBlue = MyStrings::bbc_color_70a4bcFF;
constexpr std::string_view kGreen = MyStrings::bbc_color_54BB84FF;
constexpr std::string_view kGrey = MyStrings::bbc_color_7D8DA0FF;
constexpr std::string_view kColourEnd = MyStrings::bbc_color_close;
constexpr std::string_view kBrightGreen = "[36FF00FF]";

std::string Without(std::string text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) text = ReplaceAll(text, part, "");
    return text;
}

std::string PatternOf(BuffType type) {
    // The member's name is the key in the sheet, so renaming a BuffType means renaming its entry
    // too.
    return localization::Get(EnumName(type), MyStrings::LanSheet_BuffType);
}

/// Shows in the label's own colour.
std::string PlainPatternOf(BuffType type) {
    return Without(PatternOf(type), {kBlue, kGreen, kGrey, kColourEnd});
}

std::string TargetName(const BuffInfo& buff) {
    return localization::Get(EnumName(buff.BuffTarget), MyStrings::LanSheet_TargetType);
}

/// Points gained from the board are whole numbers; everything else is a percentage with two decimals.
std::string AbilityAmount(const BuffInfo& buff) {
    using enum BuffType;
    const auto type = buff.BuffType;
    const bool isPoints = type == PuzzleMpUp || type == PuzzleSpUp || type == PuzzleDamageUp || type == PuzzleMpSpUp;
    // A PuzzleMpUp of 12 reads "12", while 7.5 for a type outside these four reads "7.50".
    return isPoints ? ToText(ToInt(buff.BuffValue)) : ToText(buff.BuffValue, "F2");
}

// The arguments follow the numbering of the patterns, so their order is fixed. A value of zero
// takes the plus sign.
std::string Fill(std::string_view pattern, std::string_view amount, const BuffInfo& buff) {
    return Format(pattern, amount, buff.BuffValue >= 0 ? MyStrings::Plus : MyStrings::Minus, TargetName(buff));
}

// The function pointer lets the coloured and the plain list share this loop. Amounts are not given
// two fixed decimals here, unlike in AbilityAmount. Line breaks stand only between entries, with
// none after the last.
std::string Lines(const std::vector<BuffInfo>& buffs, std::string (*patternOf)(BuffType)) {
    std::vector<std::string> lines;
    for (const BuffInfo& buff : buffs) lines.push_back(Fill(patternOf(buff.BuffType), ToText(buff.BuffValue), buff));
    return Join(lines, MyStrings::NewLine);
}

}  // namespace

std::string CharTable::GetCharAbilityString(const BuffInfo& buff) {
    return Fill(PatternOf(buff.BuffType), AbilityAmount(buff), buff);
}

std::string CharTable::GetCharLvSkillString(const BuffInfo& buff) {
    // Level skills read just like abilities, so a change to the ability text changes both.
    return GetCharAbilityString(buff);
}

std::string CharTable::GetCharAbilityDisableString(const BuffInfo& buff) {
    return Fill(PlainPatternOf(buff.BuffType), AbilityAmount(buff), buff);
}

std::string CharTable::GetCharLvSkillDisableString(const BuffInfo& buff) {
    return GetCharAbilityDisableString(buff);
}

std::string CharTable::GetCharTranscendEffString(const std::vector<BuffInfo>& buffs) {
    return Lines(buffs, PatternOf);
}

std::string CharTable::GetCharTranscendDisableEffString(const std::vector<BuffInfo>& buffs) {
    return Lines(buffs, PlainPatternOf);
}

std::string CharTable::GetPieceBuffString(const PieceBuffInfo& buff) {
    const std::string pattern = Without(PatternOf(buff.BuffType), {kBlue, kGrey, kColourEnd});
    // Fill takes the sign and the target from a BuffInfo, so one is put together from the piece's
    // fields. The amount has two decimals for every type, even those that AbilityAmount shows as
    // whole numbers.
    return Fill(pattern, ToText(buff.Value, "F2"), {buff.BuffType, buff.TargetType, buff.Value});
}

std::string CharTable::GetCharLabLegendMenuString(const BuffInfo& buff) {
    // This text has no amount, so the percent sign goes too; it would otherwise stand alone.
    std::string pattern = Without(PatternOf(buff.BuffType), {"%"});
    // The colours are exchanged, not removed, so the closing tags in the pattern keep their
    // opening ones.
    pattern = ReplaceAll(ReplaceAll(pattern, kBlue, MyStrings::bbc_color_FFFFFFFF), kGreen, kBrightGreen);
    return Format(pattern, "", "", TargetName(buff));
}

}  // namespace velmora
