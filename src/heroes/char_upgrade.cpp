/*
 * Fills the list of upgrade rows and passes a tap on a row's button to CharSettingManager. Each
 * row remembers its kind and step, so after an upgrade Refresh can fill it again in place from the
 * new record. The rows only preview: they build the forms before and after on copies of the hero
 * and ask the grade's rules for price and permission. The upgrade itself is checked again when it
 * is carried out.
 */
#include "heroes/char_upgrade.h"

#include "core/my_strings.h"
#include "core/notice/simple_notice.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_item.h"
#include "heroes/char_setting_manager.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "tables/char_table.h"

namespace velmora {
namespace {

constexpr char kRowTemplate[] = "CharUpgradeItem";
constexpr const char* kTranscendTitles[] = {"UIUnit/UNIT_INFO_LBL_Transcend1", "UIUnit/UNIT_INFO_LBL_Transcend2",
                                            "UIUnit/UNIT_INFO_LBL_Transcend3"};

// Takes the hero by value, so the caller's record keeps its own step.
GD_Char AtTranscend(GD_Char hero, int transcend) {
    hero.Transcend = transcend;
    return hero;
}

}  // namespace

VELMORA_COMPONENT(CharUpgradeItem, charA, charB, typeLabel, levelMaxUpLabel, upgradeAbilityLabel, prerequisiteLabel,
                  moneyLabel, valueLabel, upgradeButtonLabel, buffLabel, moneySprit, upgradeButton, upgradeEndObj,
                  upgradeInfoObj, valueObj, UpgradeChar);
VELMORA_COMPONENT(CharUpgrade, rows);

void CharUpgradeItem::SetCharUpgradeEvolveItem(const GD_Char& hero) {
    _upgradeType = UpgradeType::Evolve;
    const GradeRules rules = RulesOf(hero);
    // The first card is built back to the unevolved form instead of showing the hero as it is,
    // because this row is also drawn, as done, for a hero that has already evolved.
    GD_Char firstForm = AtTranscend(hero, 0);
    firstForm.CharId = MyStrings::GetAnimCharId(hero.CharId);
    ShowCards(hero, firstForm, Evolved(hero));
    ShowGains(RowOf(Evolved(hero)).AbilityBuffInfoList, rules.EvolvedMaxLevel(0));

    typeLabel->SetTextKey("UIUnit/UNIT_INFO_LBL_Evolve");
    upgradeAbilityLabel->SetTextKey("UIUnit/UNIT_INFO_LBL_EvolveStats");
    upgradeButtonLabel->SetTextKey("UIUnit/UNIT_INFO_BTN_Evolve");
    prerequisiteLabel->SetText(Tr("UIUnit/UNIT_INFO_LBL_EnhancePlus", rules.EvolveEnhance()));
    const UpgradeOffer offer = rules.Evolve(hero, GameData::instance->GetTotalCash());
    ShowOffer(hero, offer.cost, hero.IsEvolve, offer.IsAllowed());
}

void CharUpgradeItem::SetCharUpgradeTranscendItem(const GD_Char& hero, int step) {
    _upgradeType = UpgradeType::Transcend;
    _transcendGrade = step;
    const GradeRules rules = RulesOf(hero);
    const GD_Char evolved = Evolved(hero);
    // Guards the title table, which covers steps 0 to 2.
    const bool isKnownStep = step < std::ssize(kTranscendTitles);
    // Row 0 compares the evolved hero at Transcend 0 and 1, row 1 at 1 and 2. The evolved form is
    // used even for a hero that has yet to evolve.
    ShowCards(hero, AtTranscend(evolved, step), AtTranscend(evolved, step + 1));
    // The at() throws for a step the evolved hero's row does not list; ShowCharUpgrade limits the
    // steps so that this is not reached.
    ShowGains(RowOf(evolved).TranscendBuffInfoList.at(step).BuffInfoList,
              isKnownStep ? rules.EvolvedMaxLevel(step + 1) : 0);

    if (isKnownStep) typeLabel->SetTextKey(kTranscendTitles[step]);
    upgradeAbilityLabel->SetTextKey("UIUnit/UNIT_INFO_LBL_TranscendStats");
    upgradeButtonLabel->SetTextKey("UIUnit/UNIT_INFO_BTN_Transcend");
    prerequisiteLabel->SetText(Tr("UIUnit/UNIT_INFO_LBL_Evolve") + ", " +
                               Tr("UIUnit/UNIT_INFO_LBL_EnhancePlus", RulesOf(evolved).TranscendEnhance(step)));
    // Every open row looks as the next step does, whether or not the hero has evolved yet.
    const bool looksEnabled = rules.Transcend(evolved, GameData::instance->GetTotalCash()).IsAllowed();
    // Transcend counts the finished steps, so at Transcend 1 row 0 is done and row 1 is still
    // open.
    ShowOffer(hero, rules.TranscendGems(step).value_or(0), hero.Transcend > step, looksEnabled);
}

// Works from the kind and step saved when the row was first filled, so one of the two Set methods
// must have run before.
void CharUpgradeItem::Refresh(const GD_Char& hero) {
    if (_upgradeType == UpgradeType::Evolve) return SetCharUpgradeEvolveItem(hero);
    SetCharUpgradeTranscendItem(hero, _transcendGrade);
}

void CharUpgradeItem::ShowCards(const GD_Char& hero, GD_Char before, GD_Char after) {
    // Both cards show the power of the hero as it is now, not a power worked out for either form.
    const int power = HeroPower(hero, CharInfoManager::instance->Owner());
    for (const auto& [card, form] : {std::pair(charA, &before), std::pair(charB, &after)}) {
        card->SetHaveCharItem(CommonData::CopyGDChar(*form));
        card->upSprite->SetActive(false);
        card->ShowPower(power);
    }
}

void CharUpgradeItem::ShowGains(const std::vector<BuffInfo>& buffs, int levelCap) {
    levelMaxUpLabel->SetText(Tr("UIUnit/UNIT_INFO_LBL_MaxLvUp", levelCap));
    // Runs over the labels and not the buffs, so text from an earlier filling is cleared: with
    // three labels and two buffs the third becomes empty. Buffs beyond the last label are not
    // shown.
    for (std::size_t line = 0; line < buffLabel.size(); ++line) {
        buffLabel[line]->SetText(line < buffs.size() ? CharTable::GetCharAbilityString(buffs[line]) : "");
    }
}

void CharUpgradeItem::ShowOffer(const GD_Char& hero, int price, bool isDone, bool looksEnabled) {
    upgradeEndObj->SetActive(isDone);
    upgradeInfoObj->SetActive(!isDone);
    // A hero without an objectId of its own, or a screen that is not editable, gets the plain
    // price in place of the button. Both labels receive the price, so whichever is visible is
    // right.
    const bool hasButton = hero.objectId != MyStrings::None && CharInfoManager::instance->IsEditable();
    upgradeButton->SetActive(hasButton);
    valueObj->SetActive(!hasButton);

    // Changes the look alone. A greyed button can still be tapped, and the upgrade then explains
    // the refusal.
    const LabelType style = looksEnabled ? LabelType::Normal : LabelType::Disable;
    upgradeButton->SetSprite(looksEnabled ? "btn_05_n" : "btn_04_d");
    moneySprit->SetSprite(looksEnabled ? "ico_gem_n" : "ico_gem_d");
    CommonData::ChangeLabel(moneyLabel, LabelSize::Normal, style, true);
    CommonData::ChangeLabel(upgradeButtonLabel, LabelSize::Small, style, true);
    moneyLabel->SetText(ToText(price));
    valueLabel->SetText(ToText(price));
}

void CharUpgradeItem::UpgradeChar() {
    _upgradeType == UpgradeType::Evolve ? CharSettingManager::instance->EvolveChar() : UpgradeTranscendChar();
}

// The count of finished steps is also the index of the next one. At Transcend 1, row 1 transcends,
// row 2 tells the player that an earlier step is missing, and row 0 does nothing.
void CharUpgradeItem::UpgradeTranscendChar() {
    const int nextStep = CharInfoManager::instance->gd_Char.Transcend;
    if (_transcendGrade == nextStep) CharSettingManager::instance->TranscendChar();
    if (_transcendGrade > nextStep) SimpleNotice::instance->AddNotice(Tr("NoticeTicker/TrancendNotEnough"));
}

// Adds rows without clearing the list, so DestroyCharUpgrade belongs between two showings.
void CharUpgrade::ShowCharUpgrade(const GD_Char& hero) {
    const auto addRow = [this](std::string name) {
        const Ref<CharUpgradeItem> row = rows->Add<CharUpgradeItem>(kRowTemplate);
        row->GetNode().name = std::move(name);
        return row;
    };
    addRow("Evolve")->SetCharUpgradeEvolveItem(hero);
    // The smaller limit wins, which keeps each step inside the buff list. A maximum of 3 with two
    // listed steps gives the rows Transcend1 and Transcend2, for steps 0 and 1.
    const int steps =
        std::min<int>(RulesOf(hero).MaxTranscend(), std::ssize(RowOf(Evolved(hero)).TranscendBuffInfoList));
    for (int step = 0; step < steps; ++step) {
        addRow(Format("Transcend{0}", step + 1))->SetCharUpgradeTranscendItem(hero, step);
    }
}

void CharUpgrade::Refresh(const GD_Char& hero) {
    for (const Ref<CharUpgradeItem>& row : rows->Rows<CharUpgradeItem>()) row->Refresh(hero);
}

void CharUpgrade::DestroyCharUpgrade() {
    rows->Clear();
}

}  // namespace velmora
