// Cost of the runtime itself, headless: a frame of a level-like scene, and a full scene reload.

#include "backends/headless/frame_time.h"
#include "engine/log_sink.h"
#include "engine/runtime.h"
#include "platform/drawing.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "support/test_services.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace platform;

// Like a level: mostly static pieces with sprites, a few moving bodies, one component with an
// Update per ten objects.
class Spinner : public Component {
    DORVEL_COMPONENT(Spinner)
protected:
    void Update() override { gameObject().SetLocalRotationDeg(gameObject().GetLocalRotationDeg() + 1); }
};

void LevelLike(Scene& s, int objects, int dynamic) {
    s.CreateObject("Main Camera")->AddComponent<Camera>();
    GameObject* level = s.CreateObject("level");
    for (int i = 0; i < objects; ++i) {
        GameObject* o = s.CreateObject("piece", level);
        o->SetLocalPosition({static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) * 1.5f - 6, 0});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->size = {0.9f, 0.4f};
        o->AddComponent<BoxCollider2D>()->size = {0.9f, 0.4f};
        if (i < dynamic) {
            o->SetLocalPosition({static_cast<float>(i) - 5, 6, 0});
            o->AddComponent<Rigidbody2D>();
        }
        if (i % 10 == 0) o->AddComponent<Spinner>();
    }
}

void WithRuntime(const std::function<void(engine::Runtime&)>& body) {
    testing_support::TestServices services;
    {
        engine::Runtime runtime;
        body(runtime);
    }
}

void FrameStepLevelLike(benchmark::State& state) {
    WithRuntime([&](engine::Runtime& runtime) {
        runtime.RegisterScene("Level", [](Scene& s) { LevelLike(s, 200, 10); });
        runtime.LoadSceneNow("Level");
        for (int i = 0; i < 120; ++i) runtime.Frame(headless::kFrameSec);
        for (auto _ : state) runtime.Frame(headless::kFrameSec);
    });
}

void SceneReload(benchmark::State& state) {
    WithRuntime([&](engine::Runtime& runtime) {
        runtime.RegisterScene("Level", [](Scene& s) { LevelLike(s, 150, 5); });
        runtime.LoadSceneNow("Level");
        for (auto _ : state) {
            SceneManager::LoadScene("Level");
            runtime.Frame(headless::kFrameSec); // the reload happens at the start of this frame
        }
    });
}

} // namespace

BENCHMARK(FrameStepLevelLike)->Name("FrameStep/200_objects_10_moving")->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneReload)->Name("SceneReload/150_objects")->Unit(benchmark::kMicrosecond);
