/*
 * Draws the full hero card and handles its touches. Both public setters go through Fill and then
 * add level, enhancement and power. A tap either opens the hero screen or completes a placement,
 * depending on the roster's IsUseRelease. A drag runs from OnPress through OnDrag to Drop, with
 * _isPressed as the sign that a hold is under way and _index as the slot the card came from. While
 * held, the card's panel is raised above its neighbours, and each way out of a drag has to lower
 * it again.
 */
#include "heroes/char_item.h"

#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget_tween.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_setting_manager.h"
#include "heroes/hero_records.h"
#include "heroes/neighbour_screens.h"
#include "player/game_data.h"

namespace velmora {
namespace {

constexpr float kPowerIconMaxX = -35;
constexpr float kFlashInTime = 0.2f, kFlashOutDelay = 0.5f, kFlashOutTime = 0.4f;

constexpr int kMedalCount = 5;
constexpr int kHeldDepth = 300;
constexpr float kSnapDistance = 120;
constexpr float kSnapTime = 0.05f, kReturnTime = 0.1f, kLostReturnTime = 0.2f;
// Ties the delayed lowering in Drop to its cancelling in UIDepthUp; both must use the same name.
constexpr char kDepthCall[] = "UIDepthDown";

}  // namespace

VELMORA_COMPONENT(CharItem, charSprite, bgSprite, faceBgSprite, typeSprite, typeBgSprite, atkTypeSprite, charTypeSprite,
                  starSprite, selectSprite, upSprite, notHaveSprite, effImage, effObj, mpLabel, lvLabel, enhanceLabel,
                  populationLabel, powerLabel, powerSpriteObj, SelectChar, OnPress, OnDrag);

void CharItem::SetHaveCharItem(const GD_Char& hero, bool isShowEff) {
    Fill(hero, isShowEff, true);
    ShowProgress(_hero.Level, _hero.Enhance);
    ShowPower(HeroPower(_hero));
}

void CharItem::SetNotHaveCharItem(const GD_Char& hero, bool isShowEff, bool isPvPEnemy) {
    Fill(hero, isShowEff, false);
    // Level and enhancement read 0 on a shaded card, except while the PvP preview is open, where
    // the record's own values are shown.
    const bool showsProgress = IsPvPPreviewOpen();
    ShowProgress(showsProgress ? _hero.Level : 0, showsProgress ? _hero.Enhance : 0);
    ShowPower(HeroPower(_hero, isPvPEnemy ? HeroOwner::PvPOpponent : HeroOwner::Player));
}

void CharItem::Fill(const GD_Char& hero, bool isShowEff, bool isOwned) {
    ShowEff(isShowEff);
    // This has to come before the lines below, which read _hero and _row and no longer the
    // argument.
    ShowHero(hero, *charSprite, "img_frame_class_half_0{0}");
    _isHaveChar = isOwned;
    // An opponent's record, or a damaged one, can claim more stages than there are.
    const int medal = std::min(_hero.Transcend, kMedalCount);
    // Replaces the type background that the card has without a medal, so it must follow ShowHero.
    // Transcend 7 is cut to 5 and shows medal 5; 0 leaves the background alone.
    if (medal > 0) typeBgSprite->SetSprite(Format("img_unit_medal_0{0}", medal));
    notHaveSprite->SetActive(!isOwned);
    selectSprite->SetActive(false);
    upSprite->SetActive(isOwned && RulesOf(_hero).Enhance(_hero).IsAllowed());
    mpLabel->SetText(ToText(CheckNeedMp()));
    populationLabel->SetText(ToText(_row.Population));
}

void CharItem::ShowProgress(int level, int enhance) {
    lvLabel->SetActive(true);
    lvLabel->SetText(Format("Lv.{0}", level));
    enhanceLabel->SetActive(true);
    enhanceLabel->SetText(Format("+{0}", enhance));
}

void CharItem::ShowPower(int power) {
    if (powerLabel) ShowPowerBesideIcon(*powerLabel, *powerSpriteObj, power, kPowerIconMaxX);
}

void CharItem::ShowEff(bool isShowEff) {
    if (!effImage) return;
    const Ref<Node> flash = effImage->NodeRef();
    // A card can be filled again while its last flash still runs; the old tweens would go on
    // changing the alpha against the new ones.
    Tween::CancelOn(flash);
    flash->SetActive(isShowEff);
    effObj->SetActive(isShowEff);
    if (!isShowEff) return;

    const auto fade = [image = effImage](float alpha) { image->SetAlpha(alpha); };
    fade(0);
    Tween::Value(flash, 0, 1, kFlashInTime, fade).With(Ease::OutQuad);
    // Both tweens are set up at once, so the delay counts from the start of the flash: bright at
    // 0.2 s, held until 0.5 s, dark at 0.9 s.
    Tween::Value(flash, 1, 0, kFlashOutTime, fade).With(Ease::OutQuad).After(kFlashOutDelay);
    WidgetTween::RestartAll(*effObj);
}

void CharItem::SelectChar() {
    CharSettingManager& roster = *CharSettingManager::instance;
    if (!roster.IsUseRelease) {
        roster.CurrentSelectChar = NodeRef();
        return PopupManager::instance->ShowCharInfoManager(PopupCharInfoType::CharInfo, _hero);
    }
    const GameData& data = *GameData::instance;
    // While a hero is waiting to be placed, a tap on a team card gives that card's slot to the
    // waiting hero. A tap on a card outside the team calls the placement off.
    if (data.IsCharInDeck(_hero.objectId))
        return roster.PlaceSelectedChar(data.GetCharIndexInCurrentTeam(_hero.objectId));
    roster.SetUseMode(false);
    roster.CurrentSelectChar = {};
}

void CharItem::OnPress(bool isPressed) {
    if (!isPressed) {
        // Releases also arrive for presses that were turned down below. Taking and clearing the
        // flag in one step lets Drop run once, and just for a card that was really held.
        if (std::exchange(_isPressed, false)) Drop();
        return;
    }
    const GameData& data = *GameData::instance;
    if (CharSettingManager::instance->IsUseRelease || _hero.objectId == MyStrings::None) return;
    if (!data.IsCharInDeck(_hero.objectId)) return;
    _isPressed = true;
    _index = data.GetCharIndexInCurrentTeam(_hero.objectId);
    // The card may still be gliding back from an earlier drop, and that tween would pull it away
    // from the finger.
    Tween::CancelOn(NodeRef());
    UIDepthUp();
}

void CharItem::OnDrag(Vec2 delta) {
    if (!_isPressed) return;
    // The delta comes in screen pixels, while the position is in UI units: at 0.5 units per pixel,
    // a move of 10 pixels shifts the card by 5.
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(delta * Screen::UiUnitsPerPixel(), 0));
}

void CharItem::Drop() {
    CharSettingManager& roster = *CharSettingManager::instance;
    const Vec2 position(GetNode().LocalPosition());
    const int nearest = roster.GetNearestInDeckCharBgIndex(position);
    const float returnTime = nearest < 0 ? kLostReturnTime : kReturnTime;
    // A swap needs another slot that is nearer than kSnapDistance. Held from slot 1, a card let go
    // 90 units from slot 3 swaps with it; at 150 units it returns to slot 1.
    const bool swaps =
        nearest >= 0 && nearest != _index && Distance(position, roster.GetInDeckCharBgPos(nearest)) < kSnapDistance;

    // A card that was only tapped has not moved, and must not lie above the screen that the tap opens.
    const Vec2 target = roster.GetInDeckCharBgPos(swaps ? nearest : _index);
    if (target == position && !swaps) return UIDepthDown();

    Tween::MoveLocal(NodeRef(), Vec3(target, 0), swaps ? kSnapTime : returnTime);
    // The card stays raised until it has arrived. A swap moves in 0.05 s but lowers the card after
    // 0.1 s, so it does not slip under its neighbours on the way.
    Invoke(kDepthCall, returnTime, [this] { UIDepthDown(); });
    if (swaps) roster.StartRoutine(roster._SwapTwoCharItem(_index, nearest));
}

void CharItem::UIDepthUp() {
    // A card caught again during its return still has a lowering pending, which would drop it in
    // the middle of the new hold.
    CancelInvoke(kDepthCall);
    GetNode().Get<Panel>()->depth = kHeldDepth;
}

void CharItem::UIDepthDown() {
    GetNode().Get<Panel>()->depth = 0;
}

// The pool hands this card out again, so nothing of a drag may be left on it.
void CharItem::OnDisable() {
    // With the flag cleared, a release that arrives after the card was put away does nothing.
    _isPressed = false;
    Tween::CancelOn(NodeRef());
    UIDepthDown();
}

}  // namespace velmora
