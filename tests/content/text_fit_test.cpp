// Texts fit their labels in every language. The tour (tests/play/tour/) checks what its players happen to see; these
// tests try every label's own text, shown or not, and every text that a label is given from a table.
#include <toml++/toml.h>

#include <regex>
#include <set>

#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "engine/assets/data_folder.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "playtest/node_query.h"
#include "support/game_test.h"
#include "tables/char_table.h"

namespace velmora {
namespace {

// Compared with >=, so a label at exactly 0.7 still passes. ForEachShownText's other user, the
// Japanese line test, does not look at it.
constexpr float kSmallestShrink = 0.7f;

using Lines = std::vector<std::string>;

/// The texts whose "Sheet/KEY" matches, with a number in each place.
Lines Texts(const std::string& pattern) {
    // English only supplies the key names, so one parse serves every language; the texts
    // themselves come from Tr below, in the language the game runs in.
    static const toml::table english = toml::parse_file(DataPath("text/EN.toml"));
    // regex_match has to cover the whole name, so "Tip/.*" does not also pick up "StageTip/..."
    // keys.
    const std::regex wanted(pattern);
    Lines texts;
    for (const auto& [sheet, table] : english) {
        for (const auto& [key, text] : *table.as_table()) {
            const std::string name = std::string(sheet.str()) + "/" + std::string(key.str());
            if (std::regex_match(name, wanted)) texts.push_back(Tr(name, 100, 10, 10));
        }
    }
    // Empty if no key matches. ForEachShownText fails on an empty list, so a pattern that no
    // longer fits any key does not pass unnoticed.
    return texts;
}

/// Each of `firsts` with each of `seconds`.
Lines Joined(std::string_view pattern, const Lines& firsts, const Lines& seconds) {
    // The result has firsts × seconds entries, and none if either list is empty.
    Lines texts;
    for (const std::string& first : firsts) {
        for (const std::string& second : seconds) texts.push_back(Format(pattern, first, second));
    }
    return texts;
}

/// The names of the heroes' first forms, from that grade up.
Lines HeroNames(int lowestGrade) {
    Lines names;
    for (const CharInfo& hero : CharTable::instance->Heroes()) {
        if (hero.Grade >= lowestGrade) names.push_back(Tr("CharName/" + hero.CharId));
    }
    return names;
}

/// What level skills, evolution and transcendence give.
Lines Bonuses() {
    // Goes through every row of the table, not only the heroes that HeroNames uses. Transcendence
    // is nested one level deeper: a row has steps, and each step has its own list of buffs.
    Lines texts;
    const auto add = [&texts](const std::vector<BuffInfo>& buffs) {
        for (const BuffInfo& buff : buffs) texts.push_back(CharTable::GetCharAbilityString(buff));
    };
    for (const CharInfo& row : CharTable::instance->tableList) {
        add(row.CharLvSkillBuffInfoList);
        add(row.AbilityBuffInfoList);
        for (const auto& step : row.TranscendBuffInfoList) add(step.BuffInfoList);
    }
    return texts;
}

/// Every buff that a designer may give, at 10, aimed at whichever of the player's own side has the longest name.
Lines EveryBuff() {
    // Counts letters, not bytes: UTF-8 continuation bytes look like 10xxxxxx and are skipped. A
    // name of two kanji is six bytes but counts as 2, so names in different scripts compare
    // fairly.
    const auto letters = [](TargetType target) {
        return std::ranges::count_if(Tr("TargetType/" + EnumName(target)),
                                     [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
    };
    using enum TargetType;
    const std::vector<TargetType> ownSide = {User,       Me,        Ally, AllyAll, HeavenAlly,
                                             MiddleAlly, DevilAlly, Camp, AllyCamp};
    // Measured on the translated names, so the target chosen can differ between languages. Among
    // equally long names the first in the list wins.
    const TargetType widest = std::ranges::max(ownSide, {}, letters);
    Lines texts;
    for (const BuffType type : EnumValues<BuffType>()) {
        if (type != BuffType::None) texts.push_back(CharTable::GetCharAbilityString({type, widest, 10}));
    }
    return texts;
}

/// The star rules, with the longest time that a battle may last.
Lines StarRules() {
    Lines texts;
    for (const char* key : {"UICommon/MS_3STAR_INFO", "UICommon/MS_2STAR_INFO", "UICommon/MS_1STAR_INFO",
                            "UIEtc/PvP_3STAR_INFO", "UIEtc/PvP_2STAR_INFO", "UIEtc/PvP_1STAR_INFO"}) {
        texts.push_back(Tr(key, "60:00"));
    }
    return texts;
}

struct Use {
    Lines labels;  ///< Node queries. One that starts with "*" starts at a template.
    Lines texts;
};

// Builds its texts through Tr, so it has to be called when the game already runs in the language
// under test; ForEachShownText does so after SetUp. One label may stand in several entries, as the
// Bonus labels do, and is then tried with the texts of each.
std::vector<Use> Uses() {
    constexpr int kResearchGrade = 5;
    const Lines names = Texts("CharName/.*");
    const std::string difficulties = "UIStage/STAGE_TAB_.*", leagues = "UIEtc/PvP_Channel_[A-Za-z]+";
    return {
        {{"BossBanner/Name", "SkillPanel/Name", "PopupNewChar/Name"}, names},
        {{"HeroScreen/Name/Text"}, Joined("[{0}] {1}", Texts("UIUnit/UNIT_INFO_LBL_Grade."), names)},
        {{"*DailyShopItem/Name", "*GetCapsuleCharItem/Name"}, HeroNames(1)},
        {{"*LaboratoryLegendMenuItem/HeroName"}, HeroNames(kResearchGrade)},
        {{"BossBanner/Line", "HeroScreen/Talk/Line"}, Texts("Char(General|Skill)Talk/.*")},
        {{"SkillPanel/Skill", "HeroScreen/Skill/Description", "*CharActSkillItem/Description"},
         Texts("SkillDesc/.*|.*NoSkill")},
        {{"*CharUpgradeItem/Bonus", "*CharLevelSkillItem/Bonus"}, Bonuses()},
        {{"*CharUpgradeItem/Bonus", "*CharLevelSkillItem/Bonus"}, EveryBuff()},
        {{"HeroScreen/Stat/Caption"}, Joined("{0} {1}", Texts("Stat/Atk"), Texts("UICommon/LBL_(Melee|Bullet).*"))},
        {{"HeroScreen/Stat/Value"}, Texts("UICommon/LBL_SpeedType_.*")},
        {{"HeroScreen/Fact/Value"}, Texts("UICommon/LBL_(Balance|Bomber|Dealer|Healer|Sprinter|Supporter|Tanker)")},
        {{"HeroScreen/Use/Caption"}, Texts("UIUnit/UNIT_INFO_BTN_(Mount|Release)")},
        {{"*CharUpgradeItem/Buy/Caption"}, Texts("UIUnit/UNIT_INFO_BTN_(Evolve|Transcend)")},
        {{"*CharGetInfoItem/Source"}, Texts("UIEtc/UNIT_GETFROM_.*")},
        {{"*LaboratoryMenuItem/Name", "*PvPDetailItem/Name"}, Texts("LabBuffName/.*")},
        {{"*LaboratoryLegendMenuItem/Name"}, Texts("LabBuffName/legend_.*")},
        {{"*LaboratoryMenuItem/Need"}, Texts("UIUnit/UNIT_LBL_OpenSlot")},
        {{"Transition/Tip", "PopupHelp/Tip"}, Texts("Tip/.*")},
        {{"Preparation/Tip/Text"}, Texts("StageTip/.*")},
        {{"Preparation/Difficulty", "StageClear/Difficulty", "Pause/Difficulty"}, Texts(difficulties)},
        {{"PvPWin/Channel", "PvPLose/Channel", "Pause/Channel", "*StageStartEffect/Stage"}, Texts(leagues)},
        {{"*AchieveItem_P/Name", "*GameServicesRow/Name"}, Texts("(Achieve|DailyMission)Name/.*")},
        {{"*AchieveItem_P/Goal", "*GameServicesRow/Detail"}, Texts("(Achieve|DailyMission)Desc/.*")},
        {{"*AchieveItem_P/Claim/Caption"}, Texts("UIMission/MISSION_BTN_.*")},
        {{"SimulatedStore/Product"}, Texts("ShopName/(Cash.|.*package)")},
        {{"SettingsWindow/SignIn/Caption"}, Texts("UISetting/SETTING_BTN_\\w+Log(in|out)")},
        {{"*ComboLabel/Count"}, Texts("UIBattle/LBL_Combo")},
        {{"ManaUpgrade/Caption"}, Texts("UIBattle/LBL_Max(Up)?")},
        {{"MsgBox/Text"}, Texts("\\w+/(MS_.*|REVIEW_LBL_Desc|COUPON_(NoExist|Error)|UNIT_INFO_DESC_.*)")},
        {{"Ticker/Text"}, Texts("NoticeTicker/.*")},
        {{"StarRules/starInfoLabels"}, StarRules()},
    };
}

// A test calls ForEachShownText with its own check, the check adds to `misfits`, and Report turns
// those into one failure at the end. That way a run lists all the bad texts, not just the first.
class TextFit : public test::GameTest, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        options.save = playtest::PreparedSave::early;
        // The language goes into the save before Start, and the assertion at the end confirms that
        // the game took it up. Otherwise the test could measure one language under the name of
        // another.
        EditSave([](platform::PreferenceStore& store) {
            store.SetString("Option_Language", std::string(GetParam()));
            store.SetInt("EULA", 1);
        });
        Start();
        Play("wait-for Lobby\n wait 2\n tap Lobby/Gift\n wait 1");  // the gift gives the ticker a line
        ASSERT_EQ(localization::Language(), GetParam());
    }

    // "*DailyShopItem/Name" loses its star, an inactive instance of the template DailyShopItem is
    // made, and the rest is looked up as an ordinary query. Without a star the node has to exist
    // already.
    static Ref<Label> FindLabel(std::string query) {
        if (query.starts_with('*')) {
            query.erase(0, 1);
            Template::Named(Split(query, '/').front()).InstantiateInactive();
        }
        // A query may match several nodes. The first that carries a Label is used, and the others
        // are not tried with the texts.
        for (const Ref<Node>& node : playtest::FindNodes(query)) {
            if (const Ref<Label> label = node->Get<Label>()) return label;
        }
        throw Error("there is no label " + query);
    }

    // The cast cuts off decimals, so a shrink of 0.699 is reported as 69%.
    void Check(const Label& label) {
        if (label.Shrink() >= kSmallestShrink) return;
        misfits.insert(Format("shrunk to {0}%: {1} \"{2}\"", static_cast<int>(label.Shrink() * 100),
                              playtest::QueryFor(label.GetNode()), label.PlainText()));
    }

    /// Every label with its own text, then each label that is given texts with each of those.
    void ForEachShownText(const std::function<void(const Label&)>& check) {
        // `trials` keeps pointers to the texts inside `uses`, so `uses` has to outlive it and must
        // not grow or shrink meanwhile.
        const std::vector<Use> uses = Uses();
        std::vector<std::pair<Ref<Label>, const Lines*>> trials;
        for (const Use& use : uses) {
            // ASSERT leaves only this function: the test still goes on to Report, but has failed.
            ASSERT_FALSE(use.texts.empty()) << use.labels.front();
            for (const std::string& query : use.labels) trials.emplace_back(FindLabel(query), &use.texts);
        }

        // This walk has to come before the trials, because SetText replaces the labels' own texts
        // and nothing puts them back.
        Node::Root().Walk(true, [&check](Node& node) {
            if (const Ref<Label> label = node.Get<Label>()) check(*label);
        });
        for (const auto& [label, texts] : trials) {
            for (const std::string& text : *texts) {
                label->SetText(text);
                check(*label);
            }
        }
    }

    void Report() const {
        if (!misfits.empty()) ADD_FAILURE() << Join(Lines(misfits.begin(), misfits.end()), "\n");
    }

    // A set, so the same complaint about a label is reported once even if its text comes up in
    // both passes, and the report is sorted.
    std::set<std::string> misfits;
};

TEST_P(TextFit, NoLabelShrinksTooFar) {
    ForEachShownText([this](const Label& label) { Check(label); });
    Report();
}

// Other takes in Latin letters, punctuation and spaces. BadStart accepts a line that starts with
// one, unless it is among the marks that may never come first.
enum class Letter { Kanji, Katakana, Hiragana, Digit, Other };

Letter KindOf(char32_t letter) {
    if ((letter >= U'0' && letter <= U'9') || (letter >= U'０' && letter <= U'９')) return Letter::Digit;
    // The mark 々 repeats a kanji and counts as one, so a line ending in 人々 is treated as ending in
    // a word.
    if ((letter >= U'\u4E00' && letter <= U'\u9FFF') || (letter >= U'\u3400' && letter <= U'\u4DBF') ||
        letter == U'々') {
        return Letter::Kanji;
    }
    if ((letter >= U'ァ' && letter <= U'ヺ') || letter == U'ー') return Letter::Katakana;  // not the dot ・
    if (letter >= U'ぁ' && letter <= U'ゖ') return Letter::Hiragana;
    return Letter::Other;
}

/// The letter that starts `text`, which is UTF-8.
std::pair<char32_t, std::string_view> FirstLetter(std::string_view text) {
    // `text` must not be empty, since its first byte is read at once.
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const std::size_t length = byte(0) < 0xC0 ? 1 : byte(0) < 0xE0 ? 2 : byte(0) < 0xF0 ? 3 : 4;
    // The mask strips the length bits from the lead byte, and each further byte adds six bits. For
    // て (E3 81 A6) the length is 3 and the mask 0x0F: 3, then 0xC1, then 0x3066.
    char32_t letter = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (std::size_t at = 1; at < length && at < text.size(); ++at) letter = letter << 6 | (byte(at) & 0x3F);
    return {letter, text.substr(0, length)};
}

char32_t LastLetter(std::string_view text) {
    // Needs a text that is not empty, or the subtraction wraps round; BadStart returns before
    // calling this for an empty line.
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return FirstLetter(text.substr(start)).first;
}

/// What is wrong with a Japanese line that begins with `line` after one that ends with `previous`; empty if nothing.
std::string_view BadStart(std::string_view previous, std::string_view line) {
    // Small kana, marks that lengthen or repeat the letter before, and closing punctuation.
    static constexpr std::string_view kNeverFirst =
        "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーゝゞヽヾ々、。，．！？）」』】〕〉》：；…‥";
    if (previous.empty() || line.empty()) return {};
    const char32_t last = LastLetter(previous);
    const auto [first, firstLetter] = FirstLetter(line);
    const Letter before = KindOf(last), after = KindOf(first);
    const bool beforeIsWord = before == Letter::Kanji || before == Letter::Katakana;
    // Tested first because the later rules would give a vaguer reason: ー counts as katakana, so
    // after a kanji it would be called a split compound. Searching by bytes works because a whole
    // UTF-8 letter cannot match in the middle of another.
    if (kNeverFirst.find(firstLetter) != std::string_view::npos) return "with a mark that belongs to the line before";
    if (after == Letter::Hiragana && (beforeIsWord || last == U'て' || last == U'で')) {
        return "with kana that go on with the word before";  // 迫って|いる, 開|けられます
    }
    // Hiragana after a word has already returned above, so what is left here is kanji, katakana or
    // a digit.
    if (beforeIsWord && after != Letter::Other) return "inside a compound";  // 回復|速度, 第|2デッキ
    if (before == Letter::Digit && after != Letter::Digit && after != Letter::Other) {
        return "between a number and its counter";  // 3|つ
    }
    return {};
}

/// The words that the game keeps whole although the phrase finder would split them.
Lines KeptWords() {
    // The file must hold an array `keep` with nothing but strings, because toml++ gives a null
    // pointer for any other type and both results are dereferenced.
    const toml::table file = toml::parse_file(DataPath("text/phrases/JA.toml"));
    Lines words;
    for (const toml::node& word : *file["keep"].as_array()) {
        words.push_back(word.as_string()->get());
    }
    return words;
}

// A fixture of its own, so that it can be instantiated for Japanese alone while TextFit runs in
// every language.
class JapaneseLines : public TextFit {};

TEST_P(JapaneseLines, NoLineStartsInsideAWord) {
    const Lines keptWords = KeptWords();
    ForEachShownText([&](const Label& label) {
        const Lines& lines = label.Lines();
        // Joined without separators, so that a word cut by a line break can be found whole.
        // `start` is the byte offset in it at which line i begins.
        const std::string whole = Join(lines, "");
        std::size_t start = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            start += lines[i - 1].size();
            std::string_view why = BadStart(lines[i - 1], lines[i]);
            for (const std::string& word : keptWords) {
                // Finds the last place where the word begins before the break; it spans the break
                // if it also ends after it. With lines "AB" and "CD", `start` is 2: "BC" is found
                // at 1 and ends at 3, so it is cut, while "AB" ends at 2 and is not. This catches
                // breaks between two hiragana, which BadStart lets through.
                const std::size_t at = whole.rfind(word, start - 1);
                if (at != std::string::npos && at + word.size() > start) why = "inside a word that is kept whole";
            }
            if (!why.empty()) {
                misfits.insert(Format("{0}: \"{1}\" starts a line {2}: \"{3}\"", playtest::QueryFor(label.GetNode()),
                                      lines[i], why, Join(lines, "/")));
            }
        }
    });
    Report();
}

// The language code becomes the end of the test's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(ShippedTexts, TextFit,
                         testing::ValuesIn(MyUtils::SupportedLanguages().begin(), MyUtils::SupportedLanguages().end()),
                         [](const auto& info) { return std::string(info.param); });
INSTANTIATE_TEST_SUITE_P(ShippedTexts, JapaneseLines, testing::Values("JA"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace velmora
