// The purchase sheet and the video player that a phone would supply, for a platform that only simulates them. They lie
// over everything else and swallow all input while they show.
#pragma once

#include <functional>

#include "engine/scene/instance.h"

namespace velmora {

namespace platform {
struct Product;
}

class Image;
class Label;
class ProgressBar;
class ShopCard;

class SimulatedSheets : public SingleInstance<SimulatedSheets> {
public:
    /// True if a sheet shows, and so has taken the key. It cancels a purchase, and leaves a video playing.
    bool TakeBackKey();

private:
    using Choice = std::function<void(bool)>;

    void OnLoad() override;
    void OfferProduct(const platform::Product& product, Choice decide);
    void Decide(bool isBuying);
    Routine PlayVideo();
    void EndVideo(bool isWatched);

    Ref<Node> storeSheet, videoSheet;
    Ref<ShopCard> productCard;
    Ref<Image> productSprite;
    Ref<Label> productLabel, priceLabel, secondsLabel;
    Ref<ProgressBar> videoBar;
    float videoSeconds = 3;

    Choice _decide, _finishVideo;
    RoutineHandle _video;
};

}  // namespace velmora
