#pragma once

// What the physics tests share: a fixture that restores the process-wide settings, a step clock,
// and a component that logs every contact hook it gets.

#include "engine/physics/physics_scenes.h"
#include "platform/component.h"
#include "platform/physics.h"
#include "support/runtime_fixture.h"

#include <string>
#include <vector>

namespace physics_test {

struct Hit {
    std::string kind; // "Enter", "Stay", "Exit", "TriggerEnter", "TriggerExit"
    std::string self; // the object whose component got the hook
    std::string other;
    int step = 0;
    platform::Collision2D collision;
};

inline std::vector<Hit> gHits;
inline int gStep = 0;

/// Counts the fixed steps (its FixedUpdate runs once per step, before the world steps).
class StepClock : public platform::Component {
    DORVEL_COMPONENT(StepClock)
protected:
    void FixedUpdate() override { ++gStep; }
};

/// Logs every contact and trigger hook of its object into gHits.
class ContactLog : public platform::Component {
    DORVEL_COMPONENT(ContactLog)
protected:
    void OnCollisionEnter2D(const platform::Collision2D& c) override { Log("Enter", c); }
    void OnCollisionStay2D(const platform::Collision2D& c) override { Log("Stay", c); }
    void OnCollisionExit2D(const platform::Collision2D& c) override { Log("Exit", c); }
    void OnTriggerEnter2D(platform::Collider2D& other) override { LogTrigger("TriggerEnter", other); }
    void OnTriggerExit2D(platform::Collider2D& other) override { LogTrigger("TriggerExit", other); }

private:
    void Log(const char* kind, const platform::Collision2D& c) {
        gHits.push_back({kind, gameObject().name, c.gameObject ? c.gameObject->name : "?", gStep, c});
    }
    void LogTrigger(const char* kind, platform::Collider2D& other) {
        gHits.push_back({kind, gameObject().name, other.gameObject().name, gStep, {}});
    }
};

class PhysicsTest : public testing_support::RuntimeFixture {
protected:
    PhysicsTest() {
        gHits.clear();
        gStep = 0;
    }
    ~PhysicsTest() override {
        platform::Physics2D::SetGravity({0, -9.81f});
        platform::Physics2D::SetQueriesHitTriggers(true);
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b) platform::Physics2D::IgnoreLayerCollision(a, b, false);
    }

    /// Loads a scene with a step clock and whatever `build` adds.
    void Load(const std::function<void(platform::Scene&)>& build) {
        LoadScene("Physics", [build](platform::Scene& s) {
            s.CreateObject("Clock")->AddComponent<StepClock>();
            build(s);
        });
    }
    /// Runs frames until `n` more fixed steps have run.
    void Steps(int n) {
        int target = gStep + n;
        for (int guard = 0; gStep < target && guard < 10 * n + 10; ++guard) Frames(1);
        ASSERT_EQ(gStep, target);
    }
    static std::vector<Hit> HitsOf(const std::string& self, const std::string& kind) {
        std::vector<Hit> out;
        for (const Hit& h : gHits)
            if (h.self == self && h.kind == kind) out.push_back(h);
        return out;
    }
};

} // namespace physics_test
