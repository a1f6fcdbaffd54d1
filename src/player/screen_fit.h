// Components that keep the interface clear of the edges of very wide or very tall screens, and the watcher that tells
// them when the window's size changes.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/instance.h"

namespace velmora {

class MyScreenSizeManager : public Component {
public:
    using Handler = std::function<void(int width, int height)>;

    /// The latest one.
    static inline Ref<MyScreenSizeManager> instance;

    /// The handler lapses with its owner.
    void Subscribe(Ref<Component> owner, Handler handler);
    virtual void OnScreenSizeChange(int width, int height);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vec2 lastScreenSize{0};
    std::vector<std::pair<Ref<Component>, Handler>> ScreenSizeChangeEvent;
};

/// Moves its node away from the sides that are used, by a share of each side's value.
class EdgeOffsets : public Component {
public:
    bool useTopOffset = false, useBottomOffset = false, useLeftOffset = false, useRightOffset = false;
    int topOffsetValue = 0, bottomOffsetValue = 0, leftOffsetValue = 0, rightOffsetValue = 0;

protected:
    void SaveOrgValue();
    /// Always from where the node was laid out, so that repeated calls do not add up.
    void Place(float share);

private:
    Vec2 Shift(float share) const;

    Vec2 _laidOutAt{0};
};

/// For screens wider than 1.9 to 1; it follows the window's size.
class IPhoneXLandscapeRatio : public EdgeOffsets {
public:
    void UpdateOffset();

private:
    void OnStart() override;
    Routine FollowScreenSize();
};

/// For screens taller than 1.9 to 1; it acts once.
class IPhoneXRatio : public EdgeOffsets {
public:
    void UpdateOffset();

private:
    void OnCreate() override;
};

/// Enlarges its picture on such a tall screen.
class TitleIPhoneXHeight : public Component {
private:
    void OnCreate() override;

    int addSize = 0;
};

}  // namespace velmora
