/*
 * Flattens the node tree into the drawables that a camera sees, in drawing order. Stager walks
 * down from the root, and each node hands view, clip, alpha and rank to its children in a copy, so
 * siblings do not affect one another. The result is then sorted, with a second pass for UI
 * cameras. DrawCameras does this for one camera after another and draws into a single list, while
 * Stage returns the result for one camera.
 */
#include "engine/render/stage.h"

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/panel.h"

namespace velmora {
namespace {

/// A panel this many UI units from the camera has been put away, with all that is on it.
constexpr float kParkedDistance = 5000;
// Compared with the product of the alphas from the root down, not with one widget's own.
constexpr float kInvisibleAlpha = 0.002f;

enum class Role { Other, Drawable, Widget, Panel };

/// A failing dynamic_cast is slow, and most components fail, so the answers are remembered by class.
Role RoleOf(Component& component) {
    struct Answer {
        const std::type_info* type = nullptr;
        Role role = Role::Other;
    };
    // Each class has one slot, found from the address of its type_info. Two classes that share a
    // slot push each other out, which costs repeated casts but gives no wrong answer, since the
    // type is compared. There is no lock, so calls must not overlap on several threads.
    static std::array<Answer, 4096> answers;
    const std::type_info* type = &typeid(component);
    Answer& answer = answers[reinterpret_cast<uintptr_t>(type) / sizeof(std::type_info) % answers.size()];
    if (answer.type != type) {
        answer = {type, Role::Other};
        // The casts go from general to special and the last success stands: a panel passes all
        // three and ends as Panel.
        if (dynamic_cast<Drawable*>(&component)) answer.role = Role::Drawable;
        if (dynamic_cast<Widget*>(&component)) answer.role = Role::Widget;
        if (dynamic_cast<Panel*>(&component)) answer.role = Role::Panel;
    }
    return answer.role;
}

class Stager {
public:
    /// Fills `staged`, whose memory can so serve frame after frame.
    Stager(const Camera& camera, std::vector<Staged>& staged)
        : _camera(camera), _viewport(camera.PixelViewport()), _staged(staged) {}

    void Run() {
        _staged.clear();
        Visit(Node::Root(), {.view = _camera.View(), .clip = _viewport});
        // Lower ranks are drawn first, and within a rank the greater z. The sort is stable, so
        // ties keep the order of the tree, parents before children.
        std::ranges::stable_sort(
            _staged, [](const Staged& a, const Staged& b) { return a.rank != b.rank ? a.rank < b.rank : a.z > b.z; });
        // For other cameras the rank already is the sorting order.
        if (_camera.isUi) SortFigures();
    }

private:
    /// Figures with no widget between them go by their own order, so that a part can lie behind its parent.
    void SortFigures() {
        // Sorts each run of figures of equal rank. Orders 2, 0, a widget, then 1 become 0, 2, the
        // widget, 1: nothing crosses the widget.
        for (auto first = _staged.begin(); first != _staged.end();) {
            const auto end = std::find_if(first, _staged.end(),
                                          [&](const Staged& item) { return item.widget || item.rank != first->rank; });
            if (end - first > 1)
                std::ranges::stable_sort(first, end, {},
                                         [](const Staged& item) { return item.drawable->sortingOrder; });
            // At a widget the run is empty and end equals first, so the step of one is what moves
            // the loop on.
            first = std::max(end, first + 1);
        }
    }

    void Visit(const Node& node, const Staged& inherited) {
        // An unseen node is passed over but its children are still visited, with what it
        // inherited; its own alpha, scale and clip do not reach them.
        if (!_camera.Sees(node)) return VisitChildren(node, inherited);
        Staged context = inherited;
        if (AddComponents(node, context)) VisitChildren(node, context);
    }

    void VisitChildren(const Node& node, const Staged& context) {
        for (const auto& child : node.ChildList()) {
            if (child->ActiveSelf()) Visit(*child, context);
        }
    }

    /// Leaves in `context` what the children inherit. False when nothing below can be seen.
    bool AddComponents(const Node& node, Staged& context) {
        // Marks where this node's items begin. They are added unfinished, because a later
        // component may still change the context, and are filled in or taken back once all have
        // been seen.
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
            // Zero marks a panel as hidden: no later factor can raise it, so the test below drops
            // the node and its whole subtree.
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
            // In the UI, depths add up: a panel of depth 2 inside one of depth 10 has rank 12.
            item.rank = _camera.isUi ? context.rank : item.drawable->sortingOrder;
            item.z = _camera.isUi ? 0 : node.Position().z;
        }
        return true;
    }

    bool Enter(const Panel& panel, Staged& context) const {
        const Affine& toWorld = panel.GetNode().LocalToWorld();
        // A clip that differs from the viewport was narrowed by an outer panel, whose content may
        // lie far off without having been put away.
        const bool mayBeScrolled = context.clip != _viewport;
        if (!mayBeScrolled && Distance(toWorld.origin, Vec2(_camera.GetNode().Position())) > kParkedDistance)
            return false;
        context.rank += panel.depth;
        // The clip is upright, so a rotated panel clips to the box around it.
        if (panel.clips) context.clip = context.clip.Intersection((context.view * toWorld).Bounds(panel.LocalRect()));
        return !context.clip.IsEmpty();
    }

    static void ScaleAbout(const Node& node, float scale, Affine& view) {
        // The shift keeps the node's origin in place: at x 100 and scale 2 it is -100, and 100 * 2
        // - 100 is 100 again. Children inherit the view, so nested scales multiply.
        if (scale != 1) view = view * Affine::From(node.LocalToWorld().origin * (1 - scale), 0, Vec2(scale));
    }

    const Camera& _camera;
    Rect _viewport;
    std::vector<Staged>& _staged;
};

}  // namespace

std::vector<Staged> Stage(const Camera& camera) {
    std::vector<Staged> staged;
    Stager(camera, staged).Run();
    return staged;
}

void DrawCameras(DrawList& list) {
    list.Clear();
    static std::vector<Staged> staged;
    for (const Ref<Camera>& camera : Camera::All()) {
        list.SetContext({}, camera->PixelViewport(), 1);
        // The empty view set above lets the viewport's pixels serve as coordinates. The background
        // goes in before the camera's items, and over what earlier cameras drew there.
        list.AddQuad({}, {}, camera->PixelViewport(), {}, camera->background);
        Stager(*camera, staged).Run();
        for (const Staged& item : staged) {
            list.SetContext(item.view, item.clip, item.alpha);
            Guarded([&] { item.drawable->Draw(list); });
        }
    }
    list.DropHidden();
}

}  // namespace velmora
