/*
 * Checks how anchors turn into screen rects and how touches and keys turn into button calls.
 * UiTest builds small scenes of canvases, elements and buttons; a test then writes a finger or a
 * key into the runtime's input, runs frames, and reads rects, pressed state, focus or the counts
 * in Clicks. Scene1 has to build any scene with buttons, because MakeButton binds to the Clicks
 * that Scene1 creates first. Screen coordinates grow right and up, and offsets are in units of a
 * 1280 × 720 reference screen. UiFocusTest adds a fixed layout of buttons and a key helper.
 */
#include "support/runtime_fixture.h"

#include "engine/access.h"
#include "engine/drawing/draw_list.h"
#include "engine/ui_system.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <string>

using namespace platform;
using testing_support::RuntimeFixture;

namespace {

// Receives the button calls. No test passes -1, so a changed lastArgument proves that the argument
// given to Bind arrived.
class Clicks : public Component {
    DORVEL_COMPONENT(Clicks)
public:
    int count = 0;
    int lastArgument = -1;
    void Hit() { ++count; }
    void HitWith(int v) {
        ++count;
        lastArgument = v;
    }
    // Bind refers to these methods by string, so the compiler can't catch a mismatch: a name
    // absent from this list makes the press log a line and call nothing. Rename an operation here
    // and in the Bind calls together.
    void fields(Fields& f) override {
        f.Operation("Hit", this, &Clicks::Hit);
        f.Operation("HitWith", this, &Clicks::HitWith);
    }
};

class UiTest : public RuntimeFixture {
protected:
    GameObject* MakeCanvas(Scene& s, const char* name, int order = 0) {
        GameObject* o = s.CreateObject(name);
        auto* canvas = o->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        return o;
    }
    // Anchors and pivot keep their defaults, which sit in the middle of the parent. On a 1280 ×
    // 720 screen a 100 × 100 element at {0, 0} thus covers 590..690 × 310..410; the tap points
    // below rely on that.
    RectTransform* Element(Scene& s, const char* name, GameObject* parent, Vector2 anchoredPosition, Vector2 size) {
        GameObject* o = s.CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchoredPosition = anchoredPosition;
        rt->sizeDelta = size;
        return rt;
    }
    Button* MakeButton(Scene& s, const char* name, GameObject* parent, Vector2 at) {
        GameObject* o = &Element(s, name, parent, at, {100, 100})->gameObject();
        o->AddComponent<Image>()->raycastTarget = true;
        auto* b = o->AddComponent<Button>();
        b->Bind(clicks, "Hit");
        return b;
    }
    // Overwrites slot 0 with the one finger the tests use; the next Frames call is what acts on
    // it. The type needs its platform:: prefix because this method hides the name Touch inside the
    // class.
    void Touch(TouchPhase phase, Vector2 at) {
        Input& in = runtime->input();
        InputAccess::touchCount(in) = 1;
        InputAccess::touches(in)[0] = platform::Touch{0, at, phase};
    }
    void NoTouch() { InputAccess::touchCount(runtime->input()) = 0; }
    // One frame with the finger down at `down`, one held, one up at `up`.
    void Tap(Vector2 down, Vector2 up) {
        Touch(TouchPhase::Began, down);
        Frames(1);
        Touch(TouchPhase::Stationary, down);
        Frames(1);
        Touch(TouchPhase::Ended, up);
        Frames(1);
        NoTouch();
        Frames(1);
    }
    // Creates the click target before `more` runs, since MakeButton reads clicks. The frame at the
    // end lets components start and rects be laid out, so a test can touch a button at once.
    void Scene1(std::function<void(Scene&)> more) {
        LoadScene("S", [&](Scene& s) {
            clicks = s.CreateObject("Target")->AddComponent<Clicks>();
            more(s);
        });
        Frames(1);
    }

    Clicks* clicks = nullptr;
};

TEST_F(UiTest, AnchorsPivotAndSizeAtTwoScreenSizes) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect at720, at1440; // screens 1280 × 720 (scale 1) and 2560 × 1440 (scale 2)
    };
    // Take the margins row at 1280 × 720: the anchors span the screen, the size adds -100 and -50
    // to leave 1180 × 670, the centred pivot splits the rest into 50 and 25 a side, and the
    // position shifts x to 60. In the top right row the pivot lands at 1270, 700 and is the rect's
    // own upper right corner, so the rect starts at 1070, 600.
    const Case cases[] = {
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}, {0, 0, 2560, 1440}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {10, 0},
         {-100, -50},
         {60, 25, 1180, 670},
         {120, 50, 2360, 1340}},
        {"top right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {200, 100},
         {1070, 600, 200, 100},
         {2140, 1200, 400, 200}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 40}, {5, 5, 50, 40}, {10, 10, 100, 80}},
        {"centre, pivot bottom left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {10, 0},
         {100, 50},
         {650, 360, 100, 50},
         {1300, 720, 200, 100}},
        {"centre, pivot centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, -100},
         {100, 50},
         {590, 235, 100, 50},
         {1180, 470, 200, 100}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 80}, {0, 1280, 2560, 160}},
    };
    RectTransform* rt = nullptr;
    LoadScene("S", [&](Scene& s) { rt = Element(s, "E", MakeCanvas(s, "Canvas"), {}, {}); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All five inputs are written for each case, so no row depends on the one before it.
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        runtime->screen() = {1280, 720};
        runtime->ui().Layout();
        EXPECT_EQ(rt->screenRect(), c.at720);
        runtime->screen() = {2560, 1440};
        runtime->ui().Layout();
        EXPECT_EQ(rt->screenRect(), c.at1440);
    }
}

TEST_F(UiTest, ChildrenLayOutInTheirParentsRect) {
    RectTransform* panel = nullptr;
    RectTransform* child = nullptr;
    RectTransform* grandchild = nullptr;
    LoadScene("S", [&](Scene& s) {
        GameObject* canvas = MakeCanvas(s, "Canvas");
        panel = Element(s, "Panel", canvas, {0, 0}, {400, 200}); // 440..840 × 260..460
        // An object without a RectTransform passes its parent's rect on: Child is placed in Panel
        // as if Plain weren't there.
        GameObject* plain = s.CreateObject("Plain", &panel->gameObject());
        child = Element(s, "Child", plain, {0, 0}, {0, 0});
        child->anchorMin = {0, 0};
        child->anchorMax = {0.5f, 1};
        child->pivot = {0, 0};
        grandchild = Element(s, "Grandchild", &child->gameObject(), {0, 0}, {20, 20});
        grandchild->anchorMin = grandchild->anchorMax = {1, 1};
        grandchild->pivot = {1, 1};
        panel->gameObject().SetActive(false); // hidden panels are laid out all the same
    });
    runtime->ui().Layout();
    EXPECT_EQ(panel->screenRect(), (Rect{440, 260, 400, 200}));
    EXPECT_EQ(child->screenRect(), (Rect{440, 260, 200, 200}));
    EXPECT_EQ(grandchild->screenRect(), (Rect{620, 440, 20, 20}));
}

// Rects are laid out again only when something they are built from changed; each change made
// between frames shows in the next frame's rects.
TEST_F(UiTest, RectsFollowChangesMadeDuringPlay) {
    GameObject* canvas = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* other = nullptr;
    RectTransform* child = nullptr;
    LoadScene("S", [&](Scene& s) {
        canvas = MakeCanvas(s, "Canvas");
        panel = Element(s, "Panel", canvas, {0, 0}, {400, 200}); // 440..840 × 260..460
        other = Element(s, "Other", canvas, {-300, 0}, {100, 100});
        child = Element(s, "Child", &panel->gameObject(), {0, 0}, {0, 0});
        child->anchorMin = {0, 0};
        child->anchorMax = {1, 1};
    });
    Frames(1);
    // The cases build on each other and can't be reordered. Moving the panel 100 right takes x
    // from 440 to 540; shrinking it to 200 × 100 around its centre 740, 360 gives 640, 310;
    // halving the child's anchors leaves width 100. The new screen size of the sixth case also
    // holds for the seventh.
    struct Case {
        const char* change;
        std::function<void()> apply;
        Rect child; // at 1280 × 720 unless the case changes the screen
    };
    const Case cases[] = {
        {"parent moved",
         [&] {
             panel->anchoredPosition = {100, 0};
         },
         {540, 260, 400, 200}},
        {"parent resized",
         [&] {
             panel->sizeDelta = {200, 100};
         },
         {640, 310, 200, 100}},
        {"child's own anchors",
         [&] {
             child->anchorMax = {0.5f, 1};
         },
         {640, 310, 100, 100}},
        {"changed while hidden, then shown",
         [&] {
             // The frames around the move let layouts pass while the panel is hidden; the new
             // position has to survive them until the panel shows.
             panel->gameObject().SetActive(false);
             Frames(1);
             panel->anchoredPosition = {0, 0};
             Frames(1);
             panel->gameObject().SetActive(true);
         },
         {540, 310, 100, 100}},
        {"moved under another element",
         [&] {
             // With false the child keeps its local values instead of its place on screen, so it
             // follows its new parent: Other is centred at 340, 360 and starts at 290, 310.
             child->gameObject().SetParent(&other->gameObject(), false);
             child->anchorMax = {1, 1};
         },
         {290, 310, 100, 100}},
        {"screen resized",
         [&] {
             runtime->screen() = {2560, 1440};
         },
         {580, 620, 200, 200}},
        {"canvas created during play",
         [&] {
             GameObject* late = CreateObject("Late");
             late->AddComponent<Canvas>();
             child->gameObject().SetParent(late, false);
             child->sizeDelta = {-200, -200}; // the screen less 100 reference pixels all round
         },
         {200, 200, 2160, 1040}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        Frames(1);
        EXPECT_EQ(child->screenRect(), c.child);
    }
}

// A panel shown by a hook takes presses in that same hook's frame, before any layout phase.
TEST_F(UiTest, CanvasShownDuringUpdateIsReachableAtOnce) {
    class ShowAndAsk : public Component {
        DORVEL_COMPONENT(ShowAndAsk)
    public:
        Ref<GameObject> popup;
        Ref<Button> button;
        bool reachable = false;

    protected:
        void Update() override {
            // Scene1's own frame already gets past this line. Later frames return here, so the
            // answer stays the one given in the frame that showed the popup; asking again after a
            // layout would hide a stale rect.
            if (popup->activeSelf()) return;
            popup->SetActive(true);
            reachable = IsReachableByPress(*button);
        }
    };
    ShowAndAsk* asker = nullptr;
    Scene1([&](Scene& s) {
        GameObject* popup = MakeCanvas(s, "Popup", 3);
        Button* b = MakeButton(s, "Ok", popup, {200, 0});
        popup->SetActive(false);
        asker = s.CreateObject("Asker")->AddComponent<ShowAndAsk>();
        asker->popup = popup;
        asker->button = b;
    });
    Frames(1);
    EXPECT_TRUE(asker->reachable);
}

TEST_F(UiTest, CanvasScalesWithTheScreen) {
    struct Case {
        int width, height;
        // Width and height are compared with 1280 and 720; match 0 takes the width's ratio, 1 the
        // height's, and values between mix them as powers. For 1280 × 960 the ratios are 1 and
        // 1.3333, and match 0.5 gives their geometric mean, √1.3333 = 1.1547, not the plain
        // average 1.1667.
        float match, scale;
        ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
    };
    // Expand takes the smaller fit whatever the match: 4:3 fits its width, 21:9 its height.
    const Case cases[] = {
        {1280, 720, 0.5f, 1},
        {1920, 1080, 0.5f, 1.5f},
        {1280, 960, 0, 1},
        {1280, 960, 1, 960 / 720.f},
        {1280, 960, 0.5f, 1.1547005f},
        {2400, 1080, 1, 1.5f},
        {1024, 768, 0.5f, 0.8f, ScreenMatchMode::Expand},
        {2520, 1080, 0.5f, 1.5f, ScreenMatchMode::Expand},
        {1920, 1080, 0, 1.5f, ScreenMatchMode::Expand},
    };
    Canvas* canvas = nullptr;
    RectTransform* rt = nullptr;
    LoadScene("S", [&](Scene& s) {
        GameObject* o = MakeCanvas(s, "Canvas");
        canvas = o->GetComponent<Canvas>();
        rt = Element(s, "E", o, {10, 0}, {100, 100});
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match << " mode "
                                        << static_cast<int>(c.mode));
        runtime->screen() = {c.width, c.height};
        canvas->matchWidthOrHeight = c.match;
        canvas->screenMatchMode = c.mode;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
        runtime->ui().Layout();
        EXPECT_NEAR(rt->screenRect().width, 100 * c.scale, 1e-3);
        // Half the screen plus the scaled offset less half the size: at 1920 × 1080 and scale 1.5
        // that is 960 - 60 = 900.
        EXPECT_NEAR(rt->screenRect().x, c.width / 2.f + (10 - 50) * c.scale, 1e-3);
    }
}

TEST_F(UiTest, PressAndReleaseOverAButtonCallsItOnce) {
    Button* button = nullptr;
    Scene1([&](Scene& s) {
        GameObject* canvas = MakeCanvas(s, "Canvas");
        button = MakeButton(s, "Play", canvas, {0, 0}); // 590..690 × 310..410
        // Takes the place of the "Hit" binding from MakeButton; if both were kept, the count after
        // one press would be 2.
        button->Bind(clicks, "HitWith", 7);
    });
    Touch(TouchPhase::Began, {600, 320});
    Frames(1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(clicks->count, 0);
    Touch(TouchPhase::Moved, {680, 400});
    Frames(1);
    EXPECT_TRUE(button->isPressed());
    Touch(TouchPhase::Ended, {680, 400});
    Frames(1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks->count, 1);
    EXPECT_EQ(clicks->lastArgument, 7);
    NoTouch();
    Frames(3);
    EXPECT_EQ(clicks->count, 1);
}

TEST_F(UiTest, ReleaseOutsideOrCancelPressesNothing) {
    Button* button = nullptr;
    Scene1([&](Scene& s) { button = MakeButton(s, "Play", MakeCanvas(s, "Canvas"), {0, 0}); });
    Touch(TouchPhase::Began, {640, 360});
    Frames(1);
    Touch(TouchPhase::Moved, {100, 100});
    Frames(1);
    EXPECT_FALSE(button->isPressed()); // dragged off
    Touch(TouchPhase::Ended, {100, 100});
    Frames(1);
    EXPECT_EQ(clicks->count, 0);

    Touch(TouchPhase::Began, {640, 360});
    Frames(1);
    // The finger is still over the button, so it's the Canceled phase alone that prevents the
    // call.
    Touch(TouchPhase::Canceled, {640, 360});
    Frames(1);
    EXPECT_EQ(clicks->count, 0);
    EXPECT_FALSE(button->isPressed());

    // Going down outside and ending on the button is no press either.
    Tap({100, 100}, {640, 360});
    EXPECT_EQ(clicks->count, 0);
}

TEST_F(UiTest, LockedCoveredOrHiddenButtonsGetNothing) {
    struct Case {
        const char* what;
        std::function<void(Scene&, Button&)> arrange;
    };
    // Each entry changes one thing about a working button while the scene is still being built.
    // The blockers have no Button themselves: a picture that takes raycasts and lies on top is
    // enough to swallow a press.
    const Case cases[] = {
        {"not interactable", [](Scene&, Button& b) { b.interactable = false; }},
        {"component off", [](Scene&, Button& b) { b.enabled = false; }},
        {"object hidden", [](Scene&, Button& b) { b.gameObject().SetActive(false); }},
        {"later sibling blocks",
         [this](Scene& s, Button& b) {
             RectTransform* cover = Element(s, "Cover", b.gameObject().parent(), {0, 0}, {400, 400});
             cover->gameObject().AddComponent<Image>()->raycastTarget = true;
         }},
        {"higher canvas blocks",
         [this](Scene& s, Button&) {
             GameObject* top = MakeCanvas(s, "Popup", 5);
             top->AddComponent<Image>()->raycastTarget = true; // full-screen shade
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Button* button = nullptr;
        Scene1([&](Scene& s) {
            GameObject* canvas = MakeCanvas(s, "Canvas");
            button = MakeButton(s, "Play", canvas, {0, 0});
            c.arrange(s, *button);
        });
        EXPECT_EQ(runtime->ui().ButtonAt({640, 360}), nullptr);
        Tap({640, 360}, {640, 360});
        EXPECT_EQ(clicks->count, 0);
    }
}

TEST_F(UiTest, TopmostButtonTakesThePress) {
    Button* under = nullptr;
    Button* over = nullptr;
    Button* popup = nullptr;
    Scene1([&](Scene& s) {
        GameObject* high = MakeCanvas(s, "High", 2); // earlier in the hierarchy, but on top
        popup = MakeButton(s, "PopupButton", high, {300, 0});
        GameObject* low = MakeCanvas(s, "Low", 0);
        under = MakeButton(s, "Under", low, {0, 0});
        over = MakeButton(s, "Over", low, {50, 0}); // later sibling, overlapping 640..690
        auto* shade = low->AddComponent<Image>();
        shade->color = Color::Clear(); // a picture without raycastTarget lets presses through
        // An icon inside a button presses that button.
        RectTransform* icon = Element(s, "Icon", &over->gameObject(), {0, 0}, {20, 20});
        // The icon has no Button, so the press goes to the one on its parent. It is centred on
        // Over at 690, 360 and spans x 680..700.
        icon->gameObject().AddComponent<Image>()->raycastTarget = true;
    });
    // Under covers x 590..690 and Over 640..740, so 600 hits one button and 660 both, where the
    // later sibling wins.
    EXPECT_EQ(runtime->ui().ButtonAt({600, 360}), under);
    EXPECT_EQ(runtime->ui().ButtonAt({660, 360}), over);
    EXPECT_EQ(runtime->ui().ButtonAt({690, 360}), over); // the icon
    EXPECT_EQ(runtime->ui().ButtonAt({940, 360}), popup);
    EXPECT_EQ(runtime->ui().ButtonAt({100, 100}), nullptr);

    over->Bind(clicks, "HitWith", 2);
    Tap({660, 360}, {660, 360});
    EXPECT_EQ(clicks->count, 1);
    EXPECT_EQ(clicks->lastArgument, 2);
}

TEST_F(UiTest, ButtonSwitchedOffWhileHeldIsNotPressed) {
    Button* button = nullptr;
    Scene1([&](Scene& s) { button = MakeButton(s, "Play", MakeCanvas(s, "Canvas"), {0, 0}); });
    Touch(TouchPhase::Began, {640, 360});
    Frames(1);
    // The press began on a working button; interactable has to be checked again at release for the
    // call to be withheld.
    button->interactable = false;
    Touch(TouchPhase::Ended, {640, 360});
    Frames(1);
    EXPECT_EQ(clicks->count, 0);
}

TEST_F(UiTest, PressWithoutTargetLogsAndCarriesOn) {
    Button* button = nullptr;
    Scene1([&](Scene& s) { button = MakeButton(s, "Play", MakeCanvas(s, "Canvas"), {0, 0}); });
    button->Bind(clicks, "NoSuchThing");
    Tap({640, 360}, {640, 360});
    EXPECT_TRUE(log.ContainsText("no operation 'NoSuchThing'"));
    EXPECT_EQ(clicks->count, 0);
}

} // namespace

// Keys alone: a row of three buttons over a fourth below the middle one; a popup over the right
// one; a button beside play that the arrows must not take.
class UiFocusTest : public UiTest {
protected:
    // On a 1280 × 720 screen the centres are Left 440, 460, Middle 640, 460, Right 840, 460, Below
    // 670, 210 and Play 640, 660. The popup spans 760..920 × 380..540 when shown, covering Right
    // completely, but it starts hidden.
    void SetUp() override {
        Scene1([&](Scene& s) {
            GameObject* canvas = MakeCanvas(s, "Canvas");
            canvas->AddComponent<RectTransform>()->Fill();
            left = MakeButton(s, "Left", canvas, {-200, 100});
            middle = MakeButton(s, "Middle", canvas, {0, 100});
            right = MakeButton(s, "Right", canvas, {200, 100});
            below = MakeButton(s, "Below", canvas, {30, -150});
            play = MakeButton(s, "Play", canvas, {0, 300});
            play->navigable = false;
            GameObject* popupCanvas = MakeCanvas(s, "PopupCanvas", 1);
            popupCanvas->AddComponent<RectTransform>()->Fill();
            popup = &Element(s, "Popup", popupCanvas, {200, 100}, {160, 160})->gameObject();
            popup->AddComponent<Image>()->raycastTarget = true;
            popup->SetActive(false);
        });
    }
    // A key press is a change between two frames: the key is up in `previous` and down in `keys`
    // for the first frame, and the reverse for the second. Copying before changing `keys` is what
    // makes that edge; copied after, the key would look held and not newly pressed.
    void Key(KeyCode key) {
        auto& keys = InputAccess::keys(runtime->input());
        auto& previous = InputAccess::previousKeys(runtime->input());
        previous = keys;
        keys[static_cast<size_t>(key)] = true;
        Frames(1);
        previous = keys;
        keys[static_cast<size_t>(key)] = false;
        Frames(1);
    }
    Button* focused() { return runtime->ui().focused(); }

    Button *left = nullptr, *middle = nullptr, *right = nullptr, *below = nullptr, *play = nullptr;
    GameObject* popup = nullptr;
};

TEST_F(UiFocusTest, ArrowsMoveToTheNearestReachableButtonThatWay) {
    EXPECT_EQ(focused(), nullptr) << "no focus until a key asks for it";
    // With nothing focused the direction doesn't count. Middle is 100 from the screen's centre,
    // Below about 153, Left and Right about 224.
    Key(KeyCode::Right);
    EXPECT_EQ(focused(), middle) << "the first key shows it nearest the middle";
    struct Step {
        KeyCode key;
        Button* expected;
    };
    // Down takes the button below although it sits off to the side; A and D (the d-pad's sides)
    // count as left and right; nothing that way keeps the focus where it is.
    const Step steps[] = {{KeyCode::Down, below}, {KeyCode::Down, below}, {KeyCode::Up, middle},
                          {KeyCode::A, left},     {KeyCode::Left, left},  {KeyCode::D, middle},
                          {KeyCode::Up, middle},  {KeyCode::Right, right}};
    // Each key starts from where the previous one left the focus. The second Down finds nothing
    // below Below; D from Left goes to Middle, which is nearer than Right; Up from Middle stays,
    // because Play up there isn't navigable.
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.key));
        Key(s.key);
        EXPECT_EQ(focused(), s.expected);
    }
    Key(KeyCode::Return);
    EXPECT_EQ(clicks->count, 1);
}

TEST_F(UiFocusTest, CoveredDisabledAndSteeringButtonsAreNeverFocused) {
    popup->SetActive(true);
    middle->interactable = false;
    Key(KeyCode::Right);
    EXPECT_EQ(focused(), below);
    Key(KeyCode::Up);
    EXPECT_EQ(focused(), left) << "the middle is disabled, the right under the popup, play not navigable";
    Key(KeyCode::Up);
    EXPECT_EQ(focused(), left);
    // The focused button going under a popup loses the focus; Enter then presses nothing.
    popup->GetComponent<RectTransform>()->anchoredPosition = {-200, 100};
    // Reachability is checked again in this frame without a key: the popup now covers 360..520 ×
    // 380..540 and with it Left.
    Frames(1);
    EXPECT_EQ(focused(), nullptr);
    Key(KeyCode::Return);
    EXPECT_EQ(clicks->count, 0);
}

TEST_F(UiFocusTest, ATouchHidesTheFocusAndTheRingShowsOnlyWithIt) {
    // Counts quads without a sprite whose centre is outside Middle's rect but less than 20 pixels
    // from it. The buttons' own pictures don't match: Middle's is centred inside, and the others
    // are centred much farther off, which makes the count 0 without a focus.
    auto ringQuads = [&] {
        engine::DrawList list;
        engine::BuildDrawList(scene(), list);
        const Rect r = middle->gameObject().GetComponent<RectTransform>()->screenRect();
        int around = 0;
        for (const engine::DrawCommand& c : list.commands) {
            if (c.kind != engine::DrawKind::Quad || c.sprite) continue;
            bool outside =
                c.center.x < r.x || c.center.x > r.x + r.width || c.center.y < r.y || c.center.y > r.y + r.height;
            bool near = c.center.x > r.x - 20 && c.center.x < r.x + r.width + 20 && c.center.y > r.y - 20 &&
                        c.center.y < r.y + r.height + 20;
            if (outside && near) ++around;
        }
        return around;
    };
    EXPECT_EQ(ringQuads(), 0);
    Key(KeyCode::Down);
    ASSERT_EQ(focused(), middle);
    EXPECT_GE(ringQuads(), 4) << "a frame around the focused button";
    // This point is over no button, so it's the touch itself that clears the focus, not a press.
    Touch(TouchPhase::Began, {10, 10});
    Frames(1);
    NoTouch();
    Frames(1);
    EXPECT_EQ(focused(), nullptr);
    EXPECT_EQ(ringQuads(), 0);
}
