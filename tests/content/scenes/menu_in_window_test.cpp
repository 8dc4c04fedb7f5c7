// The menu scene in a real window, drawn with the sprite kit's art: what the player really sees.

#include "backends/window/window_fixture.h"
#include "content/art/sprite_kit.h"
#include "content/scenes/menu_scene.h"
#include "core/world_bounds.h"
#include "platform/drawing.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <algorithm>
#include <map>
#include <string>

using namespace platform;
using testing_support::PixelAt;
using testing_support::Rgba;

namespace {

// Runs the menu in a window and keeps a copy of what it drew. Frames() drives the runtime, whose
// onDraw turns the active scene into a draw list, renders it and reads the pixels into lastFrame.
// A change to the scene therefore shows in lastFrame only after another frame.
class MenuInWindowTest : public testing_support::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip in the base SetUp() returns only from that function, so it has to be checked here
        // before the runtime and window are used.
        if (IsSkipped()) return;
        content::art::RegisterSprites();
        runtime->onDraw = [this] {
            list.Clear();
            list.screenWidth = kW;
            list.screenHeight = kH;
            engine::BuildDrawList(*runtime->activeScene(), list);
            window->Render(list);
            // The pixels are read before Present(), since a back buffer need not keep its content
            // once it has been presented.
            window->ReadPixels(lastFrame);
            window->Present();
        };
        content::MenuSceneConfig config;
        // The second and third worlds are empty, as 3 - 3 = 0.
        config.worlds = [] { return core::WorldBounds{{0, 3, 3, 3}}; }; // three forest levels
        LoadScene("Menu", [config](Scene& s) { content::BuildMenuScene(s, config); });
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            window->PollEvents(*runtime);
            runtime->Frame(1.0 / 60);
        }
    }

    // Fails when the button is missing or does not take the press. The frame at the end brings the
    // result of the press into lastFrame.
    void Press(const char* name) {
        GameObject* o = scene().Find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->GetComponent<Button>()->Press()) << name;
        Frames(1);
    }

    engine::DrawList list;
    Bitmap lastFrame;
};

// The colour most of a sprite's opaque pixels have, times the renderer's tint: its body colour.
Rgba BodyColour(const SpriteRenderer& renderer) {
    Bitmap picture;
    picture.Resize(renderer.sprite->widthPx, renderer.sprite->heightPx);
    renderer.sprite->paint(picture);
    std::map<std::uint32_t, int> counts;
    // Only fully opaque pixels count, which keeps soft edges out of the vote.
    for (std::uint32_t p : picture.pixels)
        if ((p >> 24) == 0xFF) ++counts[p];
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    // A sprite without an opaque pixel leaves the map empty and gives black.
    std::uint32_t p = most == counts.end() ? 0 : most->first;
    // Adding 0.5 before the cut to int rounds to nearest: 201 at tint 0.5 is 100.5, then 101.
    auto tint = [](int channel, float t) { return static_cast<int>(static_cast<float>(channel) * t + 0.5f); };
    // Red sits in the lowest byte: 0xFF3366CC is red 204, green 102, blue 51.
    return {tint(static_cast<int>(p & 0xFF), renderer.color.r),
            tint(static_cast<int>((p >> 8) & 0xFF), renderer.color.g),
            tint(static_cast<int>((p >> 16) & 0xFF), renderer.color.b), 255};
}

// Pixels of `colour` (within a few levels) in the box of `radius` pixels around the object's place.
int CountNear(const Bitmap& frame, const GameObject& o, Rgba colour, int radius) {
    Vector3 at = Camera::main()->WorldToScreenPoint(o.GetPosition());
    int found = 0;
    for (int y = static_cast<int>(at.y) - radius; y <= static_cast<int>(at.y) + radius; ++y)
        for (int x = static_cast<int>(at.x) - radius; x <= static_cast<int>(at.x) + radius; ++x) {
            // Places outside the frame are skipped, so an object near the edge has fewer pixels to
            // match and one far off screen gives 0.
            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
            Rgba p = PixelAt(frame, x, y);
            if (std::abs(p.r - colour.r) <= 6 && std::abs(p.g - colour.g) <= 6 && std::abs(p.b - colour.b) <= 6)
                ++found;
        }
    return found;
}

} // namespace

TEST_F(MenuInWindowTest, ThePracticeLevelShowsTheCharacterAndItsCoins) {
    // The road of a first start: both pages forward, then the practice level.
    Frames(2);
    Press("RightTutorialOneButton");
    Press("RightTutorialTwoButton");
    Frames(2);
    GameObject* level = scene().Find("TutorialLevel");
    ASSERT_NE(level, nullptr);
    for (const char* name : {"playerrrr", "TutorialCoin1"}) {
        SCOPED_TRACE(name);
        GameObject* o = level->FindDescendant(name);
        ASSERT_NE(o, nullptr);
        // The renderer may sit on a child of the named object, so positions are taken from the
        // renderer's own object.
        auto* renderer = o->GetComponentInChildren<SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->sprite, nullptr) << "the sprite kit draws it";
        const Rgba colour = BodyColour(*renderer);
        Frames(1);
        // A radius of 12 makes a box of 25 by 25, or 625 pixels, of which four must match.
        const int shown = CountNear(lastFrame, renderer->gameObject(), colour, 12);
        EXPECT_GE(shown, 4) << "its colour (" << colour.r << ", " << colour.g << ", " << colour.b
                            << ") is on screen where it stands";
        // And that colour is its own, not a backdrop's that happens to match.
        renderer->enabled = false;
        Frames(1);
        // If the matches came from the background, hiding the sprite would leave the count as it
        // was.
        EXPECT_LT(CountNear(lastFrame, renderer->gameObject(), colour, 12), shown);
        // Shown again, so that the next object is tested against the full scene.
        renderer->enabled = true;
    }
}
