/*
 * Drives the look of one fighter through its skeletons, shadow, touch area and HP bar. Attach
 * comes first, since the other methods use the body it finds. One of the dressing methods should
 * follow before SetTouchable and ShowHpBar, because these hand on the draw order that dressing
 * leaves in _orderInLayer. Positions for blows, bullets and the bar are all read from named slots
 * through SlotPoint.
 */
#include "battle/units/fighter_figure.h"

#include "battle/units/battle_utils.h"
#include "battle/units/camp_skin_utils.h"
#include "battle/units/figure_names.h"
#include "battle/units/hp_bar.h"
#include "battle/units/skeleton_utils.h"
#include "battle/units/skill_utils.h"
#include "core/my_strings.h"
#include "engine/pool/pool.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"

namespace velmora {
namespace {

constexpr std::string_view kCurrPos = "CurrPos";
constexpr std::string_view kHitPos = "HitPos";
constexpr std::string_view kAtkPos = "AtkPos";
constexpr Vec2 kShadowPerWidth{0.8f, 0.22f};
constexpr float kHpBarDrop = 1;
constexpr float kHpBarDepth = -0.2f;

}  // namespace

void FighterFigure::Attach(Node& node, std::function<void(const std::string&)> onEvent) {
    // The lookups and the subscription are done once and kept for later lives. Subscribing again
    // at each life would add one more handler each time.
    if (!_body) {
        _body = node.GetInChildren<Skeleton>();
        _body->Subscribe(std::move(onEvent));
        // A fallen fighter fades as one, and so does a stealthy one.
        _body->fadesWhole = true;
        _skeletons = node.GetAllInChildren<Skeleton>(true);
        _campSkinUtils = node.GetInChildren<CampSkinUtils>();
    }
    StopAnimating();
    ToSetupPose();
}

void FighterFigure::DressAsFighter(bool isEvolved) {
    // The order follows from the height at which the body stands now, so the fighter must be in
    // place before it is dressed.
    _orderInLayer = BattleUtils::GetCharSkeletonLayerWithPosY(_body->GetNode().Position().y);
    SkeletonUtils::SetSkeletonLayer(_body->NodeRef(), MyStrings::Layer_Default, _orderInLayer);
    SkeletonUtils::SetSkin(_body, isEvolved ? MyStrings::skin_evolve : MyStrings::skin_normal);
    SkeletonUtils::SetIdleHighAnimIfPossible(_body->NodeRef());

    // The shadow is a child of the body and is kept for later lives, with the size it got first. A
    // body 2 wide gets a shadow of 1.6 by 0.44.
    if (!_shadow) {
        _shadow = Template::Named("FighterShadow").Instantiate(_body->NodeRef())->Get<Image>();
        _shadow->SetSize(kShadowPerWidth * _body->Bounds().Size().x);
    }
    _shadow->sortingOrder = BattleUtils::defaultBgEffSkeletonLayer + 1;
    // A kept shadow may still have the alpha of an earlier fade, so it is matched to the body
    // again.
    _shadow->SetAlpha(Alpha());
}

void FighterFigure::DressAsStageCamp() {
    _orderInLayer = 0;
    SkeletonUtils::SetSkeletonCampLayer(_body->NodeRef(), MyStrings::Layer_Default, _orderInLayer);
}

void FighterFigure::DressAsResearchCamp(int campLevel) {
    if (!_campSkinUtils) return;
    // The level first, so that the parts which it shows get their draw orders too.
    _campSkinUtils->SetSkinLevel(campLevel);
    _campSkinUtils->InitForBattle();
    // The highest order among the parts wins, so that what is ordered by it later is not placed by
    // a lower part.
    for (const Ref<Skeleton>& part : _skeletons) _orderInLayer = std::max(_orderInLayer, part->sortingOrder);
}

void FighterFigure::SetTouchable(bool touchable) {
    Ref<TouchArea> area = _body->GetNode().Get<TouchArea>();
    // The area is made when touch is first switched on. Switching it off on a figure without one
    // does nothing.
    if (!area && touchable) {
        const Rect bounds = _body->Bounds();
        area = _body->GetNode().Add<TouchArea>();
        // The height is measured from the figure's origin and not from the bottom of its bounds:
        // bounds from -0.2 to 3 give an area 3 high, standing on its bottom edge.
        area->SetSize({bounds.Size().x, bounds.max.y});
        area->SetPivot(Side::Bottom);
    }
    if (!area) return;
    area->SetEnabled(touchable);
    area->sortingOrder = _orderInLayer;
}

bool FighterFigure::HasAnim(std::string_view name) const {
    return _body->HasAnimation(name);
}

void FighterFigure::Play(std::string_view name, bool loop) {
    // The body alone decides whether the animation exists; a camp's parts are not asked.
    if (!HasAnim(name)) return;
    _body->SetAnimation(0, name, loop);
    if (_campSkinUtils) _campSkinUtils->SetAnimation(name, loop);
}

void FighterFigure::Queue(std::string_view name, bool loop) {
    if (!HasAnim(name)) return;
    _body->AddAnimation(0, name, loop);
    if (_campSkinUtils) _campSkinUtils->AddAnimation(name, loop);
}

void FighterFigure::StopAnimating() {
    _body->ClearTracks();
}

void FighterFigure::ToSetupPose() {
    _body->SetToSetupPose();
}

void FighterFigure::SetTimeScale(float scale) {
    for (const Ref<Skeleton>& skeleton : _skeletons) skeleton->timeScale = scale;
}

void FighterFigure::SetMirrored(bool mirrored) {
    for (const Ref<Skeleton>& skeleton : _skeletons) skeleton->flipX = mirrored;
}

float FighterFigure::Alpha() const {
    return _body->color.a;
}

void FighterFigure::SetAlpha(float alpha) {
    _body->color.a = alpha;
    // The shadow is an image of its own, so the body's colour does not reach it.
    if (_shadow) _shadow->SetAlpha(alpha);
}

Vec3 FighterFigure::CurrPos() const {
    return SlotPoint(*_body, {kCurrPos, "CenterPos", kHitPos});
}

Vec3 FighterFigure::CenterPos() const {
    return SlotPoint(*_body, {"CenterPos", kHitPos});
}

Vec3 FighterFigure::HitPos() const {
    return SlotPoint(*_body, {kHitPos});
}

Vec3 FighterFigure::AtkPos(AtkPosType type) const {
    // A figure without the attack slot strikes from its CurrPos slot. SkillAtkPos has no such
    // second choice and goes straight to the fighter's own position.
    if (type == AtkPosType::AtkPos) return SlotPoint(*_body, {kAtkPos, kCurrPos});
    return type == AtkPosType::CurrPos ? SlotPoint(*_body, {kCurrPos}) : SlotPoint(*_body, {});
}

Vec3 FighterFigure::SkillAtkPos(AtkPosType type) const {
    switch (type) {
        case AtkPosType::AtkPos: return SlotPoint(*_body, {kAtkPos});
        case AtkPosType::CurrPos: return SlotPoint(*_body, {kCurrPos});
        case AtkPosType::SkillPos: return SlotPoint(*_body, {"SkillPos"});
        default: return SlotPoint(*_body, {});
    }
}

Vec3 FighterFigure::BulletPos() const {
    return SlotPoint(*_body, {"BulletPos", kCurrPos});
}

Vec3 FighterFigure::SkillBulletPos() const {
    return SlotPoint(*_body, {"SkillBulletPos", kCurrPos});
}

Vec3 FighterFigure::HPBarPos() const {
    const Vec3 feet = _body->GetNode().Position();
    // Only the height comes from the slot, so the bar stays over the feet when the slot lies to
    // one side. With the feet at y 0 and the slot at y 4, the bar is at y 3.
    return {feet.x, SlotPoint(*_body, {"HPBarPos"}).y - kHpBarDrop, feet.z + kHpBarDepth};
}

void FighterFigure::ShowHpBar(bool isUnit, bool isShowOnStart) {
    RemoveHpBar();
    const Ref<Node> bar = Pool::Named(MyStrings::Pool_Char).SpawnAt(MyStrings::HPBar, HPBarPos(), _body->NodeRef());
    // The bar is a child of the body, so the inverse scale keeps its size the same on every
    // figure: a body at 0.5 gives the bar 2, which makes 1 in all.
    bar->SetLocalScale(1 / _body->GetNode().LocalScale().x);
    _hpBar = bar->Get<HPBar>();
    _hpBar->Init(isUnit, isShowOnStart, _orderInLayer);
    SkillUtils::Instance()->AddHPBar(_hpBar);
}

void FighterFigure::SetHpShare(float share) {
    if (_hpBar) _hpBar->UpdateValue(share);
}

void FighterFigure::RemoveHpBar() {
    // The exchange empties the member as the bar is handed over, so a second call, or a later
    // SetHpShare, does nothing.
    if (_hpBar) SkillUtils::Instance()->RemoveHPBar(std::exchange(_hpBar, {}));
}

}  // namespace velmora
