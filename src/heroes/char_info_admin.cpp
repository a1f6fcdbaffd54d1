/*
 * Turns a fighter's current stats, its skill's trigger rate and its hero id into one block of text
 * for a single label.
 */
#include "heroes/char_info_admin.h"

#include "battle/units/char_base.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"

namespace velmora {

VELMORA_COMPONENT(CharInfoAdmin, infoLabel, OnCloseCharInfoAdmin);

void CharInfoAdmin::SetCharInfoAdmin(Ref<CharBase> fighter) {
    const CharStat& stat = fighter->currCharStat();
    // The order of this table is the order of the lines on screen, so a new stat needs just one
    // more entry.
    const std::pair<const char*, FormatArgument> lines[] = {
        {"Atk", stat.Atk},
        {"Hp", stat.Hp},
        {"PhyDef", stat.PhyDef},
        {"MagDef", stat.MagDef},
        {"CriPercent", stat.CriPercent},
        {"CriDamage", stat.CriDamage},
        {"Evade", stat.Evade},
        {"MoveSpeed", stat.MoveSpeed},
        {"AtkSpeed", stat.AtkSpeed},
        {"AtkDelay", stat.AtkDelay},
        {"AtkRange", stat.AtkRange},
        {"Skill Trigger", fighter->currSkillInfo().TriggerRate},
    };
    std::string text = "Name = " + fighter->charInfo().CharId;
    // Each line starts with its own break, which puts it below the name; an Atk of 12.5 is added
    // as "Atk = 12.50".
    for (const auto& [caption, value] : lines) text += Format("\n{0} = {1:f2}", caption, value);
    infoLabel->SetText(text);
}

}  // namespace velmora
