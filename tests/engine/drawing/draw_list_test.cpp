/*
 * Builds small scenes and checks the list of draw commands made from them: their order, pixel
 * positions, sizes and colours, and which things give no command. Build adds a main camera and
 * then the objects of the test, and Draw lays out the UI before it turns the scene into commands.
 * World objects come first, sorted by order and then by hierarchy, and canvases follow on top.
 * Draw refills one shared list, so a reference from an earlier call shows the newest result.
 */
#include "support/runtime_fixture.h"

#include "engine/access.h"
#include "engine/drawing/draw_list.h"
#include "engine/ui_system.h"
#include "platform/drawing.h"
#include "platform/particles.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <string>
#include <vector>

using namespace platform;
using engine::DrawCommand;
using engine::DrawKind;
using engine::DrawList;
using testing_support::RuntimeFixture;

namespace {

// 64 px at 64 px a unit: one world unit square.
Sprite MakeSprite(std::string name, int w = 64, int h = 64) {
    // The pivot and border keep their defaults. The expected positions rely on the pivot being the
    // middle of the picture and on an empty border meaning an unsliced one.
    Sprite s;
    s.name = std::move(name);
    s.widthPx = w;
    s.heightPx = h;
    return s;
}

// Screen 1280 × 720 and a camera of half height 5 at the origin: 72 pixels a world unit, the world
// origin at pixel (640, 360).
class DrawListTest : public RuntimeFixture {
protected:
    // Each call loads a fresh scene, so tests can call it in a loop and still count only the
    // commands of the current case. The camera is created first, which makes it the first root,
    // and it gives no command of its own.
    void Build(std::function<void(Scene&)> more) {
        LoadScene("S", [&](Scene& s) {
            GameObject* cam = s.CreateObject("Main Camera");
            cam->SetLocalPosition({0, 0, -10});
            camera = cam->AddComponent<Camera>();
            camera->orthographicSize = 5;
            camera->backgroundColor = Color::Rgb(10, 20, 30);
            more(s);
        });
    }
    const DrawList& Draw() {
        // The rects of canvas elements come from the layout, so it has to run before the list is
        // built. Changes made to the scene between two calls are picked up the same way.
        runtime->ui().Layout();
        engine::BuildDrawList(scene(), list);
        return list;
    }
    // The sprite is the fixture's own square, so a test can recognise it in a command by its
    // address. The pointer has to stay valid as long as the list is read.
    SpriteRenderer* AddSprite(Scene& s, const char* name, Vector3 at, int order, GameObject* parent = nullptr) {
        GameObject* o = s.CreateObject(name, parent);
        o->SetLocalPosition(at);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = &square;
        sr->sortingOrder = order;
        return sr;
    }

    Sprite square = MakeSprite("square");
    Camera* camera = nullptr;
    DrawList list;
};

void ExpectVec(Vector2 got, Vector2 want) {
    // The values are pixels, so this allows a thousandth of a pixel for float rounding.
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
}

TEST_F(DrawListTest, SpriteLandsOnItsPixelsWithScaleFlipAndRotation) {
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 scale;
        float rotationDeg;
        Vector2 center, size;
        bool flipX, flipY;
    };
    // Pixels are 640 + 72x and 360 + 72y, with y pointing up: (2, 1) lands on (784, 432). A
    // negative scale becomes a flip with a positive size, so -3 in y gives a height of 216 and
    // flipY.
    const Case cases[] = {
        {"plain", {2, 1, 0}, {1, 1, 1}, 0, {784, 432}, {72, 72}, false, false},
        {"scaled", {-1, -2, 0}, {2, 0.5f, 1}, 0, {568, 216}, {144, 36}, false, false},
        {"mirrored", {0, 0, 0}, {-1, 1, 1}, 0, {640, 360}, {72, 72}, true, false},
        {"upside down", {0, 0, 0}, {1, -3, 1}, 0, {640, 360}, {72, 216}, false, true},
        {"turned", {1, 0, 0}, {1, 1, 1}, 30, {712, 360}, {72, 72}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build([&](Scene& s) {
            SpriteRenderer* sr = AddSprite(s, "Thing", c.position, 0);
            sr->gameObject().SetLocalScale(c.scale);
            sr->gameObject().SetLocalRotationDeg(c.rotationDeg);
            sr->color = Color{1, 0, 0, 1};
        });
        const DrawList& d = Draw();
        ASSERT_EQ(d.commands.size(), 1u);
        const DrawCommand& q = d.commands[0];
        EXPECT_EQ(q.kind, DrawKind::Quad);
        EXPECT_EQ(q.sprite, &square);
        EXPECT_EQ(q.color, (Color{1, 0, 0, 1}));
        ExpectVec(q.center, c.center);
        ExpectVec(q.size, c.size);
        EXPECT_FLOAT_EQ(q.rotationDeg, c.rotationDeg);
        EXPECT_EQ(q.flipX, c.flipX);
        EXPECT_EQ(q.flipY, c.flipY);
        EXPECT_EQ(d.clearColor, Color::Rgb(10, 20, 30));
        EXPECT_EQ(d.screenWidth, 1280);
        EXPECT_EQ(d.screenHeight, 720);
    }
}

TEST_F(DrawListTest, SpritePivotPlacesThePictureAroundThePosition) {
    Sprite corner = MakeSprite("corner", 64, 128); // 1 × 2 units, pivot at its bottom-left
    // The picture is 72 × 144 pixels, and with this pivot its centre lies (36, 72) away from the
    // position at (712, 360).
    corner.pivot = {0, 0};
    SpriteRenderer* sr = nullptr;
    Build([&](Scene& s) {
        sr = AddSprite(s, "Flag", {1, 0, 0}, 0);
        sr->sprite = &corner;
    });
    ExpectVec(Draw().commands[0].center, {640 + 72 + 36, 360 + 72});
    sr->flipX = true; // mirrored about the pivot
    // The pivot stays on the position, so the picture now lies to its left and only the sign of
    // the x offset changes.
    ExpectVec(Draw().commands[0].center, {640 + 72 - 36, 360 + 72});
    sr->flipX = false;
    sr->gameObject().SetLocalRotationDeg(90);
    // A quarter turn counter-clockwise takes the offset (36, 72) to (-72, 36). The centre moves
    // although the position of the object does not.
    ExpectVec(Draw().commands[0].center, {640 + 72 - 72, 360 + 36});
}

TEST_F(DrawListTest, ParentsMoveTurnAndScaleTheirChildren) {
    Build([&](Scene& s) {
        GameObject* parent = s.CreateObject("Parent");
        parent->SetLocalPosition({1, 1, 0});
        parent->SetLocalRotationDeg(90);
        parent->SetLocalScale({2, 2, 1});
        AddSprite(s, "Child", {1, 0, 0}, 0, parent); // two units along the turned x axis: up
    });
    const DrawList& d = Draw();
    ASSERT_EQ(d.commands.size(), 1u);
    // The child's offset (1, 0) is scaled to (2, 0), turned to (0, 2) and added to the parent's
    // (1, 1), which gives (1, 3) in world units.
    ExpectVec(d.commands[0].center, {640 + 72, 360 + 3 * 72});
    ExpectVec(d.commands[0].size, {144, 144});
    EXPECT_FLOAT_EQ(d.commands[0].rotationDeg, 90);
}

TEST_F(DrawListTest, SortingOrderDecidesAndHierarchyBreaksTies) {
    Build([&](Scene& s) {
        AddSprite(s, "A", {0, 0, 0}, 5);
        AddSprite(s, "B", {0, 0, 0}, -1);
        // Holder stands between A and D, so its child C has to be drawn between them too: ties
        // follow a walk through the tree that visits children before the next root.
        GameObject* holder = s.CreateObject("Holder");
        AddSprite(s, "C", {0, 0, 0}, 5, holder);
        auto* line = s.CreateObject("Beam")->AddComponent<LineRenderer>();
        line->SetPosition(0, {0, 0, 0});
        line->SetPosition(1, {100, 0, 0}); // far off screen: lines are never culled
        line->width = 0.5f;
        line->sortingOrder = 0;
        AddSprite(s, "D", {0, 0, 0}, 5);
    });
    // Tell the quads apart by their tint.
    const char* names[] = {"A", "B", "C", "D"};
    // Quarters are exact as floats, so the checks below can compare the red values for equality: A
    // is 0, B 0.25, C 0.5 and D 0.75.
    for (int i = 0; i < 4; ++i)
        scene().Find(names[i])->GetComponent<SpriteRenderer>()->color = Color{static_cast<float>(i) / 4, 0, 0, 1};
    const DrawList& d = Draw();
    ASSERT_EQ(d.commands.size(), 5u);
    EXPECT_EQ(d.commands[0].color.r, 0.25f); // B (-1)
    EXPECT_EQ(d.commands[1].kind, DrawKind::Line);
    ExpectVec(d.commands[1].center, {640, 360});
    // 100 units at 72 pixels each. The end is kept as it is and not cut at the edge of the screen,
    // and the width of 0.5 becomes 36 pixels.
    ExpectVec(d.commands[1].end, {640 + 7200, 360});
    EXPECT_FLOAT_EQ(d.commands[1].size.x, 36);
    EXPECT_EQ(d.commands[2].color.r, 0.f);   // A
    EXPECT_EQ(d.commands[3].color.r, 0.5f);  // C, below Holder
    EXPECT_EQ(d.commands[4].color.r, 0.75f); // D
}

TEST_F(DrawListTest, PlainColourNeedsASizeAndHiddenThingsAreLeftOut) {
    Build([&](Scene& s) {
        SpriteRenderer* plain = AddSprite(s, "Plain", {0, 0, 0}, 0);
        plain->sprite = nullptr;
        // The size stands in when there is no sprite: 2 × 1 units give a quad of 144 × 72 pixels.
        plain->size = {2, 1};
        SpriteRenderer* nothing = AddSprite(s, "Nothing", {0, 0, 0}, 0);
        nothing->sprite = nullptr; // no sprite, no size: nothing to show
        AddSprite(s, "Disabled", {0, 0, 0}, 0)->enabled = false;
        // 20 units right of the middle is pixel 2080, well past the edge at 1280, so unlike a line
        // this quad is culled.
        AddSprite(s, "Offscreen", {20, 0, 0}, 0);
        GameObject* hidden = s.CreateObject("Hidden");
        // The sprite itself stays active and enabled. It is left out because its parent is
        // inactive.
        AddSprite(s, "UnderHidden", {0, 0, 0}, 0, hidden);
        hidden->SetActive(false);
        // Faded out, some fades running on past zero: no pixels, so no command to tell apart.
        for (float alpha : {0.f, -2.4f}) {
            AddSprite(s, "Faded", {0, 0, 0}, 0)->color = {1, 1, 1, alpha};
            auto* line = s.CreateObject("FadedLine")->AddComponent<LineRenderer>();
            line->SetPosition(1, {1, 1, 0});
            line->color = {1, 1, 1, alpha};
            ParticleSystem* ps = s.CreateObject("FadedSmoke")->AddComponent<ParticleSystem>();
            // Without a burst there might be no particles at all, and the check would say nothing
            // about their alpha.
            ps->settings.burstCount = 2;
            ps->settings.startColor = ps->settings.endColor = {1, 1, 1, alpha};
        }
    });
    Frames(2); // the smoke's bursts are out
    const DrawList& d = Draw();
    ASSERT_EQ(d.commands.size(), 1u);
    EXPECT_EQ(d.commands[0].sprite, nullptr);
    ExpectVec(d.commands[0].size, {144, 72});
}

TEST_F(DrawListTest, InactiveObjectDrawsNothing) {
    Build([&](Scene& s) {
        GameObject* root = s.CreateObject("Root");
        AddSprite(s, "S", {0, 0, 0}, 0, root);
        root->AddComponent<ParticleSystem>();
        auto* line = root->AddComponent<LineRenderer>();
        line->SetPosition(1, {1, 1, 0});
        GameObject* canvas = s.CreateObject("Canvas", root);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<Image>();
        // One switch on the root has to silence a child sprite, the root's own particles and line,
        // and a canvas below it.
        root->SetActive(false);
    });
    EXPECT_TRUE(Draw().commands.empty());
    // Build creates the camera first, so Root is the last of the roots.
    scene().roots().back()->SetActive(true);
    // The sprite, the line and the image give one command each, so reaching four also takes at
    // least one particle.
    EXPECT_GE(Draw().commands.size(), 4u);
}

TEST_F(DrawListTest, WithoutMainCameraOnlyCanvasesDraw) {
    // Loads the scene directly, because Build would add a main camera. Without one the sprite has
    // no place on the screen, and the clear colour falls back to black.
    LoadScene("S", [&](Scene& s) {
        AddSprite(s, "S", {0, 0, 0}, 0);
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<Image>()->color = Color{0, 1, 0, 1};
    });
    const DrawList& d = Draw();
    EXPECT_EQ(d.clearColor, Color::Black());
    ASSERT_EQ(d.commands.size(), 1u);
    // An image on the canvas object itself fills the whole screen.
    ExpectVec(d.commands[0].size, {1280, 720});
}

TEST_F(DrawListTest, ParticlesDrawAsFadingDotsInTheirOrder) {
    ParticleSystem* ps = nullptr;
    Build([&](Scene& s) {
        // Created before the smoke but with a higher order, so it can come last only through the
        // sorting and not through the hierarchy.
        AddSprite(s, "Front", {0, 0, 0}, 100);
        ps = s.CreateObject("Smoke")->AddComponent<ParticleSystem>();
        ps->settings.burstCount = 3;
        ps->settings.speedMin = ps->settings.speedMax = 0;
        ps->settings.startSize = 1;
        ps->settings.endSize = 0;
        ps->settings.lifetimeSec = 1;
    });
    Frames(30); // half the lifetime
    const DrawList& d = Draw();
    ASSERT_EQ(d.commands.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const DrawCommand& p = d.commands[static_cast<size_t>(i)];
        EXPECT_TRUE(p.isRoundDot);
        EXPECT_EQ(p.sprite, nullptr);
        // Halfway from size 1 to 0 is half a unit, or 36 pixels. One frame changes the size by 72
        // / 60 = 1.2 pixels, so the tolerance of 0.5 also pins down the number of frames. The
        // alpha is halfway to zero in the same way.
        EXPECT_NEAR(p.size.x, 36, 0.5);
        EXPECT_NEAR(p.color.a, 0.5f, 0.01f);
    }
    EXPECT_EQ(d.commands[3].sprite, &square); // order 100 above the particles' 50
}

// Adds canvas elements to the world fixture. On the default screen of 1280 × 720 one reference
// pixel is one screen pixel, so expected values can be read directly unless a test changes the
// screen.
class CanvasDrawTest : public DrawListTest {
protected:
    // A canvas (reference 1280 × 720) with one element of 200 × 100 reference pixels at its centre.
    GameObject* Element(Scene& s, const char* name, GameObject* parent) {
        GameObject* o = s.CreateObject(name, parent);
        // Only the size is set. The default anchors and pivot put the element in the middle of its
        // parent, which the expected centres depend on.
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = {200, 100};
        return o;
    }
};

TEST_F(CanvasDrawTest, ImagesAndTextsFollowTheCanvasAfterTheWorld) {
    Sprite panel = MakeSprite("panel", 96, 96);
    // A border is what turns an image into a sliced one. Its corners have to grow with the canvas,
    // which is why the command carries a slice scale.
    panel.border[0] = panel.border[1] = panel.border[2] = panel.border[3] = 24;
    runtime->screen() = {2560, 1440}; // scale factor 2
    Build([&](Scene& s) {
        // Even an order this high keeps the sprite below the canvas, since orders in the world and
        // on canvases are not compared with each other.
        AddSprite(s, "World", {0, 0, 0}, 1000);
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* box = Element(s, "Box", canvas);
        box->AddComponent<Image>()->sprite = &panel;
        GameObject* label = Element(s, "Label", box);
        auto* text = label->AddComponent<Text>();
        text->text = "Bölüm 1";
        text->fontSize = 30;
        text->alignment = TextAnchor::UpperLeft;
        text->outlineColor = Color::Black();
        GameObject* plain = s.CreateObject("Plain", box); // no RectTransform: the box's rect
        plain->AddComponent<Image>()->color = Color{0, 0, 1, 0.5f};
    });
    const DrawList& d = Draw();
    ASSERT_EQ(d.commands.size(), 4u);
    EXPECT_EQ(d.commands[0].sprite, &square);
    const DrawCommand& box = d.commands[1];
    EXPECT_EQ(box.sprite, &panel);
    EXPECT_TRUE(box.sliced);
    EXPECT_FLOAT_EQ(box.sliceScale, 2);
    ExpectVec(box.center, {1280, 720});
    ExpectVec(box.size, {400, 200});
    const DrawCommand& label = d.commands[2];
    EXPECT_EQ(label.kind, DrawKind::Text);
    EXPECT_EQ(label.text, "Bölüm 1");
    // The font size of 30 is in reference pixels and doubles with the scale factor.
    EXPECT_EQ(label.fontPx, 60);
    EXPECT_EQ(label.alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(label.outline, Color::Black());
    // The rect starts at its lower left corner: 1280 - 400 / 2 = 1080 and 720 - 200 / 2 = 620.
    EXPECT_EQ(label.rect, (Rect{1080, 620, 400, 200}));
    // Comes after the label because the children of the box are drawn in the order they were
    // created.
    const DrawCommand& plain = d.commands[3];
    EXPECT_EQ(plain.sprite, nullptr);
    EXPECT_FALSE(plain.sliced);
    ExpectVec(plain.size, {400, 200});
}

// A fill of 0.25 cuts the width to 50 with its centre at 540 + 25 = 565, or the height to 25 with
// its centre at 310 + 12.5 = 322.5. A plain picture is cut along with the rect through its uv,
// while a sliced one keeps the full uv and is fitted into the smaller rect. A radial fill changes
// neither and passes the amount on in radialFill.
TEST_F(CanvasDrawTest, FillsCutTheRectAndThePicture) {
    struct Case {
        FillMethod method;
        bool sliced;
        Vector2 center, size;
        Rect uv;
        float radial;
    };
    // Element rect: x 540..740, y 310..410; fill 0.25.
    const Case cases[] = {
        {FillMethod::None, false, {640, 360}, {200, 100}, {0, 0, 1, 1}, 1},
        {FillMethod::Horizontal, false, {565, 360}, {50, 100}, {0, 0, 0.25f, 1}, 1},
        {FillMethod::Horizontal, true, {565, 360}, {50, 100}, {0, 0, 1, 1}, 1},
        {FillMethod::Vertical, false, {640, 322.5f}, {200, 25}, {0, 0, 1, 0.25f}, 1},
        {FillMethod::Radial360, false, {640, 360}, {200, 100}, {0, 0, 1, 1}, 0.25f},
    };
    Sprite plain = MakeSprite("bar");
    Sprite sliced = MakeSprite("slicedBar");
    // A border on one side is enough to make the image sliced.
    sliced.border[0] = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << (c.sliced ? " sliced" : ""));
        Build([&](Scene& s) {
            GameObject* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            auto* image = Element(s, "Bar", canvas)->AddComponent<Image>();
            image->sprite = c.sliced ? &sliced : &plain;
            image->fillMethod = c.method;
            image->fillAmount = 0.25f;
        });
        const DrawList& d = Draw();
        ASSERT_EQ(d.commands.size(), 1u);
        ExpectVec(d.commands[0].center, c.center);
        ExpectVec(d.commands[0].size, c.size);
        EXPECT_EQ(d.commands[0].uv, c.uv);
        EXPECT_FLOAT_EQ(d.commands[0].radialFill, c.radial);
        EXPECT_EQ(d.commands[0].sliced, c.sliced);
    }
}

TEST_F(CanvasDrawTest, PreservedAspectFitsThePictureInsideTheRect) {
    struct Case {
        int w, h;
        Vector2 size;
    };
    // The picture grows by the smaller of 200 / w and 100 / h. For 64 × 16 that is 3.125 against
    // 6.25, which gives 200 × 50. The 64 × 32 picture has the shape of the rect and fills it.
    const Case cases[] = {{64, 64, {100, 100}}, {64, 16, {200, 50}}, {64, 32, {200, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Sprite icon = MakeSprite("icon", c.w, c.h);
        Build([&](Scene& s) {
            GameObject* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            auto* image = Element(s, "Icon", canvas)->AddComponent<Image>(); // 200 × 100
            image->sprite = &icon;
            image->preserveAspect = true;
        });
        const DrawList& d = Draw();
        ExpectVec(d.commands[0].center, {640, 360});
        ExpectVec(d.commands[0].size, c.size);
    }
}

TEST_F(CanvasDrawTest, EmptyFillDrawsNothing) {
    Build([&](Scene& s) {
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        auto* image = Element(s, "Bar", canvas)->AddComponent<Image>();
        // The image has no sprite and would otherwise draw as a plain coloured rect. A fill of
        // zero leaves no width, so no command is made.
        image->fillMethod = FillMethod::Horizontal;
        image->fillAmount = -1; // clamped to 0
    });
    EXPECT_TRUE(Draw().commands.empty());
}

TEST_F(CanvasDrawTest, ButtonTintsItsImage) {
    Button* button = nullptr;
    Build([&](Scene& s) {
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* o = Element(s, "Button", canvas);
        o->AddComponent<Image>()->color = Color{1, 0.5f, 1, 1};
        button = o->AddComponent<Button>();
        button->normalColor = Color{1, 1, 0.5f, 1};
        button->disabledColor = Color{0.5f, 0.5f, 0.5f, 0.5f};
    });
    // The colour of the image is multiplied by the colour of the button's state, channel by
    // channel: blue is 1 * 0.5.
    EXPECT_EQ(Draw().commands[0].color, (Color{1, 0.5f, 0.5f, 1}));
    Input& input = runtime->input();
    // The touch has to be in place before the frame runs, because the frame is what passes it to
    // the button. The point (640, 360) is the middle of the button.
    InputAccess::touchCount(input) = 1;
    InputAccess::touches(input)[0] = platform::Touch{0, {640, 360}, TouchPhase::Began};
    Frames(1);
    // Blue is 0.78 and not 0.39, so the pressed colour replaces the normal one and is not
    // multiplied on top of it.
    EXPECT_EQ(Draw().commands[0].color, (Color{0.78f, 0.39f, 0.78f, 1})); // the default pressed look
    // Ends the touch, so that the next check shows the disabled look and not a press still being
    // held.
    InputAccess::touches(input)[0].phase = TouchPhase::Canceled;
    Frames(1);
    button->interactable = false;
    // Alpha is multiplied like the other channels, so a disabled button also turns half
    // transparent.
    EXPECT_EQ(Draw().commands[0].color, (Color{0.5f, 0.25f, 0.5f, 0.5f}));
}

TEST_F(CanvasDrawTest, CanvasesDrawBySortingOrder) {
    Build([&](Scene& s) {
        const int orders[] = {3, -2, 3};
        for (int i = 0; i < 3; ++i) {
            GameObject* canvas = s.CreateObject("Canvas" + std::to_string(i));
            canvas->AddComponent<Canvas>()->sortingOrder = orders[i];
            canvas->AddComponent<Image>()->color = Color{static_cast<float>(i) / 4, 0, 0, 1};
        }
    });
    const DrawList& d = Draw();
    ASSERT_EQ(d.commands.size(), 3u);
    // The second canvas has order -2 and goes first. The other two share order 3 and keep the
    // order in which they were created.
    EXPECT_EQ(d.commands[0].color.r, 0.25f);
    EXPECT_EQ(d.commands[1].color.r, 0.f);
    EXPECT_EQ(d.commands[2].color.r, 0.5f);
}

TEST_F(CanvasDrawTest, RebuildingReusesTheCommandStorage) {
    Build([&](Scene& s) {
        AddSprite(s, "World", {0, 0, 0}, 0);
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        // The text has to live on the heap. A short string could sit inside the command itself,
        // and its address would then show nothing about reuse.
        Element(s, "Label", canvas)->AddComponent<Text>()->text = "a caption longer than any small-string buffer";
    });
    Draw();
    // Both addresses are taken after the first build, which is allowed to allocate. The world
    // sprite is command 0, so the text is command 1.
    const DrawCommand* storage = list.commands.data();
    const char* text = list.commands[1].text.data();
    Draw();
    // Two commands again means the list was refilled and not appended to. The equal addresses then
    // show that neither the vector nor the string allocated anew.
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands.data(), storage);
    EXPECT_EQ(list.commands[1].text.data(), text);
}

} // namespace
