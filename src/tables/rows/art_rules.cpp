#include "tables/rows/art_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/localization.h"
#include "tables/rows/art_names.h"
#include "tables/rows/table_rows.h"

namespace velmora {
namespace {

std::string NoFigure(std::string_view what, std::string_view figure, std::string_view bundle) {
    return fmt::format("the art has no {} \"{}\" in the bundle \"{}\"", what, figure, bundle);
}

void RequireFigure(const TableRows& rows, const char* fileName, std::size_t index, std::string_view column,
                   std::string_view what, std::string_view figure, std::string_view bundle) {
    if (!rows.assets->HasFigure(bundle, figure)) FailRowOf(fileName, index, column, NoFigure(what, figure, bundle));
}

void RequirePicture(const TableRows& rows, std::size_t index, std::string_view column, std::string_view picture) {
    if (rows.assets->HasPicture(picture)) return;
    FailRowOf(MyStrings::CharTableFileName, index, column, fmt::format("the art has no picture \"{}\" of it", picture));
}

/// Whether a fighter that is no camp casts the skill of this animation: a camp's skill fires its plain bullet.
bool IsCastByAFighter(const TableRows& rows, std::string_view animationId) {
    return std::ranges::any_of(
        rows.chars, [&](const CharInfo& row) { return !row.IsCamp && AnimationId(row.CharId) == animationId; });
}

/// The heroes and their evolved forms have screens of their own, which show their special skill.
bool IsShownAsAHero(const CharInfo& row, std::size_t index) {
    return index < kHeroCount || row.IsEvolve;
}

/// Refuses the first row of a table that lacks a text that it is shown with.
class Texts {
public:
    Texts(const TableRows& rows, const char* fileName) : _assets(*rows.assets), _fileName(fileName) {}

    void Require(std::size_t index, std::string_view column, std::string_view sheet, std::string_view key) const {
        if (_assets.HasText(key, sheet)) return;
        FailRowOf(_fileName, index, column,
                  fmt::format("there is no text {} in [{}] of {}.toml", QuoteCell(key), sheet, localization::kEnglish));
    }

    /// The text whose key is the row's id.
    template <class Row, class Id>
    void RequireEach(std::span<const Row> rows, Id Row::* id, std::string_view column,
                     std::initializer_list<std::string_view> sheets) const {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const std::string key = KeyOf(rows[index].*id);
            for (const std::string_view sheet : sheets) Require(index, column, sheet, key);
        }
    }

private:
    static std::string KeyOf(const std::string& id) { return id; }
    static std::string KeyOf(int id) { return std::to_string(id); }

    const NamedAssets& _assets;
    const char* _fileName;
};

}  // namespace

void TheArtOfTheCharacters(const TableRows& rows) {
    for (std::size_t index = 0; index < rows.chars.size(); ++index) {
        const CharInfo& row = rows.chars[index];
        const std::string animation = AnimationId(row.CharId);
        const std::string bundle = BundleOf(animation);
        const char* file = MyStrings::CharTableFileName;
        RequireFigure(rows, file, index, "CharId", "figure", animation, bundle);
        RequirePicture(rows, index, "CharId",
                       row.IsCamp ? CampIconName(row.CharId) : PortraitName(row.CharId, row.IsEvolve));
        if (row.HasBullet) RequireFigure(rows, file, index, "HasBullet", "bullet", BulletName(animation), bundle);
        if (IsShownAsAHero(row, index))
            RequirePicture(rows, index, "SpecialSkillType", SkillEmblemName(row.SpecialSkillType));
    }
}

void TheArtOfTheSkills(const TableRows& rows) {
    for (std::size_t index = 0; index < rows.skills.size(); ++index) {
        const SkillInfo& row = rows.skills[index];
        const char* file = MyStrings::SkillTableFileName;
        if (row.HasBullet && IsCastByAFighter(rows, row.CharId)) {
            RequireFigure(rows, file, index, "HasBullet", "bullet", SkillBulletName(row.CharId), BundleOf(row.CharId));
        }
        for (const SkillItem& item : row.SkillItemList) {
            if (item.SkillEff == MyStrings::None) continue;
            const std::string column = fmt::format("SkillEff{}", item.Slot);
            if (std::ranges::find(kSkillEffects, std::string_view(item.SkillEff)) == std::end(kSkillEffects)) {
                FailRowOf(file, index, column,
                          fmt::format("{} is none of the effects that the battle loads for skills to show",
                                      QuoteCell(item.SkillEff)));
            }
            RequireFigure(rows, file, index, column, "effect", item.SkillEff, BundleOf(item.SkillEff));
        }
    }
}

void TheTextsOfTheRows(const TableRows& rows) {
    const Texts characters(rows, MyStrings::CharTableFileName);
    for (std::size_t index = 0; index < rows.chars.size(); ++index) {
        const CharInfo& row = rows.chars[index];
        characters.Require(index, "CharId", MyStrings::LanSheet_CharName, row.CharId);
        if (IsShownAsAHero(row, index)) {
            characters.Require(index, "SpecialSkillType", MyStrings::LanSheet_UICommon,
                               "LBL_" + EnumName(row.SpecialSkillType));
        }
        // Heroes speak in the lobby and on their screens, bosses as they appear.
        if (!row.IsBoss && index >= kHeroCount) continue;
        for (const char* sheet : {MyStrings::LanSheet_CharSkillTalk, MyStrings::LanSheet_CharGeneralTalk})
            characters.Require(index, "CharId", sheet, AnimationId(row.CharId));
    }
    const Texts skills(rows, MyStrings::SkillTableFileName);
    for (std::size_t index = 0; index < rows.skills.size(); ++index) {
        const SkillInfo& row = rows.skills[index];
        if (!row.SkillItemList.empty()) skills.Require(index, "CharId", MyStrings::LanSheet_SkillDesc, row.CharId);
    }
    const Texts stages(rows, MyStrings::StageTableFileName);
    for (std::size_t index = 0; index < rows.stages.size(); ++index) {
        if (rows.stages[index].StageTip == 1) stages.Require(index, "StageId", "StageTip", rows.stages[index].StageId);
    }
    Texts(rows, MyStrings::LabBuffTableFileName)
        .RequireEach(rows.research, &LabBuffInfo::BuffId, "BuffId", {MyStrings::LanSheet_LabBuffName});
    Texts(rows, MyStrings::DailyMissionTablePFileName)
        .RequireEach(rows.dailyMissions, &DailyMissionInfo_P::MissionId, "MissionId",
                     {MyStrings::LanSheet_DailyMissionName, MyStrings::LanSheet_DailyMissionDesc});
    // A ladder is named on the row of its first goal.
    const Texts achievements(rows, MyStrings::AchieveTableFileName);
    for (const AchieveGroup& group : rows.achievements) {
        for (const char* sheet : {MyStrings::LanSheet_AchieveName, MyStrings::LanSheet_AchieveDesc})
            achievements.Require(group.FirstRow, "Group", sheet, std::to_string(group.Group));
    }
    Texts(rows, MyStrings::CashShopTableFileName)
        .RequireEach(rows.cashShop, &CashShopInfo::CashShopId, "CashShopId", {MyStrings::LanSheet_ShopName});
    Texts(rows, MyStrings::GoldShopTableFileName)
        .RequireEach(rows.goldShop, &GoldShopInfo::GoldShopId, "GoldShopId", {MyStrings::LanSheet_ShopName});
    Texts(rows, MyStrings::PackageShopTableFileName)
        .RequireEach(rows.packageShop, &PackageShopInfo::PackageShopId, "PackageShopId",
                     {MyStrings::LanSheet_ShopName});
    Texts(rows, MyStrings::ChestShopTableFileName)
        .RequireEach(rows.chestShop, &ChestShopInfo::ChestShopId, "ChestShopId", {MyStrings::LanSheet_ShopName});
}

}  // namespace velmora
