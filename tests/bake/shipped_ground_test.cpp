// The shipped fighters as they fly back from a blow, land and fall: what they draw stays on the ground line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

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
        Figures result{std::vector<Figure>(sources.size()), {}};
        result.edges.resize(sources.size());
        ParallelFor(sources.size(), [&](size_t i) {
            result.built[i] = BuildFigure(sources[i]);
            for (const NamedPicture& picture : result.built[i].pictures) {
                result.edges[i][picture.name] = Edges(picture.picture.image);
            }
        });
        return result;
    }();
    return figures;
}

/// How far the figure reaches below the ground line, in drawing units, at that moment of the animation.
float Depth(const Figure& figure, const std::map<std::string, std::vector<glm::vec2>>& edges, int skin,
            const Rig::Animation* animation, float time) {
    Pose pose;
    pose.Reset(figure.rig);
    if (animation) pose.Apply(*animation, time);
    pose.Solve();
    float lowest = 0;
    for (const Rig::Part& part : figure.rig.parts) {
        const BonePose& bone = pose.Bone(part.bone);
        if (!pose.Shows(part, skin) || bone.color.a < 0.5f) continue;
        for (const glm::vec2 point : edges.at(part.sprite)) {
            const glm::vec2 local(glm::mix(part.min.x, part.max.x, point.x), glm::mix(part.max.y, part.min.y, point.y));
            lowest = std::min(lowest, bone.transform(local).y);
        }
    }
    return -lowest * kDrawingUnitsPerWorldUnit;
}

TEST(ShippedGround, StruckAndFallenFightersStayOnTheGround) {
    const Figures& figures = Fighters();
    ASSERT_GT(figures.built.size(), 80u);
    for (size_t i = 0; i < figures.built.size(); ++i) {
        const Figure& figure = figures.built[i];
        for (int skin = 0; skin < std::ssize(figure.rig.skins); ++skin) {
            const float standing = std::max(Depth(figure, figures.edges[i], skin, nullptr, 0), kOutline);
            for (const char* name : {"groggy", "die"}) {
                const Rig::Animation* animation = figure.rig.FindAnimation(name);
                ASSERT_TRUE(animation) << figure.name;
                float deepest = 0, when = 0;
                for (int step = 0; step <= kSteps; ++step) {
                    const float time = animation->duration * step / kSteps;
                    const float depth = Depth(figure, figures.edges[i], skin, animation, time);
                    if (depth > deepest) std::tie(deepest, when) = std::tuple(depth, 100.0f * step / kSteps);
                }
                EXPECT_LE(deepest, standing + kLeeway) << figure.name << " skin " << figure.rig.skins[skin] << " in \""
                                                       << name << "\" at " << when << " %";
            }
        }
    }
}

}  // namespace
}  // namespace velmora
