// The slots, animations, events, portraits and clips that the tables and the code expect of the baked art and sound.
#include <filesystem>

#include "core/my_strings.h"
#include "core/sound/sound_types.h"
#include "engine/assets/atlas.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/pool/pool.h"
#include "engine/skeleton/rig.h"
#include "support/game_test.h"
#include "support/tables_test.h"
#include "tables/char_table.h"
#include "tables/skill_table.h"

namespace velmora {
namespace {

using ShippedFigures = test::TablesTest;
using ShippedEffects = test::GameTest;

// Throws for a missing bundle as well as for a missing figure, so callers may dereference the
// result at once. Only the bundle's name is lowered; the figure's name must match as it is.
std::shared_ptr<const Rig> LoadRig(const std::string& bundleName, const std::string& name) {
    const auto bundle = Bundle::Open(Bundle::PathOf(ToLower(bundleName)));
    const auto rig = bundle ? bundle->FindRig(name) : nullptr;
    if (!rig) throw Error("there is no figure " + name);
    return rig;
}

// False when the animation is missing, and also when the event occurs twice, since a second one
// would fire its handler again.
bool HasEvent(const Rig& rig, std::string_view animation, std::string_view event) {
    const Rig::Animation* found = rig.FindAnimation(animation);
    return found && std::ranges::count(found->events, event, &Rig::Event::name) == 1;
}

// The size suffix is dropped from the event's name: "play_S" must carry "playCompleted". A name
// without an underscore is used whole.
bool Completes(const Rig& rig, const std::string& animation) {
    return HasEvent(rig, animation, animation.substr(0, animation.find('_')) + "Completed");
}

/// Its events "atk1", "skill2" and so on.
int CountBlows(const Rig& rig, std::string_view animation) {
    const Rig::Animation* found = rig.FindAnimation(animation);
    // Looks at the last character, so "atk2" counts and "atkCompleted" does not.
    const auto isBlow = [](const Rig::Event& event) { return std::isdigit(event.name.back()) != 0; };
    return found ? static_cast<int>(std::ranges::count_if(found->events, isBlow)) : 0;
}

// Sorts the bullet kinds into two families with different animations: summoned ones play where
// they appear, the others fly and may then hit.
void ExpectBulletOfKind(const Rig& rig, BulletType kind) {
    using enum BulletType;
    const bool isSummoned = kind == Spawn || kind == SpawnPos || kind == Attach || kind == TweenMeteo;
    if (isSummoned) {
        // Variants such as "play_m" are held to the same rule as "play" itself.
        for (const Rig::Animation& animation : rig.animations) {
            if (!animation.name.starts_with("play")) continue;
            EXPECT_TRUE(Completes(rig, animation.name) && CountBlows(rig, animation.name) > 0) << animation.name;
        }
        // The loop above passes when there is nothing to check, so the animation's presence is
        // asked for separately.
        EXPECT_TRUE(rig.FindAnimation("play") || rig.FindAnimation("play_m"));
        return;
    }
    EXPECT_FALSE(rig.FindAnimation("start") || rig.FindAnimation("play"));
    EXPECT_TRUE(rig.FindAnimation(kind == Missile ? "idle" : "move"));
    if (kind == PassThroughArrow || kind == Bomb || kind == SmartBomb) EXPECT_TRUE(Completes(rig, "move"));
    // Arrows and missiles must have a hit; for the other flying kinds it is optional, but has to
    // be whole if it is there.
    if (kind == Arrow || kind == Missile || rig.FindAnimation("hit")) {
        EXPECT_TRUE(Completes(rig, "hit") && CountBlows(rig, "hit") > 0);
    }
}

// Takes a null skill for a fighter that has none, and then skips the skill animations.
void ExpectFighter(const CharInfo& row, const Rig& rig, const SkillInfo* skill) {
    EXPECT_TRUE(rig.FindAnimation("walk") && Completes(rig, "groggy") && HasEvent(rig, "die", "dieStopMoveBack"));
    EXPECT_TRUE(Completes(rig, "atk"));
    // Both forms of a hero share one figure and differ by skin, "1" for the plain form and "2" for
    // the evolved one.
    EXPECT_NE(rig.FindSkin(row.IsEvolve ? "2" : "1"), Rig::kNone);
    // A fighter without a bullet deals its hits from the attack animation itself, so the blows
    // there must match the table. Arrows are counted together with their bullet in a later test.
    if (!row.HasBullet) EXPECT_EQ(CountBlows(rig, "atk"), row.AtkCount);
    if (!skill) return;
    EXPECT_TRUE(Completes(rig, "skill") && CountBlows(rig, "skill") > 0);
    const SkillType first = skill->SkillItemList.at(0).SkillType;
    // The equality works both ways: a skill that starts with stealth or teleport needs a complete
    // cast, and any other must not have one.
    EXPECT_EQ(Completes(rig, "skillcast"), first == SkillType::Stealth || first == SkillType::Teleport);
}

TEST_F(ShippedFigures, EveryCharacterHasItsSlotsAnimationsAndPortrait) {
    for (const CharInfo& row : CharTable::instance->tableList) {
        SCOPED_TRACE(row.CharId);
        const std::string id = MyStrings::GetAnimCharId(row.CharId);
        const auto rig = LoadRig(id, id);
        for (const char* slot : {"CurrPos", "HitPos", "HPBarPos"}) EXPECT_TRUE(rig->FindSlot(slot)) << slot;
        EXPECT_TRUE(rig->FindAnimation("idle") && Completes(*rig, "die"));
        if (row.IsCamp) {
            EXPECT_TRUE(rig->FindAnimation("hit") && rig->FindAnimation("atk"));
            // The plain "camp" is let off the icon.
            EXPECT_TRUE(id == "camp" || FindSprite("ico_" + id));
        } else {
            ExpectFighter(row, *rig, SkillTable::instance->FindSkillInfo(id));
            EXPECT_TRUE(FindSprite(id + (row.IsEvolve ? "_2" : "_1")));
        }
    }
}

TEST_F(ShippedFigures, EveryBulletHasTheAnimationsOfItsKind) {
    for (const CharInfo& row : CharTable::instance->tableList) {
        SCOPED_TRACE(row.CharId);
        const std::string id = MyStrings::GetAnimCharId(row.CharId);
        if (row.HasBullet) {
            const auto bullet = LoadRig(id, MyStrings::GetBulletName(id));
            ExpectBulletOfKind(*bullet, row.BulletType);
            if (row.BulletType == BulletType::Arrow) {
                // Each arrow loosed lands its own blows, so the two counts multiply: two arrows of
                // three blows need an AtkCount of 6.
                EXPECT_EQ(CountBlows(*LoadRig(id, id), "atk") * CountBlows(*bullet, "hit"), row.AtkCount);
            }
        }
        const SkillInfo* skill = SkillTable::instance->FindSkillInfo(id);
        if (!skill || !skill->HasBullet || row.IsCamp) continue;
        // The skunk's cloud is summoned, yet drifts.
        const BulletType kind = id == "skunk" ? BulletType::PassThroughArrow : skill->BulletType;
        ExpectBulletOfKind(*LoadRig(id, MyStrings::GetSkillBulletName(id)), kind);
    }
}

TEST_F(ShippedEffects, EveryEffectThatATableNamesIsPooledAndComesToAnEnd) {
    // The pool is examined only once the game has run as far as the lobby.
    Start();
    Play("wait-for Lobby");
    std::vector<std::string> names{"evade_ef", "critical_ef",   "immunity_ef", "explosion_ef",
                                   "meteo_ef", "invincible_ef", "healing_ef",  "fear_ef"};
    // Kept apart from the other names because these must come in three sizes, while the rest may
    // have a single "play".
    std::vector<std::string> hitEffects;
    for (const CharInfo& row : CharTable::instance->tableList) {
        if (row.AtkHitEffType != HitEffType::None) hitEffects.push_back(MyStrings::GetHitEffName(row.AtkHitEffType));
    }
    names.insert(names.end(), hitEffects.begin(), hitEffects.end());
    for (const SkillInfo& skill : SkillTable::instance->Rows()) {
        for (const SkillItem& item : skill.SkillItemList) {
            if (item.SkillEff != "None") names.push_back(item.SkillEff);
        }
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Pool::Named("Eff").IsRegistered(name));
        const auto rig = LoadRig(name, name);
        const bool hasSizes = Completes(*rig, "play_S") && Completes(*rig, "play_M") && Completes(*rig, "play_L");
        // A hit effect with only "play" fails here, since it is found in the list above; a spell
        // or skill effect with only "play" passes.
        EXPECT_TRUE(hasSizes || (std::ranges::count(hitEffects, name) == 0 && Completes(*rig, "play")));
    }
    EXPECT_TRUE(LoadRig("meteo_ef", "meteo_ef")->FindSlot("AtkPos"));
    for (const char* spell : {"invincible_ef", "healing_ef", "fear_ef"}) {
        // Exactly one such event, or the spell's buff would be given never or twice.
        EXPECT_TRUE(HasEvent(*LoadRig(spell, spell), "play", "buffevent")) << spell;
    }
}

TEST_F(ShippedFigures, EverySoundHasAClip) {
    const Ref<AudioSource> source = Node::Create("Speaker")->Add<AudioSource>();
    for (const SfxType type : EnumValues<SfxType>()) EXPECT_NO_THROW(source->SetClip(EnumName(type)));
    for (const UISoundType type : EnumValues<UISoundType>()) {
        // The entry none stands for silence and has no clip to look for.
        if (type != UISoundType::none) EXPECT_NO_THROW(source->SetClip(EnumName(type)));
    }
}

/// How many files that this process holds open lie in a folder of this name.
int OpenFilesIn(std::string_view folder) {
    // Relies on Linux, where each open descriptor appears as a link to its file.
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // A descriptor may be closed between the listing and this read; the error code turns that
        // into a skipped entry instead of an exception.
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.find(folder) != std::string::npos) ++count;
    }
    return count;
}

// The game server loads the tables as well, and every file that it holds is a connection fewer at its cap.
TEST_F(ShippedFigures, TheTablesAreJudgedAgainstThePicturesWithoutKeepingAnAtlasOpen) {
    // Both lookups come before the count, one that finds its picture and one that does not, so a
    // file left open by either would show up.
    EXPECT_TRUE(HasSpriteNamed("squire_1"));
    EXPECT_FALSE(HasSpriteNamed("squire_9"));
    EXPECT_EQ(OpenFilesIn("/atlases/"), 0);
}

}  // namespace
}  // namespace velmora
