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

/// Art that holds only what it is given; every text is there.
class SomeArt final : public NamedAssets {
public:
    SomeArt(std::set<std::string> figures, std::set<std::string> pictures)
        : _figures(std::move(figures)), _pictures(std::move(pictures)) {}

    bool HasFigure(std::string_view bundle, std::string_view figure) const override {
        return _figures.contains(TemplateEntry(bundle, figure));
    }
    bool HasPicture(std::string_view name) const override { return _pictures.contains(std::string(name)); }
    bool HasText(std::string_view, std::string_view) const override { return true; }

private:
    std::set<std::string> _figures, _pictures;
};

// What no shipped slip can show, as the shipped art has every emblem and every effect that skills may name.
TEST(ArtRules, AHerosEmblemAndASkillsEffectAreLookedForInTheArt) {
    const std::vector<CharInfo> chars{
        {.CharId = "Ev_fox", .SpecialSkillType = SpecialSkillType::Stun, .IsEvolve = true}};
    const std::vector<SkillInfo> skills{
        {.CharId = "fox", .SkillItemList = {{.SkillEff = "None", .Slot = 1}, {.SkillEff = "debuff_stun", .Slot = 3}}}};
    const SomeArt art({"fox/fox"}, {"fox_2"});
    const TableRows rows{.assets = &art, .chars = chars, .skills = skills};

    EXPECT_THAT(
        [&] { TheArtOfTheCharacters(rows); },
        ThrowsMessage<RowsError>(
            R"(res_data_0020.txt, row 2, column "SpecialSkillType": the art has no picture "ico_stun_c" of it)"));
    EXPECT_THAT(
        [&] { TheArtOfTheSkills(rows); },
        ThrowsMessage<RowsError>(
            R"(res_data_0029.txt, row 2, column "SkillEff3": the art has no effect "debuff_stun" in the bundle "debuff_stun")"));
    const SomeArt withTheEmblem({"fox/fox"}, {"fox_2", "ico_stun_c"});
    EXPECT_NO_THROW(TheArtOfTheCharacters({.assets = &withTheEmblem, .chars = chars}));
}

}  // namespace
}  // namespace velmora::test
