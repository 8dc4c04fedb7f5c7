/*
 * Builds a small scene at several screen sizes and checks whether the aspect component changes the
 * camera and the background. Each row installs its own services, runs one frame in its own
 * runtime, and removes the services after that runtime has ended.
 */
#include "services/aspect.h"

#include "backends/headless/frame_time.h"
#include "engine/runtime.h"
#include "platform/drawing.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "support/memory_prefs.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Aspect, NarrowScreensGetAWiderViewAndALargerBackground) {
    struct Case {
        int width;
        int height;
        bool widened;
    };
    // 16:10 and 4:3 are below 1.65; 1.65 itself and 16:9 keep the scene's settings.
    const Case cases[] = {{1280, 800, true}, {1024, 768, true}, {1650, 1000, false}, {1280, 720, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        testing_support::MemoryPrefs prefs;
        Services s;
        s.prefs = &prefs;
        InstallServices(s);
        engine::RuntimeConfig config;
        config.screen = {c.width, c.height};
        {
            // The runtime lives in an inner block so that it ends while the installed services and
            // the preferences they point to still exist.
            engine::Runtime runtime(config);
            GameObject* bg = nullptr;
            runtime.RegisterScene("S", [&](Scene& scene) {
                scene.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 5;
                bg = scene.CreateObject("Background");
                bg->SetLocalScale({2, 2, 1});
                auto* aspect = scene.CreateObject("Aspect")->AddComponent<services::Aspect>();
                // The background is handed over while the scene is being built, before the frame
                // in which the component's work is checked.
                aspect->bg1 = bg;
            });
            ASSERT_TRUE(runtime.LoadSceneNow("S"));
            runtime.Frame(headless::kFrameSec);
            EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, c.widened ? 12 : 5);
            // A widened view scales the background by 1.3: 2 becomes 2.6 in x, and 1 becomes 1.3
            // in z.
            EXPECT_FLOAT_EQ(bg->GetLocalScale().x, c.widened ? 2.6f : 2);
            EXPECT_FLOAT_EQ(bg->GetLocalScale().z, c.widened ? 1.3f : 1);
        }
        InstallServices({});
    }
}
