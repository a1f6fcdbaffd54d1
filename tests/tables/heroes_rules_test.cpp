// What play assumes of the heroes, their evolved forms, the skills, the research and the camp's steps: each slip is
// refused by name at the load and by the bake.
#include "damaged_tables.h"
#include "engine/base/strings.h"
#include "tables/file/csv_reader.h"

namespace velmora::test {
namespace {

using namespace testing;

constexpr int kHeroes = 47;

/// The characters with `column` of each hero for which `change` gives a value set to that value.
std::string WithHeroes(std::string_view column,
                       const std::function<std::optional<std::string>(std::string_view)>& change) {
    // `text` gathers the changes while `lines` keeps the shipped rows, so `change` is asked about
    // each hero's shipped value and not about one already edited.
    std::string text = Shipped("res_data_0020");
    const std::vector<std::string> lines = Split(text, '\n');
    const auto header = CSVReader::SplitCsvLine(lines[0]);
    // A column that is not in the header gives a position past the last cell, and `at` then throws
    // for the first hero instead of reading beyond the row.
    const std::size_t position = std::ranges::find(header, column) - header.begin();
    // Starts at 1 to pass over the header and ends with the last hero, so evolved forms, enemies
    // and camps keep their values even where `change` would give them a new one.
    for (int line = 1; line <= kHeroes; ++line) {
        const auto cells = CSVReader::SplitCsvLine(lines[line]);
        // An empty result leaves the hero alone. In the case of the first chapter, "1" becomes "2"
        // and other chapters give nothing, so no hero is left with a Chapter of 1.
        if (const auto value = change(cells.at(position))) {
            // The comma makes the id match as a whole cell, and since a row is matched from its
            // start, "squire," does not find "Ev_squire,".
            text = WithCell(text, std::string(cells[0]) + ",", column, *value);
        }
    }
    return text;
}

// The source without the rows that begin with `rowStart`. The rows below move up by one, which
// counts when the expected place is written: without "Ev_pandung" the hero "pandung" is still row
// 25, as it stands above the gap. If no row fits, the source comes back unchanged.
std::string WithoutRow(std::string_view stem, std::string_view rowStart) {
    return WithLines(stem, [&](std::vector<std::string>& lines) { Erase(lines, rowStart); });
}

// Every case here is judged by the game and by the bake, as none sets `judged`. A missing evolved
// form is told at the row of its hero, which exists, while the missing camp has no row to point to
// and is told just past the end: 136 lines less one leave 135, so row 136.
INSTANTIATE_TEST_SUITE_P(
    Heroes, DamagedTables,
    Values(
        CellSlip(
            "ABossAmongTheHeroes", "res_data_0020", "squire,", "IsBoss", "1",
            R"(res_data_0020.txt, row 2, column "IsBoss": the first 47 rows are the heroes that chests, capsules and the roster take, and none is a boss)"),
        Damage{
            "AnEvolvedFormOfAHeroInTheTeam", "res_data_0020", WithoutRow("res_data_0020", "Ev_pandung,"),
            R"(res_data_0020.txt, row 25, column "CharId": "pandung" is a hero, and no row is its evolved form "Ev_pandung", whose row it takes when it evolves)"},
        Damage{
            "TheEvolvedFormOfTheFirstHero", "res_data_0020", WithoutRow("res_data_0020", "Ev_squire,"),
            R"(res_data_0020.txt, row 2, column "CharId": "squire" is a hero, and no row is its evolved form "Ev_squire")"},
        CellSlip(
            "AnEvolvedFormNotFlagged", "res_data_0020", "Ev_squire,", "IsEvolve", "0",
            R"(res_data_0020.txt, row 49, column "IsEvolve": "Ev_squire" is the evolved form of "squire", and is not flagged evolved)"),
        CellSlip(
            "AnEnemyFlaggedEvolved", "res_data_0020", "E_goblin,", "IsEvolve", "1",
            R"(res_data_0020.txt, row 96, column "IsEvolve": "E_goblin" is flagged evolved, and only the row of a hero's evolved form is)"),
        CellSlip(
            "AnEnemyWhoseIdHoldsTheEvolvedPrefix", "res_data_0020", "E_goblin,", "CharId", "E_Ev_goblin",
            R"(res_data_0020.txt, row 96, column "CharId": "E_Ev_goblin" holds "Ev_", which only an evolved form's id holds)"),
        Damage{
            "AnEnemyWhoseIdHoldsAHerosRoutingName", "res_data_0020",
            WithLines("res_data_0020",
                      [](std::vector<std::string>& lines) {
                          // A known good enemy is the pattern for the new row, so that its id is
                          // the only thing wrong with it.
                          const auto goblin = std::ranges::find_if(
                              lines, [](const std::string& line) { return line.starts_with("E_goblin,"); });
                          // The copy runs from the first comma on, so it keeps every cell but the
                          // id. The new string is complete before push_back can move the lines and
                          // invalidate `goblin`. Added after 136 lines, it is row 137, the row
                          // that the refusal names.
                          lines.push_back("E_skunkling" + goblin->substr(goblin->find(',')));
                      }),
            R"(res_data_0020.txt, row 137, column "CharId": "E_skunkling" holds "skunk", and the battle treats every fighter whose id holds it as it treats "skunk", whose own forms alone may: "skunk", "Ev_skunk" and "E_skunk")"},
        CellSlip(
            "AnEnemyCampNotFlagged", "res_data_0020", "E_woodcamp,", "IsCamp", "0",
            R"(res_data_0020.txt, row 134, column "CharId": "E_woodcamp" holds "camp", which the battle takes for a camp's id, and the row is not flagged a camp)"),
        Damage{"NoPlayersCamp", "res_data_0020", WithoutRow("res_data_0020", "camp,"),
               R"(res_data_0020.txt, row 136: no row is "camp", the player's camp in every battle)"},
        Damage{
            "NoHeroOfTheFirstChapter", "res_data_0020",
            WithHeroes("Chapter",
                       [](std::string_view chapter) { return chapter == "1" ? std::optional("2") : std::nullopt; }),
            R"(res_data_0020.txt, row 2, column "Chapter": a capsule draws one of the heroes of the chapters up to the best reached, and none of the 47 heroes has a Chapter of 1 or less)"},
        CellSlip(
            "BonusesOfATranscendenceWithoutMaterials", "res_data_0020", "Ev_squire,", "TranscendMat2", "None",
            R"(res_data_0020.txt, row 49, column "TranscendBuffType2_1": "Hp" is a bonus of transcendence 2, whose TranscendMat2 is None, and a transcendence without materials gives no bonuses)"),
        CellSlip(
            "ALevelSkillAfterAnEmptySlot", "res_data_0020", "squire,", "LvSkillBuffType2", "None",
            R"(res_data_0020.txt, row 2, column "LvSkillBuffType3": "GameSpeed" is a level skill after the empty slot 2, and the level skills unlock in the order of the filled slots, so it would unlock at the level of slot 2)"),
        CellSlip(
            "ASkillOfAnEvolvedForm", "res_data_0029", "squire,", "CharId", "Ev_squire",
            R"(res_data_0029.txt, row 2, column "CharId": "Ev_squire" holds "Ev_", and a fighter's skill is looked up by its id without "Ev_")")),
    ByName);

// Some rules hold for any research, such as its category, its currency and values that may not
// fall below 0. Others hold for the ones that play looks up by name: "battle_mpmax_up" needs a
// detail of its type, while "camp_atk" needs its type in the first detail. The two losses are
// tried apart, once in the gain of each level and once in the starting value. The missing
// "camp_cooltime" is told at row 44, past the last row left.
INSTANTIATE_TEST_SUITE_P(
    Research, DamagedTables,
    Values(
        CellSlip(
            "AResearchOfACategoryNothingOffers", "res_data_0099", "battle_heaven_atk,", "BuffCat", "Puzzle",
            R"(res_data_0099.txt, row 2, column "BuffCat": "Puzzle" is not one of the categories of research that play offers: Battle, Spell, Legend, Camp)"),
        CellSlip(
            "AResearchPaidInHonor", "res_data_0099", "battle_heaven_atk,", "PurchaseType", "Honor",
            R"(res_data_0099.txt, row 2, column "PurchaseType": "Honor" is not one of the currencies that research is paid in: Gold, Cash)"),
        Damage{"NoResearchForTheCampsShot", "res_data_0099", WithoutRow("res_data_0099", "camp_cooltime,"),
               R"(res_data_0099.txt, row 44: no row is the research "camp_cooltime", whose CampCoolTime play reads)"},
        CellSlip(
            "AResearchThatPlayNamesInAnotherCategory", "res_data_0099", "camp_goldget,", "BuffCat", "Battle",
            R"(res_data_0099.txt, row 29, column "BuffCat": "Battle" is not Camp, among whose research play looks "camp_goldget" up)"),
        CellSlip(
            "AResearchThatPlayNamesWithoutItsBuff", "res_data_0099", "battle_mpmax_up,", "BuffType1", "MpDecrease",
            R"(res_data_0099.txt, row 10, column "BuffType1": "battle_mpmax_up" has no detail of the type MpMaxUp, whose value play reads)"),
        CellSlip(
            "AResearchWhoseFirstDetailPlayReadsAsAnother", "res_data_0099", "camp_atk,", "BuffType1", "CampHp",
            R"(res_data_0099.txt, row 25, column "BuffType1": "CampHp" is not CampAtk, and play reads the first detail of "camp_atk" as its CampAtk)"),
        // Every reader adds a research's value as a gain.
        CellSlip(
            "AResearchLevelThatTakesAway", "res_data_0099", "battle_heaven_atk,", "IncBuffValue1", "-2",
            R"(res_data_0099.txt, row 2, column "IncBuffValue1": "-2" is below 0, and a research of Atk gains with each level bought, from InitBuffValue up by IncBuffValue, which a value below 0 would turn into a loss)"),
        CellSlip(
            "AResearchThatStartsAtALoss", "res_data_0099", "camp_hp,", "InitBuffValue1", "-20",
            R"(res_data_0099.txt, row 26, column "InitBuffValue1": "-20" is below 0, and a research of CampHp gains)")),
    ByName);

INSTANTIATE_TEST_SUITE_P(
    CampSteps, DamagedTables,
    Values(
        Damage{"TwoCampStepsSwapped", "res_data_0109",
               WithLines("res_data_0109", [](std::vector<std::string>& lines) { std::swap(lines[2], lines[3]); }),
               R"(res_data_0109.txt, row 3, column "Step": "3" is not 2: the camp's rules take row 3 for step 2)"},
        CellSlip(
            "ACampStepBelowTheOneBefore", "res_data_0109", "camp_step3,", "LabBuffUpgrade", "10",
            R"(res_data_0109.txt, row 4, column "LabBuffUpgrade": "10" is less than 15, the LabBuffUpgrade of step 2, and each step is reached after the one before it)"),
        CellSlip(
            "ACampStepPastTheCampResearch", "res_data_0109", "camp_step5,", "LabBuffUpgrade", "500",
            R"(res_data_0109.txt, row 6, column "LabBuffUpgrade": the step takes 500 levels of camp research, and the camp research of res_data_0099.txt has 207 in all)"),
        CellSlip(
            "ACampStepThatLowers", "res_data_0109", "camp_step2,", "BuffValue2", "-300",
            R"(res_data_0109.txt, row 3, column "BuffValue2": "-300" is below 0, and step 2 raises the camp's hit points by it in percent, which a value below 0 would lower)"),
        CellSlip(
            "AHeroStepThatLowers", "res_data_0109", "camp_step5,", "BuffValue5", "-10",
            R"(res_data_0109.txt, row 6, column "BuffValue5": "-10" is below 0, and step 5 raises each hero's attack)")),
    ByName);

}  // namespace
}  // namespace velmora::test
