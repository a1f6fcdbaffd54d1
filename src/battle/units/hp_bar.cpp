/*
 * Colours the bar and sets its draw order once in Init; after that, the switch on bgBar shows or
 * hides the whole bar.
 */
#include "battle/units/hp_bar.h"

#include "engine/scene/schema.h"
#include "engine/ui/progress_bar.h"

namespace velmora {
namespace {

constexpr Color kUnitColor = Color::FromRgba(0x00ff12ff);
constexpr Color kEnemyColor = Color::FromRgba(0xf6ff00ff);
constexpr Color kLostColor = Color::FromRgba(0xff2524ff);

}  // namespace

VELMORA_COMPONENT(HPBar, progressBar, bgBar, frame);

void HPBar::Init(bool isUnit, bool isShowOnStart, int orderLayer) {
    progressBar->barColor = isUnit ? kUnitColor : kEnemyColor;
    progressBar->SetValue(1);
    // With an orderLayer of 10 the fill draws at 12, over the background and frame at 11, so red
    // shows only where the fill has shrunk.
    progressBar->sortingOrder = orderLayer + 2;
    bgBar->sortingOrder = frame->sortingOrder = orderLayer + 1;
    bgBar->color = kLostColor;
    bgBar->SetActive(isShowOnStart);
}

void HPBar::UpdateValue(float value) {
    bgBar->SetActive(true);
    progressBar->SetValue(value);
}

void HPBar::Hide() {
    bgBar->SetActive(false);
}

}  // namespace velmora
