#pragma once

#include "backends/headless/frame_time.h"
#include "engine/log_sink.h"
#include "engine/runtime.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "support/memory_prefs.h"
#include "support/test_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testing_support {

/// A live runtime with in-memory preferences, a captured log and a seeded random source; frames
/// last 1/60 s as in the headless backend.
class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture() { runtime = std::make_unique<engine::Runtime>(); }
    ~RuntimeFixture() override { runtime.reset(); }

    /// Registers `builder` as scene `name` and loads it now.
    void LoadScene(const std::string& name, std::function<void(platform::Scene&)> builder) {
        runtime->RegisterScene(name, std::move(builder));
        ASSERT_TRUE(runtime->LoadSceneNow(name));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Frame(headless::kFrameSec);
    }
    platform::Scene& scene() { return *runtime->activeScene(); }

    TestServices services; // first: installed before the runtime starts, removed after it ends
    MemoryPrefs& prefs = services.prefs;
    engine::CaptureLog& log = services.log;
    platform::Random& random = services.random;
    std::unique_ptr<engine::Runtime> runtime;
};

} // namespace testing_support
