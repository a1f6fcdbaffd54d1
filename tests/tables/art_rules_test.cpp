// What the cells name outside the tables: a fighter's figure, bullets and portrait, the effects of skills, and the
// texts that rows are shown with. Each slip is refused by name at the load and by the bake.
#include <fmt/format.h>

#include <set>

#include "damaged_tables.h"
#include "engine/base/strings.h"
#include "tables/rows/art_rules.h"
#include "tables/rows/table_rows.h"

namespace velmora::test {
namespace {

using namespace testing;

/// The characters with one more row: a copy of the goblin's under another id.
Damage WithCharacter(const char* name, std::string_view id, std::string_view told) {
    std::size_t rows = 0;
    const std::string source = WithLines("res_data_0020", [&](std::vector<std::string>& lines) {
        const auto goblin =
            std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("E_goblin,"); });
        lines.push_back(std::string(id) + goblin->substr(goblin->find(',')));
        rows = lines.size() - 1;
    });
    return {name, "res_data_0020", source,
            fmt::format(R"(res_data_0020.txt, row {}, column "CharId": {})", rows + 1, told)};
}

INSTANTIATE_TEST_SUITE_P(
    Art, DamagedTables,
    Values(
        CellSlip(
            "AFighterThatShootsABulletThatIsNotDrawn", "res_data_0020", "squire,", "HasBullet", "1",
            R"(res_data_0020.txt, row 2, column "HasBullet": the art has no bullet "squire_bullet" in the bundle "squire")"),
        CellSlip(
            "ASkillThatShootsABulletThatIsNotDrawn", "res_data_0029", "squire,", "HasBullet", "1",
            R"(res_data_0029.txt, row 2, column "HasBullet": the art has no bullet "squire_bullet_skill" in the bundle "squire")"),
        CellSlip(
            "AMistypedEffect", "res_data_0029", "peapod,", "SkillEff1", "buff_atkspeed_upp",
            R"(res_data_0029.txt, row 8, column "SkillEff1": "buff_atkspeed_upp" is none of the effects that the battle loads for skills to show)"),
        // Drawn, but loaded for blows alone.
        CellSlip(
            "AnEffectThatNoSkillShows", "res_data_0029", "squire,", "SkillEff1", "hit_fire_ef",
            R"(res_data_0029.txt, row 2, column "SkillEff1": "hit_fire_ef" is none of the effects that the battle loads for skills to show)"),
        // Each blow deals its share of the attack.
        CellSlip(
            "AnAttackSplitIntoMoreBlowsThanTheFigureDeals", "res_data_0020", "squire,", "AtkCount", "2",
            R"(res_data_0020.txt, row 2, column "AtkCount": 2 splits an attack into 2 blows, and the "atk" of the figure "squire" in the bundle "squire" deals 1)"),
        CellSlip(
            "ASkillThatTheSkillcastDoesNotLeadTo", "res_data_0029", "ninjacat,", "SkillType1", "Stun",
            R"(res_data_0029.txt, row 20, column "SkillType1": the figure "ninjacat" in the bundle "ninjacat" casts by its "skillcast", which leads to the skill only for "Stealth" or "Teleport", so "Stun" is never cast)"),
        CellSlip(
            "AStealthWithoutASkillcast", "res_data_0029", "squire,", "SkillType1", "Teleport",
            R"(res_data_0029.txt, row 2, column "SkillType1": the figure "squire" in the bundle "squire" plays no "skillcast" before its skill, which "Teleport" needs, so it never happens)"),
        WithCharacter("ACharacterThatIsNotDrawn", "E_nobody",
                      R"(the art has no figure "E_nobody" in the bundle "e_nobody")"),
        // An effect is drawn, but has no portrait for the stage's list of enemies.
        WithCharacter("ACharacterWithoutAPortrait", "buff_atk_up", R"(the art has no picture "buff_atk_up_1" of it)")),
    ByName);

INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedTables,
    Values(
        CellSlip("AGemPackWithoutAName", "res_data_0100", "Cash1,", "CashShopId", "Cash7",
                 R"(res_data_0100.txt, row 2, column "CashShopId": there is no text "Cash7" in [ShopName] of EN.toml)"),
        CellSlip("ATipWithoutItsText", "res_data_0012", "Easy_1_2,", "StageTip", "1",
                 R"(res_data_0012.txt, row 3, column "StageId": there is no text "Easy_1_2" in [StageTip] of EN.toml)"),
        // A special skill is named on the hero's screens.
        CellSlip(
            "ASpecialSkillWithoutItsTitle", "res_data_0020", "squire,", "SpecialSkillType", "GoldGet",
            R"(res_data_0020.txt, row 2, column "SpecialSkillType": there is no text "LBL_GoldGet" in [UICommon] of EN.toml)")),
    ByName);

/// Art that holds only what it is given, its figures as the bake lists them; every text is there.
class SomeArt final : public NamedAssets {
public:
    SomeArt(std::string_view figures, std::set<std::string> pictures = {})
        : _figures(TemplateIndex::Parse(figures)), _pictures(std::move(pictures)) {}

    bool HasFigure(std::string_view bundle, std::string_view figure) const override {
        return _figures.Has(bundle, figure);
    }
    const FigureAnimation* FindAnimation(std::string_view bundle, std::string_view figure,
                                         std::string_view animation) const override {
        return _figures.Find(bundle, figure, animation);
    }
    bool HasPicture(std::string_view name) const override { return _pictures.contains(std::string(name)); }
    bool HasText(std::string_view, std::string_view) const override { return true; }

private:
    TemplateIndex _figures;
    std::set<std::string> _pictures;
};

/// A fighter as the plans draw one.
constexpr std::string_view kFox = "fox/fox atk:1 skill:1 groggy die idle~ walk~";

// What no shipped slip can show, as the shipped art has every emblem and every effect that skills may name.
TEST(ArtRules, AHerosEmblemAndASkillsEffectAreLookedForInTheArt) {
    const std::vector<CharInfo> chars{
        {.CharId = "Ev_fox", .SpecialSkillType = SpecialSkillType::Stun, .IsEvolve = true, .AtkCount = 1}};
    const std::vector<SkillInfo> skills{
        {.CharId = "fox", .SkillItemList = {{.SkillEff = "None", .Slot = 1}, {.SkillEff = "debuff_stun", .Slot = 3}}}};
    const SomeArt art(kFox, {"fox_2"});
    const TableRows rows{.assets = &art, .chars = chars, .skills = skills};

    EXPECT_THAT(
        [&] { TheArtOfTheCharacters(rows); },
        ThrowsMessage<RowsError>(
            R"(res_data_0020.txt, row 2, column "SpecialSkillType": the art has no picture "ico_stun_c" of it)"));
    EXPECT_THAT(
        [&] { TheArtOfTheSkills(rows); },
        ThrowsMessage<RowsError>(
            R"(res_data_0029.txt, row 2, column "SkillEff3": the art has no effect "debuff_stun" in the bundle "debuff_stun")"));
    const SomeArt withTheEmblem(kFox, {"fox_2", "ico_stun_c"});
    EXPECT_NO_THROW(TheArtOfTheCharacters({.assets = &withTheEmblem, .chars = chars}));
}

const SkillItem kStun{.SkillType = SkillType::Stun, .SkillEff = "None", .Slot = 1};

struct Moves {
    const char* name;
    std::string_view figure;  ///< As the bake lists it.
    std::string told;         ///< Empty when the tables are sound.
};

void PrintTo(const Moves& moves, std::ostream* out) {
    *out << moves.name;
}

class FigureMoves : public TestWithParam<Moves> {};

// What play waits for of the figure of a fighter with a skill, a skill that is cast by its "skillcast" for the bomb.
TEST_P(FigureMoves, AreThereForWhatTheRowsCallFor) {
    const std::vector<CharInfo> chars{{.CharId = "fox", .AtkCount = 1}, {.CharId = "E_bombie", .AtkCount = 1}};
    const std::vector<SkillInfo> skills{{.CharId = "fox", .SkillItemList = {kStun}},
                                        {.CharId = "E_bombie", .SkillItemList = {kStun}}};
    const SomeArt art(fmt::format("{}\ne_bombie/E_bombie atk:1 skill:1 skillcast die", GetParam().figure),
                      {"fox_1", "E_bombie_1", "ico_none_c"});
    const TableRows rows{.assets = &art, .chars = chars, .skills = skills};
    const auto judge = [&] {
        TheArtOfTheCharacters(rows);
        TheArtOfTheSkills(rows);
    };
    if (GetParam().told.empty()) {
        EXPECT_NO_THROW(judge());
    } else {
        EXPECT_THAT(judge, ThrowsMessage<RowsError>(GetParam().told));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ArtRules, FigureMoves,
    Values(
        Moves{"AsThePlansDrawThem", kFox, ""},
        Moves{
            "WithoutASkill", "fox/fox atk:1 groggy die idle~ walk~",
            R"(res_data_0029.txt, row 2, column "CharId": the figure "fox" in the bundle "fox" has no animation "skill" that deals a blow and ends, so the skill is never cast)"},
        Moves{
            "WithASkillThatDealsNoBlow", "fox/fox atk:1 skill groggy die idle~ walk~",
            R"(res_data_0029.txt, row 2, column "CharId": the figure "fox" in the bundle "fox" has no animation "skill" that deals a blow and ends, so the skill is never cast)"},
        Moves{
            "WithAnAttackThatNeverEnds", "fox/fox atk:1~ skill:1 die",
            R"(res_data_0020.txt, row 2, column "CharId": the figure "fox" in the bundle "fox" has no animation "atk" that deals a blow and ends, so the fighter never strikes)"},
        Moves{
            "WithoutAFall", "fox/fox atk:1 skill:1 idle~ walk~",
            R"(res_data_0020.txt, row 2, column "CharId": the figure "fox" in the bundle "fox" has no animation "die" that ends, so its fall never ends)"},
        // The fighter would never take the skill that follows it.
        Moves{
            "WithASkillcastBeforeAStun", "fox/fox atk:1 skill:1 skillcast die",
            R"(res_data_0029.txt, row 2, column "SkillType1": the figure "fox" in the bundle "fox" casts by its "skillcast", which leads to the skill only for "Stealth" or "Teleport", so "Stun" is never cast)"}),
    ByName);

// A camp shoots its skill with its plain bullets, and never plays a skill of its own.
TEST(ArtRules, ACampsSkillNeedsNoSkillOfItsFigure) {
    const std::vector<CharInfo> chars{{.CharId = "E_woodcamp", .IsCamp = true, .AtkCount = 1}};
    const std::vector<SkillInfo> skills{{.CharId = "E_woodcamp", .SkillItemList = {kStun}}};
    const SomeArt art("e_woodcamp/E_woodcamp idle~ atk:1 die", {"ico_E_woodcamp", "ico_none_c"});
    EXPECT_NO_THROW(TheArtOfTheCharacters({.assets = &art, .chars = chars, .skills = skills}));
    EXPECT_NO_THROW(TheArtOfTheSkills({.assets = &art, .chars = chars, .skills = skills}));
}

}  // namespace
}  // namespace velmora::test
