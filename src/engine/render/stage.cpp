#include "engine/render/stage.h"

#include <unordered_map>

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/panel.h"

namespace velmora {
namespace {

/// A panel this many UI units from the camera has been put away, with all that is on it.
constexpr float kParkedDistance = 5000;
constexpr float kInvisibleAlpha = 0.002f;

enum class Role { Other, Drawable, Widget, Panel };

/// A failing dynamic_cast is slow, and most components fail, so each class is asked once.
Role RoleOf(Component& component) {
    static std::unordered_map<const std::type_info*, Role> roles;
    const auto [entry, isNew] = roles.try_emplace(&typeid(component), Role::Other);
    if (isNew) {
        if (dynamic_cast<Drawable*>(&component)) entry->second = Role::Drawable;
        if (dynamic_cast<Widget*>(&component)) entry->second = Role::Widget;
        if (dynamic_cast<Panel*>(&component)) entry->second = Role::Panel;
    }
    return entry->second;
}

class Stager {
public:
    explicit Stager(const Camera& camera) : _camera(camera), _viewport(camera.PixelViewport()) {}

    std::vector<Staged> Run() {
        Visit(Node::Root(), {.view = _camera.View(), .clip = _viewport});
        std::ranges::stable_sort(
            _staged, [](const Staged& a, const Staged& b) { return a.rank != b.rank ? a.rank < b.rank : a.z > b.z; });
        if (_camera.isUi) SortFigures();
        return std::move(_staged);
    }

private:
    /// Figures with no widget between them go by their own order, so that a part can lie behind its parent.
    void SortFigures() {
        for (auto first = _staged.begin(); first != _staged.end();) {
            const auto end = std::find_if(first, _staged.end(),
                                          [&](const Staged& item) { return item.widget || item.rank != first->rank; });
            std::ranges::stable_sort(first, end, {}, [](const Staged& item) { return item.drawable->sortingOrder; });
            first = std::max(end, first + 1);
        }
    }

    void Visit(const Node& node, Staged context) {
        if (_camera.Sees(node) && !AddComponents(node, context)) return;
        for (const auto& child : node.ChildList()) {
            if (child->ActiveSelf()) Visit(*child, context);
        }
    }

    /// Leaves in `context` what the children inherit. False when nothing below can be seen.
    bool AddComponents(const Node& node, Staged& context) {
        const size_t first = _staged.size();
        float widgetAlpha = 1;
        for (const auto& component : node.Components()) {
            const Role role = component->IsEnabled() ? RoleOf(*component) : Role::Other;
            if (role == Role::Other) continue;
            Widget* widget = role == Role::Drawable ? nullptr : static_cast<Widget*>(component.get());
            if (widget) {
                widgetAlpha *= Clamp01(widget->Alpha());
                ScaleAbout(node, widget->DrawScale(), context.view);
            }
            if (role == Role::Panel && !Enter(static_cast<Panel&>(*widget), context)) widgetAlpha = 0;
            _staged.push_back({static_cast<Drawable*>(component.get()), widget});
        }
        if (context.alpha * widgetAlpha < kInvisibleAlpha) {
            _staged.resize(first);
            return false;
        }
        context.alpha *= widgetAlpha;
        for (Staged& item : std::span(_staged).subspan(first)) {
            item.view = context.view;
            item.clip = context.clip;
            item.alpha = context.alpha;
            item.rank = _camera.isUi ? context.rank : item.drawable->sortingOrder;
            item.z = _camera.isUi ? 0 : node.Position().z;
        }
        return true;
    }

    bool Enter(const Panel& panel, Staged& context) const {
        const Affine& toWorld = panel.GetNode().LocalToWorld();
        const bool mayBeScrolled = context.clip != _viewport;
        if (!mayBeScrolled && Distance(toWorld.origin, Vec2(_camera.GetNode().Position())) > kParkedDistance)
            return false;
        context.rank += panel.depth;
        if (panel.clips) context.clip = context.clip.Intersection((context.view * toWorld).Bounds(panel.LocalRect()));
        return !context.clip.IsEmpty();
    }

    static void ScaleAbout(const Node& node, float scale, Affine& view) {
        if (scale != 1) view = view * Affine::From(node.LocalToWorld().origin * (1 - scale), 0, Vec2(scale));
    }

    const Camera& _camera;
    Rect _viewport;
    std::vector<Staged> _staged;
};

}  // namespace

std::vector<Staged> Stage(const Camera& camera) {
    return Stager(camera).Run();
}

void DrawCameras(DrawList& list) {
    list.Clear();
    for (const Ref<Camera>& camera : Camera::All()) {
        list.SetContext({}, camera->PixelViewport(), 1);
        list.AddQuad({}, {}, camera->PixelViewport(), {}, camera->background);
        for (const Staged& item : Stage(*camera)) {
            list.SetContext(item.view, item.clip, item.alpha);
            Guarded([&] { item.drawable->Draw(list); });
        }
    }
}

}  // namespace velmora
