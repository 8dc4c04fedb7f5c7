// A whole scene in a real window: the runtime lays it out and builds the draw list, the window draws
// it, and mouse presses travel back to the scene's buttons.

#include "window_fixture.h"

#include "backends/headless/frame_time.h"
#include "platform/drawing.h"
#include "platform/scene.h"
#include "platform/ui.h"

using namespace platform;
using testing_support::NearColor;
using testing_support::PixelAt;

namespace {

class Clicks final : public Component {
    DORVEL_COMPONENT(Clicks)
public:
    int open = 0;
    int locked = 0;
    void Open() { ++open; }
    void Locked() { ++locked; }
    void fields(Fields& f) override {
        f.Operation("Open", this, &Clicks::Open);
        f.Operation("Locked", this, &Clicks::Locked);
    }
};

class SceneInWindowTest : public testing_support::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped()) return;
        runtime->onDraw = [this] {
            engine::BuildDrawList(*runtime->activeScene(), list);
            window->Render(list);
            window->ReadPixels(lastFrame);
            window->Present();
        };
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            window->PollEvents(*runtime);
            runtime->Frame(headless::kFrameSec);
        }
    }

    void Click(int x, int yDown, Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = yDown;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    engine::DrawList list;
    Bitmap lastFrame;
};

// A button of `size` reference pixels centred at `at` (from the canvas centre), of a plain colour.
Button* MakeButton(Scene& s, GameObject& canvas, const char* name, Vector2 at, Color color) {
    GameObject* o = s.CreateObject(name, &canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchoredPosition = at;
    rt->sizeDelta = {60, 40};
    o->AddComponent<Image>()->color = color;
    return o->AddComponent<Button>();
}

} // namespace

TEST_F(SceneInWindowTest, SpritesLandWhereTheSceneReallyPutsThem) {
    LoadScene("S", [](Scene& s) {
        GameObject* cam = s.CreateObject("Main Camera");
        cam->SetLocalPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 3; // 6 units high over 240 pixels: 40 pixels a unit
        camera->backgroundColor = Color::Rgb(0, 0, 80);
        GameObject* red = s.CreateObject("red");
        red->SetLocalPosition({-2, 1, 0});
        auto* r = red->AddComponent<SpriteRenderer>();
        r->size = {1, 1};
        r->color = Color::Rgb(230, 20, 20);
        GameObject* parent = s.CreateObject("parent");
        parent->SetLocalPosition({2, -1, 0});
        parent->SetLocalScale({2, 2, 1});
        auto* g = s.CreateObject("green", parent)->AddComponent<SpriteRenderer>();
        g->size = {0.5f, 0.5f};
        g->color = Color::Rgb(20, 200, 40);
    });
    Frames(2);
    ASSERT_EQ(lastFrame.width, kW);
    // World (-2, 1) is 80 px left of and 40 px above the centre (160, 120).
    EXPECT_TRUE(NearColor(PixelAt(lastFrame, 80, 160), Color::Rgb(230, 20, 20)));
    EXPECT_TRUE(NearColor(PixelAt(lastFrame, 80 + 25, 160), Color::Rgb(0, 0, 80))) << "the box is 40 px wide";
    // The child is scaled by its parent: 1 unit wide at world (2, -1).
    EXPECT_TRUE(NearColor(PixelAt(lastFrame, 240 + 15, 80), Color::Rgb(20, 200, 40)));
    EXPECT_TRUE(NearColor(PixelAt(lastFrame, 240 + 25, 80), Color::Rgb(0, 0, 80)));
}

TEST_F(SceneInWindowTest, PressesReachEnabledButtonsOnly) {
    Clicks* clicks = nullptr;
    LoadScene("S", [&](Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        GameObject* canvasObj = s.CreateObject("Canvas");
        auto* canvas = canvasObj->AddComponent<Canvas>();
        canvas->referenceResolution = {kW, kH};
        canvasObj->AddComponent<RectTransform>()->Fill();
        clicks = canvasObj->AddComponent<Clicks>();
        MakeButton(s, *canvasObj, "OpenButton", {-60, 0}, Color::Rgb(40, 180, 60))->Bind(clicks, "Open");
        Button* locked = MakeButton(s, *canvasObj, "LockedButton", {60, 0}, Color::Rgb(200, 60, 60));
        locked->Bind(clicks, "Locked");
        locked->interactable = false;
    });
    Frames(2);
    // Screen (x, y-down): the open button is centred at (100, 120), the locked one at (220, 120).
    Click(100, 120, SDL_MOUSEBUTTONDOWN);
    Frames(1);
    EXPECT_EQ(clicks->open, 0) << "a button acts on release";
    Click(100, 120, SDL_MOUSEBUTTONUP);
    Frames(1);
    EXPECT_EQ(clicks->open, 1);

    Click(220, 120, SDL_MOUSEBUTTONDOWN);
    Frames(1);
    Click(220, 120, SDL_MOUSEBUTTONUP);
    Frames(1);
    EXPECT_EQ(clicks->locked, 0) << "a disabled button does nothing";

    Click(100, 120, SDL_MOUSEBUTTONDOWN);
    Frames(1);
    Click(160, 20, SDL_MOUSEBUTTONUP); // released away from it
    Frames(1);
    EXPECT_EQ(clicks->open, 1);
}
