/*
 * Checks drawing at two levels. Some cases fill a DrawList by hand and count its quads, batches
 * and areas; others load a small scene, save a screenshot and compare single pixels. Swatch and
 * Checkers are simple drawables made for this, and ArmAcrossBody() builds a figure whose two parts
 * overlap, so that fading it as a whole differs visibly from fading it part by part. Points are
 * given from the centre of the screen with y upwards, while picture rows run from the top, so the
 * pixel lookups turn y round.
 */
#include <SDL2/SDL_image.h>

#include "engine/assets/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/mipmaps.h"
#include "engine/render/sprite_mesh.h"
#include "engine/render/stage.h"
#include "engine/scene/schema.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/widget.h"

namespace velmora {

/// A solid square 100 wide. Like a figure, it is no widget.
struct Swatch : Drawable {
    Color tint;
    bool additive = false;

    void Draw(DrawList& list) override {
        // The quad has no texture page, so it shows the plain tint, centred on the node.
        list.AddQuad({}, GetNode().LocalToWorld(), Rect::Around({0, 0}, {100, 100}), {}, tint, additive);
    }
};
VELMORA_COMPONENT(Swatch, tint, additive);

/// A page of black and white pixels drawn in these places, each its own batch unless `together`.
struct Checkers : Drawable {
    const TexturePage* page = nullptr;
    std::vector<Rect> places;
    bool together = false;

    void Draw(DrawList& list) override {
        for (const Rect& place : places) {
            // A small untextured quad away from the pictures goes in before each of them. It
            // breaks the run of quads that share the page, which puts each picture into a batch of
            // its own.
            if (!together) list.AddQuad({}, GetNode().LocalToWorld(), Rect::Around({-900, -500}, {2, 2}), {}, Color{});
            list.AddQuad({page}, GetNode().LocalToWorld(), place, {0, 0, 1, 1}, Color{});
        }
    }
};
VELMORA_COMPONENT(Checkers);

namespace {

using DrawingTest = UiTest;

/// The pixels of a screenshot, by points of UI space.
class Screenshot {
public:
    explicit Screenshot(Runtime& runtime) {
        // The process number in the name keeps runs side by side from overwriting each other's
        // file.
        const std::string path = testing::TempDir() + "velmora-shot-" + std::to_string(getpid()) + ".png";
        runtime.SaveScreenshot(path);
        _picture.reset(IMG_Load(path.c_str()));
        // The file is removed before the check, so it goes even if the picture could not be read.
        std::remove(path.c_str());
        if (!_picture) throw Error("the screenshot cannot be read");
    }
    std::array<int, 3> At(Vec2 point) const {
        // The centre of the screen is column 960, and y 0 is row 539, the one just above the
        // middle: (35, 50) is column 995, row 489. Nothing checks the range, so a point has to lie
        // within 960 to either side and 540 up or down.
        const glm::ivec2 pixel(std::floor(point.x) + 960, std::floor(point.y));
        const auto* bytes = static_cast<uint8_t*>(_picture->pixels) + (539 - pixel.y) * _picture->pitch +
                            pixel.x * _picture->format->BytesPerPixel;
        return {bytes[0], bytes[1], bytes[2]};
    }

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> _picture{nullptr, SDL_FreeSurface};
};

/// A red body 100 wide and 100 high, standing on the origin, and a green arm 100 long across its right half, both on
/// the root. In "fall" the root is half faded.
Rig ArmAcrossBody() {
    using enum Rig::Channel;
    // The rig keeps pointers to this frame, so it must outlive every rig returned; hence it is
    // static.
    static const SpriteFrame solid;
    Rig rig;
    // Body and arm are both children of the root, so the root's alpha reaches both.
    rig.bones = {{.name = "root"}, {.name = "body", .parent = 0}, {.name = "arm", .parent = 0}};
    rig.parts = {{.bone = 1, .min = {-50, 0}, .max = {50, 100}, .frame = &solid},
                 {.bone = 2, .min = {0, 40}, .max = {100, 60}, .frame = &solid}};
    rig.skins = {"normal"};
    rig.reach = 100;
    // A timeline with a single key at time 0 holds its value for the whole animation.
    const auto set = [](int bone, Rig::Channel channel, float value) {
        return Rig::Timeline{bone, channel, 0, {{0, value}}};
    };
    // Taking green and blue from the body leaves it red, and taking red and blue from the arm
    // leaves it green.
    const Rig::Animation paint{.name = "paint",
                               .duration = 1,
                               .timelines = {set(1, Green, 0), set(1, Blue, 0), set(2, Red, 0), set(2, Blue, 0)}};
    Rig::Animation fall = paint;
    fall.name = "fall";
    fall.timelines.push_back(set(0, Alpha, 0.5f));
    rig.animations = {paint, fall};
    return rig;
}

TEST_F(DrawingTest, AFadingFigureFadesAsOnePictureWhereverItStands) {
    Load(R"(<Panel name="Shade"/>)");
    // The figure hangs below the panel, so the panel's alpha multiplies into its own.
    const Ref<Node> node = Node::Create("Figure", &Named("Shade"));
    const Ref<Skeleton> figure = node->Add<Skeleton>();
    figure->SetRig(std::make_shared<Rig>(ArmAcrossBody()));
    figure->fadesWhole = true;

    // What shows over the black screen, in the figure's own units: the body alone, the arm over it, the arm alone.
    using Rgb = std::array<int, 3>;
    // Over black, half alpha turns 255 into 128 and a quarter into 64. Where the arm covers the
    // body no red may show through: the figure is first put together opaque and then faded.
    const Rgb red{255, 0, 0}, green{0, 255, 0}, halfRed{128, 0, 0}, halfGreen{0, 128, 0}, quarterRed{64, 0, 0},
        quarterGreen{0, 64, 0};
    const Color halfFaded = Color().WithAlpha(0.5f);
    struct Case {
        const char* what;
        const char* animation;
        Color color;
        Vec2 at{0, 0};
        float scale = 1;
        bool mirrored = false;
        float shade = 1;
        Rgb body, armOverBody, arm;
    };
    const Case cases[] = {
        {"opaque", "paint", Color(), {}, 1, false, 1, red, green, green},
        {"half faded", "paint", halfFaded, {}, 1, false, 1, halfRed, halfGreen, halfGreen},
        {"by its root bone", "fall", Color(), {}, 1, false, 1, halfRed, halfGreen, halfGreen},
        {"by both", "fall", halfFaded, {}, 1, false, 1, quarterRed, quarterGreen, quarterGreen},
        {"tinted", "paint", {0.5f, 1, 1, 0.5f}, {}, 1, false, 1, quarterRed, halfGreen, halfGreen},
        {"drawn larger", "paint", halfFaded, {300, -200}, 2.5f, false, 1, halfRed, halfGreen, halfGreen},
        {"mirrored", "paint", halfFaded, {}, 1, true, 1, halfRed, halfGreen, halfGreen},
        {"on a faded panel", "paint", halfFaded, {}, 1, false, 0.5f, quarterRed, quarterGreen, quarterGreen},
        {"across the screen's edge", "paint", halfFaded, {-990, 0}, 1, false, 1, {}, halfGreen, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // "paint" has no timeline for the root's alpha, so it is the setup pose that brings it
        // back to full after "fall".
        figure->SetAnimation(0, test.animation, true);
        figure->SetToSetupPose();
        node->SetPosition({test.at, 0});
        node->SetLocalScale(test.scale);
        figure->color = test.color;
        figure->flipX = test.mirrored;
        Named("Shade").Get<Panel>()->SetAlpha(test.shade);
        Run(1);
        const Screenshot shot(runtime);
        const float side = test.mirrored ? -test.scale : test.scale;
        // Turns a point in the figure's units into one on the screen. At scale 2.5 and (300,
        // -200), the point (35, 50) becomes (387.5, -75); a mirrored figure has it at -35.
        const auto at = [&](float x, float y) { return shot.At(test.at + Vec2(x * side, y * test.scale)); };
        // In the case at the edge, x -25 lands at -1015, outside the picture, and cannot be read.
        // The arm over the body lands at -955, five points inside.
        if (test.at.x > -960) EXPECT_EQ(at(-25, 50), test.body);
        EXPECT_EQ(at(35, 50), test.armOverBody);
        if (test.at.x > -960) EXPECT_EQ(at(75, 50), test.arm);
        EXPECT_EQ(at(75, 80), Rgb{}) << "nothing around it";

        // The same scene is collected once more into a list of its own, to count the offscreen
        // pictures. Only the opaque case has a body of full red, and it must need none.
        DrawList list;
        DrawCameras(list);
        EXPECT_EQ(list.Offscreens().size(), test.body == red ? 0u : 1u) << "only a translucent figure pays for it";
    }

    // A figure that is not made to fade whole fades part by part, as an effect does.
    figure->fadesWhole = false;
    figure->SetAnimation(0, "paint", true);
    figure->SetToSetupPose();
    figure->color = halfFaded;
    node->SetPosition({0, 0, 0});
    node->SetLocalScale(1);
    Named("Shade").Get<Panel>()->SetAlpha(1);
    Run(1);
    // Part by part, the half red of the body, 128, is halved again by the arm over it to 64, and
    // the arm adds its own half green.
    EXPECT_EQ(Screenshot(runtime).At({35, 50}), (Rgb{64, 128, 0}));
}

TEST_F(DrawingTest, PicturesThatTheOffscreenPageCannotHoldAreDrawnOnTheScreen) {
    DrawList list;
    list.SetContext({}, Screen::Bounds(), 1);
    const Rect large{{0, 0}, {1000, 1000}};
    int held = 0;
    // The loop ends when the page refuses another picture. A refusal leaves no picture open, so
    // drawing goes straight on to the screen.
    while (list.BeginOffscreen({}, large)) {
        // A second picture cannot begin while one is open, and the failed attempt must not disturb
        // the open one.
        EXPECT_FALSE(list.BeginOffscreen({}, large)) << "one at a time";
        list.AddQuad({}, {}, large, {}, Color());
        list.EndOffscreen(0.5f);
        ++held;
    }
    EXPECT_EQ(held, 8) << "two rows of 1002 pixels to the page's width, four to its height";
    EXPECT_LE(list.OffscreenHeight(), DrawList::kOffscreenMostHeight);
    const size_t offscreenQuads = list.OffscreenVertices().size() / 4;
    list.AddQuad({}, {}, large, {}, Color());
    EXPECT_EQ(list.OffscreenVertices().size() / 4, offscreenQuads) << "the ninth goes on the screen";
    // Each of the eight offscreen pictures puts one quad on the screen, and the refused ninth adds
    // its own.
    EXPECT_EQ(list.Vertices().size() / 4, 9u);
    EXPECT_FALSE(list.BeginOffscreen({}, {{-500, -500}, {-10, -10}})) << "nothing of it can be seen";
}

TEST_F(DrawingTest, EachModeCoversItsShareOfTheRectangle) {
    const SpriteFrame frame{.uv = {0, 0, 1, 1}, .size = {40, 40}, .slice = {10, 10, 10, 10}};
    struct Case {
        SpriteStyle style;
        Vec2 size;
        size_t quads;
        float area;
    };
    // With borders of 10, a full slice is three by three quads. A width of 8 leaves no room
    // between the borders, so two columns by three rows remain. Filling half of 100 by 40 ends at
    // 50, which takes the left border and part of the middle. Fit makes the square sprite 50 by
    // 50. Tiles of 40 cover 100 by 50 in three columns and two rows, cut at the edges. The very
    // wide one makes only the 48 tiles that the 1920 of the screen can show.
    const Case cases[] = {
        {{}, {100, 50}, 9, 5000},
        {{}, {8, 50}, 6, 400},
        // At its own height the bands along it are one, and at its own size the whole sprite is.
        {{}, {100, 40}, 3, 4000},
        {{}, {40, 40}, 1, 1600},
        {{.fillAmount = 0.5f}, {100, 40}, 2, 2000},
        {{.fillAmount = 0.5f}, {100, 50}, 6, 2500},
        {{.mode = ImageMode::Fit}, {100, 50}, 1, 2500},
        {{.mode = ImageMode::Tiled}, {100, 50}, 6, 5000},
        {{.mode = ImageMode::Tiled}, {1e6, 40}, 48, 1920 * 40},
        {{.fillDirection = FillDirection::Clockwise, .fillAmount = 0.75f}, {100, 50}, 6, 3750},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        DrawList list;
        list.SetContext({}, Screen::Bounds(), 1);
        DrawSprite(list, frame, {}, {{0, 0}, test.size}, test.style);
        float area = 0;
        for (size_t first = 0; first < list.Vertices().size(); first += 4) {
            const auto quad = list.Vertices().subspan(first, 4);
            const Vec2 a = quad[2].position - quad[0].position, b = quad[3].position - quad[1].position;
            // Half the cross product of the diagonals is the area of a quad of any slant, which
            // the clockwise fill needs.
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        EXPECT_EQ(list.Vertices().size() / 4, test.quads);
        EXPECT_NEAR(area, test.area, 1);
        // At its own height the sprite must be drawn as one band from edge to edge of the texture,
        // with no seam at the slice borders.
        if (test.size.y == frame.size.y) {
            for (const DrawList::Vertex& corner : list.Vertices()) EXPECT_TRUE(corner.uv.y == 0 || corner.uv.y == 1);
        }
        EXPECT_EQ(list.Batches().size(), 1u);
    }
}

TEST_F(DrawingTest, OnlyWhatAnOpaqueUprightSpriteCoversIsCutAway) {
    const TexturePage behind;
    const SpriteFrame opaque{.uv = {0, 0, 1, 1}, .size = {40, 40}, .isCoreOpaque = true};
    SpriteFrame sliced = opaque;
    sliced.slice = glm::vec4(10);
    struct Case {
        SpriteFrame frame;
        SpriteStyle style;
        // How much of the picture behind may be dropped; 0 means that the cover lets something
        // through and all of it must stay.
        float hiddenArea;
        float parentAlpha = 1;
        float degrees = 0;
        Rect clip = Screen::Bounds();
    };
    // The cover is 400 by 200. A sliced one hides only its core, 380 by 180 within borders of 10;
    // half a fill hides 200 by 200; a clip ending at x 400 leaves 300 by 200. Transparency of its
    // own or from its parent, added light and a turn of 5 degrees each make it hide nothing.
    const Case cases[] = {
        {opaque, {}, 400 * 200},
        {sliced, {}, 380 * 180},
        {sliced, {.mode = ImageMode::Plain}, 0},
        {opaque, {.fillAmount = 0.5f}, 200 * 200},
        {{.size = {40, 40}}, {}, 0},
        {opaque, {.color = Color{1, 1, 1, 0.9f}}, 0},
        {opaque, {.additive = true}, 0},
        {opaque, {}, 0, 0.9f},
        {opaque, {}, 0, 1, 5},
        {opaque, {}, 300 * 200, 1, 0, {{0, 0}, {400, 1000}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        DrawList list;
        list.SetContext({}, Screen::Bounds(), 1);
        list.AddQuad({&behind}, {}, {{0, 0}, {1000, 1000}}, {0, 1, 1, 0}, Color{});
        // The clip and alpha under test apply to the cover alone, since the picture behind is
        // already in the list.
        list.SetContext({}, test.clip, test.parentAlpha);
        DrawSprite(list, test.frame, Affine::From({0, 0}, test.degrees, Vec2(1)), {{100, 100}, {500, 300}}, test.style);
        // Taken before DropHidden(), without the four corners of the picture behind. The cover
        // itself must come through unchanged.
        const size_t coverVertices = list.Vertices().size() - 4;
        list.DropHidden();

        // An assertion that stops the case, because the second batch is indexed next.
        ASSERT_EQ(list.Batches().size(), 2u);
        EXPECT_EQ(list.Batches()[1].vertexCount, static_cast<int>(coverVertices));
        float area = 0;
        for (int first = 0; first < list.Batches()[0].vertexCount; first += 4) {
            const auto quad = list.Vertices().subspan(first, 4);
            const Vec2 size = quad[2].position - quad[0].position;
            area += std::abs(size.x * size.y);
            for (const DrawList::Vertex& corner : quad) {
                // The picture behind is 1000 wide and high, so a corner's texture coordinate times
                // 1000 must be its own place. This shows that the pieces left were cut out and not
                // stretched.
                const Vec2 point(corner.position.x, Screen::Size().y - corner.position.y);
                EXPECT_LT(Distance(corner.uv * 1000.0f, point), 0.01f) << "the picture must not slide";
            }
        }
        // The pieces left and the hole add up to the whole; for the first case 920,000 remain.
        // Overlapping pieces would make the sum too large.
        EXPECT_EQ(area, 1000 * 1000 - test.hiddenArea);
    }
}

TEST(Mipmaps, EachLevelAveragesTheLastAndKeepsAtLeastOnePixel) {
    const Mipmaps levels = MakeMipmaps({{2, 2},
                                        "\xFF\x10\x01\xFF"
                                        "\xFF\x20\x01\xFF"
                                        "\xFF\x30\x01\xFF"
                                        "\xFF\x40\x05\x03"});
    // The greens 10, 20, 30 and 40 in hex average to 28, the blues 1, 1, 1 and 5 to 2, and the
    // alphas, three of 255 and one of 3, to 192 or C0. Any level after that is still one pixel and
    // keeps these values.
    for (const MipLevel& level : std::span(levels).subspan(1)) {
        EXPECT_EQ(level.size, glm::ivec2(1));
        EXPECT_EQ(level.pixels, "\xFF\x28\x02\xC0");
    }
}

TEST_F(DrawingTest, TheScreenshotShowsOrderAlphaClippingAndAddedLight) {
    // The green square comes first in the text but must cover the red one, because its panel has
    // the greater depth. The clipping panel is 40 high around y 30, so it ends at 10 and the
    // square inside must not show at y 0. Red and added green make yellow, and blue at half alpha
    // over black gives 128.
    Load(R"(<Panel depth="1"><Swatch tint="#00FF00"/></Panel><Swatch tint="#FF0000"/>
            <Panel alpha=".5" at="200 0"><Swatch tint="#0000FF"/></Panel>
            <Panel clip="true" size="100 40" at="400 30"><Swatch/></Panel>
            <Swatch at="600 0" tint="#FF0000"/><Swatch at="600 0" tint="#00FF00" additive="true"/>
            <Label at="0 300" literal="I" fontSize="200" color="#FF00FF" outline="20" outlineColor="#00FFFF"/>)");
    const std::string path = testing::TempDir() + "velmora-drawing-" + std::to_string(getpid()) + ".png";
    runtime.SaveScreenshot(path);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(path.c_str()), SDL_FreeSurface);
    std::remove(path.c_str());
    // The pixels are read through this pointer below, so a picture that failed to load ends the
    // case here.
    ASSERT_TRUE(picture);

    const std::pair<glm::ivec2, std::array<int, 3>> cases[] = {
        {{0, 0}, {0, 255, 0}},     {{200, 0}, {0, 0, 128}},   {{400, 30}, {255, 255, 255}}, {{400, 0}, {0, 0, 0}},
        {{600, 0}, {255, 255, 0}}, {{0, 300}, {255, 0, 255}}, {{28, 300}, {0, 255, 255}},
    };
    for (const auto& [point, rgb] : cases) {
        const auto* pixel = static_cast<uint8_t*>(picture->pixels) + (540 - point.y) * picture->pitch +
                            (960 + point.x) * picture->format->BytesPerPixel;
        EXPECT_EQ((std::array<int, 3>{pixel[0], pixel[1], pixel[2]}), rgb) << point.x << " " << point.y;
    }
    // A path that cannot be written must raise an error and not pass silently.
    EXPECT_THROW(runtime.SaveScreenshot("/nonexistent/shot.png"), Error);
}

TEST_F(DrawingTest, APictureStaysSharpAtItsOwnSizeAndIsAveragedWhereItIsDrawnSmall) {
    constexpr int kSide = 48;
    TexturePage page{.width = kSide, .height = kSide};
    // Neighbouring pixels are black and white, the harshest pattern for scaling: averaged it turns
    // an even grey, and the slightest blur at full size lowers the contrast.
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            page.pixels += (x + y) % 2 ? std::string("\xFF\xFF\xFF\xFF", 4) : std::string("\0\0\0\xFF", 4);
    }
    // One copy is drawn at its own size and one at a third of it, 16 points wide, where three
    // pixels of the page fall on each one of the screen.
    const Rect whole{{0, 0}, {kSide, kSide}}, third{{100, 0}, {100 + kSide / 3, kSide / 3}};
    Load("<Checkers/>");
    const std::string path = testing::TempDir() + "velmora-checkers-" + std::to_string(getpid()) + ".png";
    for (const bool together : {false, true}) {
        // Both orders are tried, in separate batches and in a shared one, so that the way one copy
        // is sampled cannot depend on the copy drawn before it.
        for (const std::vector<Rect>& places : {std::vector{third, whole}, std::vector{whole, third}}) {
            SCOPED_TRACE(testing::Message() << together << " " << (places[0] == whole));
            Checkers& checkers = The<Checkers>();
            checkers.page = &page;
            checkers.places = places;
            checkers.together = together;
            runtime.SaveScreenshot(path);
            const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(path.c_str()),
                                                                                   SDL_FreeSurface);
            ASSERT_TRUE(picture);
            // The pattern has only greys, so one channel is enough.
            const auto red = [&](glm::ivec2 point) {
                return static_cast<uint8_t*>(picture->pixels)[(539 - point.y) * picture->pitch +
                                                              (960 + point.x) * picture->format->BytesPerPixel];
            };
            // At full size neighbours must differ by the whole 255. The small copy is read at x
            // 102 to 105, well inside its 16 points, and has to stay near the middle grey; picking
            // single pixels instead of averaging would give 0 or 255.
            for (int x = 4; x < 12; ++x) {
                EXPECT_EQ(std::abs(red({x, 8}) - red({x + 1, 8})), 255) << x;
                EXPECT_NEAR(red({100 + x / 2, 8}), 128, 40) << x;
            }
        }
    }
    // All four rounds write to the same path, so the file is removed once, after the last.
    std::remove(path.c_str());
}

}  // namespace
}  // namespace velmora
