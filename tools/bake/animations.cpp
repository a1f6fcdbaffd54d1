/*
 * Turns a figure's layers of <anim> elements into finished animations in two stages. Repertoire
 * first folds the layers into drafts, each a stack of elements for one variant of one name, and
 * picks one draft per name. Compile then reads each draft's length and events, lets the caller's
 * callback add face and timelines, fits the number of blows and finally numbers and closes the
 * events. That order matters: fitting may lengthen the animation and repeat its timelines, and it
 * looks for blows by the unnumbered names that the last step replaces.
 */
#include "bake/animations.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <ranges>

#include "bake/key_syntax.h"

namespace velmora::bake {
namespace {

constexpr float kSecondsBetweenHits = 0.1f;
constexpr int kMostHits = 9;

/// One variant of one animation, as the <anim> elements that make it up.
struct Draft {
    std::string name;
    std::string variant;
    float scale = 1;
    // An optional draft is chosen only if the figure's `use` lists its variant or its name.
    bool optional = false;
    // Oldest first; a later element overrides an earlier one attribute by attribute.
    std::vector<Element> layers;

    // Returns the latest element that has the attribute, so that a failure can point at it, or an
    // empty one. The attribute counts whole: a later `events` replaces the earlier list and adds
    // nothing to it.
    Element Setter(const char* attribute) const {
        for (const Element layer : layers | std::views::reverse) {
            if (Has(layer, attribute)) return layer;
        }
        return {};
    }
};

// The constructor does all the folding. Afterwards _drafts stays unchanged, so the pointers that
// First and Choose give into it hold.
class Repertoire {
public:
    explicit Repertoire(const FigureSource& source) : _uses(Words(source.Setting("use"))) {
        for (const Element layer : source.layers) {
            const auto unwanted = Words(Text(layer, "without"));
            for (const Element animation : layer.children("anim")) Add(animation);
            // Dropped only after the layer's own animations are added, so these can still copy
            // `from` one that the layer removes.
            std::erase_if(_drafts, [&](const Draft& draft) { return Contains(unwanted, draft.name); });
        }
        for (const std::string& use : _uses) {
            if (std::ranges::none_of(_drafts, [&](const Draft& d) { return d.variant == use || d.name == use; })) {
                Fail(source.Setter("use"), fmt::format("the plan has no variant \"{}\"", use));
            }
        }
    }

    // A leading '_' keeps a draft out of the result, yet `from` can still copy it. Comparing
    // addresses keeps one draft for each name.
    std::vector<Draft> Chosen() const {
        std::vector<Draft> chosen;
        for (const Draft& draft : _drafts) {
            if (!draft.name.starts_with('_') && Choose(draft.name) == &draft) chosen.push_back(draft);
        }
        return chosen;
    }

private:
    const Draft* First(const std::function<bool(const Draft&)>& matches) const {
        const auto found = std::ranges::find_if(_drafts, matches);
        return found == _drafts.end() ? nullptr : &*found;
    }

    // The last entry of `use` wins: with "a b", variant b is taken before variant a. If no variant
    // fits, the earliest draft of that name serves, unless it is optional and `use` does not list
    // the name.
    const Draft* Choose(const std::string& name) const {
        for (const std::string& use : _uses | std::views::reverse) {
            if (auto* used = First([&](const Draft& d) { return d.name == name && d.variant == use; })) return used;
        }
        return First([&](const Draft& d) { return d.name == name && (!d.optional || Contains(_uses, name)); });
    }

    // Looks for `from` first as the name of a chosen animation, then as a variant of the same
    // name, then as any variant or name, even an optional one not in use. Only the layers are
    // copied, not the scale.
    std::vector<Element> Original(Element animation, const std::string& name) const {
        const std::string from = Text(animation, "from");
        const Draft* original = Choose(from);
        if (!original) original = First([&](const Draft& d) { return d.variant == from && d.name == name; });
        if (!original) original = First([&](const Draft& d) { return d.variant == from || d.name == from; });
        if (!original) Fail(animation, fmt::format("there is no earlier animation \"{}\"", from));
        return original->layers;
    }

    void Add(Element animation) {
        const auto names = Words(Text(animation, "name"));
        if (names.empty()) Fail(animation, "an animation needs a name");
        for (const std::string& written : names) {
            // "walk:1.5" gives the name "walk" and the scale 1.5. Without a colon, find returns
            // npos, substr takes the whole word and the draft keeps its scale.
            const size_t colon = written.find(':');
            const std::string name = written.substr(0, colon);
            const std::string variant = Text(animation, "variant");
            const bool restarts = Has(animation, "from") || Has(animation, "fresh");
            // Copied before any draft changes, since the original may be among those overwritten
            // below.
            const auto start = Has(animation, "from") ? Original(animation, name) : std::vector<Element>();

            // Without a variant it changes every inherited variant, but stands beside those of its own file.
            const auto changes = [&](const Draft& draft) {
                // A draft counts as inherited when its latest element comes from another parent
                // than this one. A new draft has no layers yet.
                const bool inherited = draft.layers.empty() || draft.layers.back().parent() != animation.parent();
                return draft.name == name && (draft.variant == variant ||
                                              (variant.empty() && (inherited || !Is(animation.parent(), "plan"))));
            };
            // The new draft has this very variant, so the loop below finds it and fills it.
            if (!First(changes)) _drafts.push_back({name, variant});
            for (Draft& draft : _drafts) {
                if (!changes(draft)) continue;
                // With `fresh` alone, `start` is empty and the inherited layers are dropped.
                if (restarts) draft.layers = start;
                if (colon != std::string::npos) draft.scale = ParseNumber(animation, written.substr(colon + 1));
                // Set anew by each element, so a change without `optional` makes an optional draft
                // an ordinary one.
                draft.optional = Has(animation, "optional");
                draft.layers.push_back(animation);
            }
        }
    }

    std::vector<std::string> _uses;
    std::vector<Draft> _drafts;
};

std::vector<Rig::Event> ReadEvents(Element animation, float duration) {
    std::vector<Rig::Event> events;
    for (const std::string& word : Words(Text(animation, "events"))) {
        const auto fields = Words(word, ":");
        // A word without exactly two fields becomes -1 and fails the range check with the same
        // message. In an animation of length 2, 25 percent gives time 0.5.
        const float percent = fields.size() == 2 ? ParseNumber(animation, fields[0]) : -1;
        if (percent < 0 || percent > 100) Fail(animation, fmt::format("the event {} is not percent:name", word));
        events.push_back({percent / 100 * duration, fields[1]});
    }
    // Stable, so events at the same time keep their written order.
    std::ranges::stable_sort(events, {}, &Rig::Event::time);
    return events;
}

/// Plays what lies from `start` up to `end` that many times, and moves the rest later.
template <class Timed>
void RepeatSpan(std::vector<Timed>& items, float start, float end, int times) {
    std::vector<Timed> repeated;
    for (int round = 0; round < times; ++round) {
        for (Timed item : items) {
            if ((item.time < start && round > 0) || (item.time >= end && round < times - 1)) continue;
            item.time += round * (end - start);
            repeated.push_back(item);
        }
    }
    items = std::move(repeated);
}

/// Gives the animation exactly `hits` events called `name`, if it has any.
void FitHits(Rig::Animation& animation, const Draft& draft, const std::string& name, int hits) {
    auto& events = animation.events;
    const auto written = [&] { return std::ranges::count(events, name, &Rig::Event::name); };
    // Needs at least one such event: without one, the result would lie before begin(). The return
    // below and the loop conditions ensure this.
    const auto lastHit = [&] {
        return std::ranges::find(events.rbegin(), events.rend(), name, &Rig::Event::name).base() - 1;
    };
    if (written() == 0) return;

    // Repeats the motion only for a single written blow that lies within the span. At length 1,
    // `repeat` from 20 to 60, a blow at 0.5 and 3 hits give blows at 0.5, 0.9 and 1.3 and a length
    // of 1.8.
    if (const Element setter = draft.Setter("repeat"); setter && written() == 1 && hits > 1) {
        const auto span = Numbers(setter, "repeat", 2);
        const float start = span[0] / 100 * animation.duration;
        const float end = span[1] / 100 * animation.duration;
        if (start < 0 || start >= end || end > animation.duration) Fail(setter, "repeat is not a span within 0 to 100");
        if (lastHit()->time >= start && lastHit()->time < end) {
            for (Rig::Timeline& line : animation.timelines) RepeatSpan(line.keys, start, end, hits);
            RepeatSpan(events, start, end, hits);
            animation.duration += (hits - 1) * (end - start);
        }
    }
    while (written() > hits) events.erase(lastHit());
    // Each added blow follows the last by 0.1 at most, or by an even share of the time left, so
    // none passes the end. At length 1 with a blow at 0.9 and 3 hits, the shares are 0.1 / 3,
    // giving about 0.933 and 0.967.
    while (written() < hits) {
        const float last = lastHit()->time;
        events.push_back(
            {last + std::min(kSecondsBetweenHits, (animation.duration - last) / (hits - written() + 1)), name});
    }
    std::ranges::stable_sort(events, {}, &Rig::Event::time);
}

void FinishEvents(Rig::Animation& animation) {
    std::map<std::string, int> counts;
    for (Rig::Event& event : animation.events) {
        event.time = std::min(event.time, animation.duration);
        // Counts by the written name in time order, so two "atk#" become "atk1" and "atk2" while
        // "skill#" has its own count.
        if (event.name.ends_with('#')) event.name = ReplaceAll(event.name, "#", std::to_string(++counts[event.name]));
    }
    // An effect's "play" always closes, because the game decides whether it loops.
    const std::string stem = animation.name.substr(0, animation.name.find('_'));
    const std::string closing = stem + "Completed";
    // Appending keeps the events sorted, as the loop above leaves none later than the duration. A
    // closing event that the source wrote itself is kept at its own time.
    if ((!animation.cyclic || stem == "play") && !std::ranges::count(animation.events, closing, &Rig::Event::name)) {
        animation.events.push_back({animation.duration, closing});
    }
}

// A missing "dead" falls back to "hurt", and any other missing face to index 0.
int FaceIndex(const std::vector<std::string>& faces, const std::string& face) {
    const auto found = std::ranges::find(faces, face);
    if (found != faces.end()) return static_cast<int>(found - faces.begin());
    return face == "dead" ? FaceIndex(faces, "hurt") : 0;
}

std::vector<Rig::Timeline> Timelines(const Draft& draft, float duration, const FigureSource& source,
                                     const BoneTree& tree, const std::vector<Rig::Bone>& bones) {
    Motion motion;
    for (const Element layer : draft.layers) ReadMotion(layer, motion);

    std::vector<Rig::Timeline> timelines;
    for (const auto& [target, written] : motion) {
        const auto& [name, channel] = target;
        // Only motion written in the figure's own file must name a known bone. Inherited motion
        // for a bone that this figure lacks is skipped below.
        if (written.where.parent() == source.Self() && !tree.Knows(name)) {
            Fail(written.where, fmt::format("there is no bone \"{}\"", name));
        }
        const BoneTree::Joint* joint = tree.Find(name);
        if (!joint) continue;

        std::vector<Rig::Key> keys = written.keys;
        // Key times are fractions of the animation until here.
        for (Rig::Key& key : keys) key.time *= duration;
        // A late first key gets a rest key at time 0. Alpha takes it from the bone, because a
        // hidden one rests at 0. The first copy can speak for all, as Grow gives them the same
        // alpha.
        if (keys.front().time > 0) {
            const bool isAlpha = channel == Rig::Channel::Alpha;
            keys.insert(keys.begin(), {0, isAlpha ? bones[joint->copies.front().bone].alpha : RestValue(channel)});
        }
        // The delay is a fraction too: 0.2 in an animation of length 2 starts that copy 0.4 later.
        for (const auto& copy : joint->copies) timelines.push_back({copy.bone, channel, copy.delay * duration, keys});
    }
    return timelines;
}

/// Each chosen animation with its events: `motion` gives it its face and its timelines before its blows are fitted.
std::vector<Rig::Animation> Compile(const FigureSource& source,
                                    const std::function<void(const Draft&, Rig::Animation&)>& motion) {
    std::vector<Rig::Animation> animations;
    // Chosen returns copies, so the drafts outlive the temporary Repertoire.
    for (const Draft& draft : Repertoire(source).Chosen()) {
        const float duration = Number(draft.Setter("len"), "len", 1);
        if (duration <= 0) Fail(draft.Setter("len"), "len must be above 0");
        Rig::Animation animation{
            .name = draft.name,
            .duration = duration,
            .scale = draft.scale,
            .cyclic = draft.Setter("loop") || draft.name.starts_with("idle") || draft.name == "walk",
            .events = ReadEvents(draft.Setter("events"), duration)};
        // Must come before FitHits, which repeats the timelines along with the events.
        motion(draft, animation);
        for (const auto& [attribute, event] : {std::pair{"hits", "atk#"}, {"skill-hits", "skill#"}}) {
            const Element setter = source.Setter(attribute);
            const float hits = Number(setter, attribute, 0);
            if (hits < 0 || hits > kMostHits)
                Fail(setter, fmt::format("{} must be from 0 to {}", attribute, kMostHits));
            // Without the attribute the written blows stay; a written 0 removes them. A fraction
            // is cut off, so 2.5 gives 2.
            if (setter) FitHits(animation, draft, event, static_cast<int>(hits));
        }
        FinishEvents(animation);
        animations.push_back(std::move(animation));
    }
    return animations;
}

}  // namespace

std::vector<Rig::Animation> CompileAnimations(const FigureSource& source, const BoneTree& tree,
                                              const std::vector<Rig::Bone>& bones,
                                              const std::vector<std::string>& faces) {
    return Compile(source, [&](const Draft& draft, Rig::Animation& animation) {
        animation.face = FaceIndex(faces, Text(draft.Setter("face"), "face"));
        animation.timelines = Timelines(draft, animation.duration, source, tree, bones);
    });
}

std::vector<Rig::Animation> AnimationEvents(const FigureSource& source) {
    // The lengths still match those of CompileAnimations, because FitHits lengthens an animation
    // whether or not it has timelines.
    return Compile(source, [](const Draft&, Rig::Animation&) {});
}

}  // namespace velmora::bake
