#pragma once

#include "engine/log_sink.h"
#include "engine/runtime.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "support/memory_prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testing_support {

/// A live runtime with in-memory preferences, a captured log and a seeded random source; frames
/// last 1/60 s as in the headless backend.
class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture() {
        platform::Services s;
        s.prefs = &prefs;
        s.log = &log;
        s.random = &random;
        platform::InstallServices(s);
        runtime = std::make_unique<engine::Runtime>();
    }
    ~RuntimeFixture() override {
        runtime.reset();
        platform::InstallServices({});
    }

    /// Registers `builder` as scene `name` and loads it now.
    void LoadScene(const std::string& name, std::function<void(platform::Scene&)> builder) {
        runtime->RegisterScene(name, std::move(builder));
        ASSERT_TRUE(runtime->LoadSceneNow(name));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Frame(1.0 / 60);
    }
    platform::Scene& scene() { return *runtime->activeScene(); }

    MemoryPrefs prefs;
    engine::CaptureLog log;
    platform::Random random{1};
    std::unique_ptr<engine::Runtime> runtime;
};

} // namespace testing_support
