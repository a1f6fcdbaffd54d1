#include "tables/rows/art_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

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

/// Refuses the cell for whose sake play waits on an animation of a figure that the figure lacks, that deals no blow
/// where play waits for one, or that never closes, so that the fighter would stand in it for the rest of the battle.
class FigureMoves {
public:
    /// The figure and its bundle must outlive the judge.
    FigureMoves(const TableRows& rows, const char* fileName, std::string_view figure, std::string_view bundle)
        : _assets(*rows.assets), _fileName(fileName), _figure(figure), _bundle(bundle) {}

    const FigureAnimation* Find(std::string_view animation) const {
        return _assets.FindAnimation(_bundle, _figure, animation);
    }

    /// The animation, with a blow when `strikes`, else the `consequence` of its lack.
    const FigureAnimation& Require(std::size_t index, std::string_view column, std::string_view animation, bool strikes,
                                   std::string_view consequence) const {
        const FigureAnimation* found = Find(animation);
        if (!found || !found->ends || (strikes && found->blows == 0)) {
            Fail(index, column,
                 fmt::format("has no animation \"{}\" that {}, so {}", animation,
                             strikes ? "deals a blow and ends" : "ends", consequence));
        }
        return *found;
    }

    [[noreturn]] void Fail(std::size_t index, std::string_view column, std::string_view problem) const {
        FailRowOf(_fileName, index, column,
                  fmt::format("the figure \"{}\" in the bundle \"{}\" {}", _figure, _bundle, problem));
    }

private:
    const NamedAssets& _assets;
    const char* _fileName;
    std::string_view _figure, _bundle;
};

/// The fighter plays "skillcast" first only for these, and takes the rest of its skill once they are done.
bool IsPlayedBySkillcast(SkillType type) {
    return type == SkillType::Stealth || type == SkillType::Teleport;
}

/// The "skillcast" of a fighter leads to its skill only by a stealth or a teleport, which nothing else starts.
void RequireCastToMatch(const FigureMoves& moves, const SkillInfo& row, std::size_t index) {
    const SkillItem& first = row.SkillItemList.front();
    const auto column = [&] { return fmt::format("SkillType{}", first.Slot); };
    const auto type = [&] { return QuoteCell(EnumName(first.SkillType)); };
    const FigureAnimation* cast = moves.Find("skillcast");
    if (!CastsBeforeTheSkill(row.CharId, cast != nullptr)) {
        if (!IsPlayedBySkillcast(first.SkillType)) return;
        moves.Fail(index, column(),
                   fmt::format("plays no \"skillcast\" before its skill, which {} needs, so it never happens", type()));
    }
    if (!IsPlayedBySkillcast(first.SkillType)) {
        moves.Fail(index, column(),
                   fmt::format("casts by its \"skillcast\", which leads to the skill only for \"Stealth\" or "
                               "\"Teleport\", so {} is never cast",
                               type()));
    }
    if (!cast->ends) moves.Require(index, column(), "skillcast", false, "the fighter never goes on from it");
}

/// The animations whose skills fighters that are no camps cast: a camp's skill fires its plain bullet.
std::set<std::string, std::less<>> AnimationsCastByFighters(const TableRows& rows) {
    std::set<std::string, std::less<>> animations;
    for (const CharInfo& row : rows.chars) {
        if (!row.IsCamp) animations.insert(AnimationId(row.CharId));
    }
    return animations;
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
            const auto& key = KeyOf(rows[index].*id);
            for (const std::string_view sheet : sheets) Require(index, column, sheet, key);
        }
    }

private:
    static const std::string& KeyOf(const std::string& id) { return id; }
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

        // Every fighter attacks and falls, a camp too: the battle goes on when its fall ends.
        const FigureMoves moves(rows, file, animation, bundle);
        const FigureAnimation& attack = moves.Require(index, "CharId", "atk", true, "the fighter never strikes");
        moves.Require(index, "CharId", "die", false, "its fall never ends");
        // Its attack is split into that many blows, each of which deals its share.
        const int blows = std::min(attack.blows, kFighterAtkBlows);
        if (!row.HasBullet && blows != row.AtkCount) {
            FailRowOf(file, index, "AtkCount",
                      fmt::format("{} splits an attack into {} blows, and the \"atk\" of the figure \"{}\" in the "
                                  "bundle \"{}\" deals {}",
                                  row.AtkCount, row.AtkCount, animation, bundle, blows));
        }
    }
}

void TheArtOfTheSkills(const TableRows& rows) {
    const std::set<std::string, std::less<>> castByFighters = AnimationsCastByFighters(rows);
    for (std::size_t index = 0; index < rows.skills.size(); ++index) {
        const SkillInfo& row = rows.skills[index];
        const char* file = MyStrings::SkillTableFileName;
        if (castByFighters.contains(row.CharId)) {
            const std::string bundle = BundleOf(row.CharId);
            if (row.HasBullet)
                RequireFigure(rows, file, index, "HasBullet", "bullet", SkillBulletName(row.CharId), bundle);
            if (!row.SkillItemList.empty()) {
                // The first blow of "skill" starts the cool time, and each deals the skill.
                const FigureMoves moves(rows, file, row.CharId, bundle);
                moves.Require(index, "CharId", "skill", true, "the skill is never cast");
                RequireCastToMatch(moves, row, index);
            }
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
        const std::string animation = AnimationId(row.CharId);
        for (const char* sheet : {MyStrings::LanSheet_CharSkillTalk, MyStrings::LanSheet_CharGeneralTalk})
            characters.Require(index, "CharId", sheet, animation);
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
        const std::string key = std::to_string(group.Group);
        for (const char* sheet : {MyStrings::LanSheet_AchieveName, MyStrings::LanSheet_AchieveDesc})
            achievements.Require(group.FirstRow, "Group", sheet, key);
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
