// The attributes that kinds of widget share, and the checked names that attributes hold.
#pragma once

#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace velmora {

/// These throw for a name that is unknown, which in a scene file fails the build. An empty name is nothing.
const SpriteFrame* RequireSprite(std::string_view name);
std::string RequireText(std::string_view sheetAndKey);

class SceneLibrary;
/// Makes English count as damaged if it lacks a text that the scenes spell out as "Sheet/KEY": one in an attribute of
/// a text, or of a sheet that English has. A scene could not be built without it.
void RequireSceneTexts(const SceneLibrary& scenes);

template <class T>
void DescribeWidget(Schema<T>& schema) {
    schema.template Property<Vec2>("size", &T::SetSize)
        .template Property<Side>("pivot", &T::SetPivot)
        .template Property<float>("alpha", &T::SetAlpha)
        .Field("stretch", &T::stretch)
        .Field("order", &T::sortingOrder)
        .Field("touchable", &T::touchable)
        .Field("touchMargin", &T::touchMargin)
        .Field("tap", &T::onTap)
        .Field("press", &T::onPress)
        .Field("drag", &T::onDrag);
    // Multiplying keeps an `alpha` that came first.
    schema.template Property<Color>(
        "color", [](Widget& widget, Color color) { widget.color = color.WithAlpha(color.a * widget.Alpha()); });
}

template <class T>
void DescribeImage(Schema<T>& schema) {
    DescribeWidget(schema);
    schema.Field("mode", &T::mode)
        .Field("fill", &T::fillAmount)
        .Field("fillDirection", &T::fillDirection)
        .Field("additive", &T::additive)
        .Field("grey", &T::grey)
        .Field("flipX", &T::flipX)
        .Field("flipY", &T::flipY);
    schema.template Property<std::string>("sprite", [](Image& image, const std::string& name) {
        RequireSprite(name);
        image.SetSprite(name);
    });
}

}  // namespace velmora
