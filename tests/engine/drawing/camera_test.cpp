/*
 * Checks how an orthographic camera converts between screen pixels and world points, and which
 * camera counts as the main one. MakeCamera loads a scene holding a single camera, and the tests
 * then change the screen, the position or the active state of its object. Points are sent to the
 * world and back, so both conversions have to agree with each other as well as with the expected
 * numbers.
 */
#include "support/runtime_fixture.h"

#include "platform/drawing.h"
#include "platform/scene.h"

using namespace platform;
using testing_support::RuntimeFixture;

namespace {

class CameraTest : public RuntimeFixture {
protected:
    // The default name is what Camera::main looks for. Another name gives a working camera that
    // main does not return.
    Camera* MakeCamera(Vector3 at, float size, const char* name = "Main Camera") {
        Camera* camera = nullptr;
        LoadScene("S", [&](Scene& s) {
            GameObject* o = s.CreateObject(name);
            o->SetLocalPosition(at);
            camera = o->AddComponent<Camera>();
            camera->orthographicSize = size;
        });
        return camera;
    }
};

TEST_F(CameraTest, ScreenCornersAndCentreMapToTheViewAtBothAspects) {
    struct Case {
        int width, height;
        Vector3 screen;
        Vector2 world;
    };
    // Camera at (3, -2), half height 5: 16:9 is 17.78 wide, 4:3 is 13.33 wide.
    const float half169 = 5 * 16.f / 9, half43 = 5 * 4.f / 3;
    // The last row is at 0.75 of the width and 192 / 768 = 0.25 of the height: x is half of the
    // half width right of 3, and y is -7 + 0.25 * 10 = -4.5.
    const Case cases[] = {
        {1280, 720, {0, 0, 10}, {3 - half169, -7}},
        {1280, 720, {1280, 720, 10}, {3 + half169, 3}},
        {1280, 720, {640, 360, 10}, {3, -2}},
        {1280, 720, {1280, 0, 0}, {3 + half169, -7}},
        {1024, 768, {0, 768, 10}, {3 - half43, 3}},
        {1024, 768, {512, 384, 3}, {3, -2}},
        {1024, 768, {1024 * 0.75f, 192, 10}, {3 + half43 / 2, -4.5f}},
    };
    Camera* camera = MakeCamera({3, -2, -10}, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.screen.x << "," << c.screen.y);
        // The screen changes while the camera lives on, so the aspect has to follow the current
        // size.
        runtime->screen() = {c.width, c.height};
        EXPECT_FLOAT_EQ(camera->aspect(), static_cast<float>(c.width) / c.height);
        Vector3 world = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4);
        EXPECT_NEAR(world.y, c.world.y, 1e-4);
        EXPECT_NEAR(world.z, -10 + c.screen.z, 1e-4); // depth in front of the camera
        Vector3 back = camera->WorldToScreenPoint(world);
        // The tolerance is in pixels here, and one world unit spans at least 72 of them, so it is
        // looser than the one for world points.
        EXPECT_NEAR(back.x, c.screen.x, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
        EXPECT_NEAR(back.z, c.screen.z, 1e-4);
    }
}

TEST_F(CameraTest, DepthDoesNotMoveThePointAndTheViewFollowsTheCamera) {
    Camera* camera = MakeCamera({0, 0, -10}, 4);
    Vector3 near = camera->ScreenToWorldPoint({100, 50, 0});
    Vector3 far = camera->ScreenToWorldPoint({100, 50, 25});
    EXPECT_FLOAT_EQ(near.x, far.x);
    EXPECT_FLOAT_EQ(near.y, far.y);

    camera->gameObject().SetPosition({10, 20, -10});
    Vector3 moved = camera->ScreenToWorldPoint({100, 50, 0});
    EXPECT_NEAR(moved.x - near.x, 10, 1e-4);
    EXPECT_NEAR(moved.y - near.y, 20, 1e-4);
    // Points off the screen map linearly beyond its edges.
    Vector3 off = camera->WorldToScreenPoint({10 + 2 * 4 * 16.f / 9, 20, 0});
    // At half height 4 the view is 8 * 16 / 9 units wide, and the point lies that full width right
    // of the camera: 1280 pixels beyond the middle at 640.
    EXPECT_NEAR(off.x, 640 + 1280, 1e-2);
}

TEST_F(CameraTest, MainIsTheCameraOnTheActiveMainCameraObject) {
    Camera* camera = MakeCamera({0, 0, -10}, 5);
    EXPECT_EQ(Camera::main(), camera);
    // The component stays in place and enabled. Switching off its object alone is enough to leave
    // no main camera.
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, MainIsNullWithoutAnObjectOfThatName) {
    MakeCamera({0, 0, -10}, 5, "Second Camera");
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
