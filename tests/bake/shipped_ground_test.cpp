// The shipped fighters as they walk, stand, attack, cast, fly back from a blow, land and fall: what they draw stays on
// the ground line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "bake/bone_tree.h"
#include "bake/figure.h"
#include "bake/figure_sources.h"
#include "bake/jobs.h"
#include "engine/skeleton/pose.h"

namespace velmora {
namespace {

using namespace bake;

/// How far below a fighter's resting feet a drawn pixel may reach, in drawing units: a pixel at battle size.
constexpr float kLeeway = 3;
/// Standing, every foot's outline reaches this far below the ground line.
constexpr float kOutline = 4;
constexpr int kSteps = 120;
/// The moves in which a fighter is meant to go into the ground: the mole burrows under a mound of earth as he casts.
const std::set<std::pair<std::string, std::string>> kBurrows = {{"mole", "skillcast"}};

/// The top and bottom opaque pixel of each column: whatever way the picture turns, its lowest point is among them.
std::vector<glm::vec2> Edges(const Image& image) {
    std::vector<glm::vec2> points;
    for (int x = 0; x < image.width; ++x) {
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height; ++y) {
            if ((image.At(x, y) >> 24) < 128) continue;
            if (top < 0) top = y;
            bottom = y;
        }
        if (top < 0) continue;
        for (const float side : {0.0f, 1.0f}) {
            points.emplace_back((x + side) / image.width, static_cast<float>(top) / image.height);
            points.emplace_back((x + side) / image.width, (bottom + 1.0f) / image.height);
        }
    }
    return points;
}

struct Figures {
    std::vector<Figure> built;
    std::vector<std::map<std::string, std::vector<glm::vec2>>> edges;
    /// For each part of each figure, whether it is hidden at rest. Those are a move's own effects (a slash trail, a
    /// ring of dust, a blast, a mound of earth), which lie over the field and need not stay above the ground line.
    std::vector<std::vector<bool>> effects;
};

const Figures& Fighters() {
    static const Figures figures = [] {
        Problems problems;
        Documents documents;
        std::vector<FigureSource> sources;
        for (FigureSource& source : ReadFigureSources(VELMORA_CONTENT, documents, problems)) {
            // A camp stands on a foundation that is sunk into the ground.
            if (source.Setting("overview") == "cast" && source.name.find("camp") == std::string::npos) {
                sources.push_back(std::move(source));
            }
        }
        EXPECT_TRUE(problems.Lines().empty());
        Figures result{std::vector<Figure>(sources.size()), {}, {}};
        result.edges.resize(sources.size());
        result.effects.resize(sources.size());
        ParallelFor(sources.size(), [&](size_t i) {
            result.built[i] = BuildFigure(sources[i]);
            for (const NamedPicture& picture : result.built[i].pictures) {
                result.edges[i][picture.name] = Edges(picture.picture.image);
            }
            Pose rest;
            rest.Reset(result.built[i].rig);
            rest.Solve();
            for (const Rig::Part& part : result.built[i].rig.parts) {
                result.effects[i].push_back(rest.Bone(part.bone).color.a < 0.5f);
            }
        });
        return result;
    }();
    return figures;
}

/// How far the figure reaches below the ground line at one moment of an animation, in drawing units, and the bone of
/// the part that reaches lowest.
struct Reach {
    float depth = 0;
    std::string bone;
};

Reach Lowest(const Figures& figures, size_t index, int skin, const Rig::Animation* animation, float time) {
    const Figure& figure = figures.built[index];
    Pose pose;
    pose.Reset(figure.rig);
    if (animation) pose.Apply(*animation, time);
    pose.Solve();
    float lowest = 0;
    std::string lowestBone;
    for (size_t p = 0; p < figure.rig.parts.size(); ++p) {
        const Rig::Part& part = figure.rig.parts[p];
        const BonePose& bone = pose.Bone(part.bone);
        if (!pose.Shows(part, skin) || bone.color.a < 0.5f || figures.effects[index][p]) continue;
        for (const glm::vec2 point : figures.edges[index].at(part.sprite)) {
            const glm::vec2 local(glm::mix(part.min.x, part.max.x, point.x), glm::mix(part.max.y, part.min.y, point.y));
            if (const float y = bone.transform(local).y; y < lowest)
                std::tie(lowest, lowestBone) = std::tuple(y, figure.rig.bones[part.bone].name);
        }
    }
    return {-lowest * kDrawingUnitsPerWorldUnit, lowestBone};
}

// Every animation that plays on the field, where it has one; the two that every fighter has are required.
TEST(ShippedGround, FightersStayOnTheGroundInEveryMove) {
    const Figures& figures = Fighters();
    ASSERT_GT(figures.built.size(), 80u);
    for (size_t i = 0; i < figures.built.size(); ++i) {
        const Figure& figure = figures.built[i];
        for (int skin = 0; skin < std::ssize(figure.rig.skins); ++skin) {
            const float standing = std::max(Lowest(figures, i, skin, nullptr, 0).depth, kOutline);
            for (const std::string name : {"groggy", "die", "walk", "idle", "atk", "skill", "skillcast"}) {
                const Rig::Animation* animation = figure.rig.FindAnimation(name);
                if (name == "groggy" || name == "die") ASSERT_TRUE(animation) << figure.name << " has no " << name;
                if (!animation || kBurrows.contains({figure.name, name})) continue;
                Reach deepest;
                float when = 0;
                for (int step = 0; step <= kSteps; ++step) {
                    const Reach reach = Lowest(figures, i, skin, animation, animation->duration * step / kSteps);
                    if (reach.depth > deepest.depth)
                        std::tie(deepest, when) = std::tuple(reach, 100.0f * step / kSteps);
                }
                EXPECT_LE(deepest.depth, standing + kLeeway)
                    << figure.name << " skin " << figure.rig.skins[skin] << " in \"" << name << "\" at " << when
                    << " %, by its " << deepest.bone;
            }
        }
    }
}

}  // namespace
}  // namespace velmora
