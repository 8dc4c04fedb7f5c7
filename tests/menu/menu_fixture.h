#pragma once

#include "content/scenes/menu_scene.h"
#include "content/scenes/startup_scene.h"
#include "engine/clock/fixed_clock.h"
#include "platform/app.h"
#include "platform/review.h"
#include "platform/ui.h"
#include "support/runtime_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace menu_tests {

/// Remembers the order in which keys first came into existence.
class KeyOrderPrefs final : public platform::Prefs {
public:
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    int GetInt(std::string_view key) const override { return inner.GetInt(key); }
    void SetInt(std::string_view key, int v) override {
        Note(key);
        inner.SetInt(key, v);
    }
    float GetFloat(std::string_view key) const override { return inner.GetFloat(key); }
    void SetFloat(std::string_view key, float v) override {
        Note(key);
        inner.SetFloat(key, v);
    }
    std::string GetString(std::string_view key) const override { return inner.GetString(key); }
    void SetString(std::string_view key, std::string_view v) override {
        Note(key);
        inner.SetString(key, v);
    }

    std::vector<std::string> created;
    testing_support::MemoryPrefs inner;

private:
    void Note(std::string_view key) {
        if (!inner.HasKey(key)) created.emplace_back(key);
    }
};

class FakeApp final : public platform::App {
public:
    void OpenURL(std::string_view url) override { opened.emplace_back(url); }
    void Quit() override { quitRequested = true; }
    std::string PlatformName() const override { return "Linux"; }
    std::string SystemLanguage() const override { return systemLanguage; }

    std::vector<std::string> opened;
    bool quitRequested = false;
    std::string systemLanguage = "English";
};

/// A review store that answers each step when the test says.
class FakeReview final : public platform::ReviewService {
public:
    struct Client final : platform::ReviewClient {
        explicit Client(FakeReview& r) : review(r) {}
        void RequestReviewFlow(
            std::function<void(platform::ReviewErrorCode, std::shared_ptr<platform::ReviewInfo>)> done) override {
            ++review.requests;
            review.pendingRequest = std::move(done);
        }
        void LaunchReviewFlow(std::shared_ptr<platform::ReviewInfo>,
                              std::function<void(platform::ReviewErrorCode)> done) override {
            ++review.launches;
            review.pendingLaunch = std::move(done);
        }
        FakeReview& review;
    };
    std::unique_ptr<platform::ReviewClient> CreateReviewClient() override { return std::make_unique<Client>(*this); }
    /// Grants the pending request.
    void Grant() {
        if (auto done = std::exchange(pendingRequest, {}))
            done(platform::ReviewErrorCode::NoError, std::make_shared<platform::ReviewInfo>());
    }

    int requests = 0;
    int launches = 0;
    std::function<void(platform::ReviewErrorCode, std::shared_ptr<platform::ReviewInfo>)> pendingRequest;
    std::function<void(platform::ReviewErrorCode)> pendingLaunch;
};

/// The start-up and menu scenes on a live runtime, with a fixed clock, an application stand-in, a
/// review stand-in and a store that remembers key order. "Game" is a stub scene.
class MenuFixture : public testing_support::RuntimeFixture {
protected:
    MenuFixture() {
        platform::Services s = platform::GetServices();
        s.prefs = &store;
        s.clock = &clock;
        s.app = &app;
        s.review = &review;
        platform::InstallServices(s);
        config.links = {"https://video.example/channel", "com.example.dorvel", "https://example.com/privacy"};
        // The full game's layout cut to `levelCount`: 28 levels in world 1, 25 in world 2, the rest in 3.
        config.worlds = [this] {
            std::vector<int> worlds;
            for (int i = 0; i < levelCount; ++i) worlds.push_back(i < 28 ? 1 : i < 53 ? 2 : 3);
            return core::WorldBounds::FromWorlds(worlds);
        };
        runtime->RegisterScene("Startup", content::BuildStartupScene);
        runtime->RegisterScene("Menu", [this](platform::Scene& scene) { BuildMenu(scene); });
        runtime->RegisterScene("Game", [](platform::Scene& scene) { scene.CreateObject("GameStub"); });
    }

    /// Builds "Menu"; as a returning player's unless `returningPlayer` is false.
    void BuildMenu(platform::Scene& scene) {
        // Behind the store's back, so the key order a first start sees stays the menu's own.
        if (returningPlayer && !store.HasKey("Tutorial")) store.inner.SetInt("Tutorial", 1);
        content::BuildMenuScene(scene, config);
    }
    void Load(const char* name) { ASSERT_TRUE(runtime->LoadSceneNow(name)); }
    std::string SceneName() const { return runtime->activeScene() ? runtime->activeScene()->name() : ""; }

    /// "A/B": an object B anywhere below an object A, active or not; null when absent.
    platform::GameObject* Find(std::string_view path) const {
        platform::GameObject* at = nullptr;
        while (!path.empty()) {
            size_t slash = path.find('/');
            std::string_view name = path.substr(0, slash);
            at = at ? Below(at->children(), name) : Below(runtime->activeScene()->roots(), name);
            if (!at) return nullptr;
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        return at;
    }
    bool IsActive(std::string_view path) const {
        platform::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(std::string_view path) const {
        platform::GameObject* o = Find(path);
        auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<no label " + std::string(path) + ">";
    }
    /// Presses as a player would: only an active, interactable button.
    bool Press(std::string_view path) {
        platform::GameObject* o = Find(path);
        auto* b = o ? o->GetComponent<platform::Button>() : nullptr;
        if (!b || !o->activeInHierarchy() || !b->interactable) return false;
        return b->Press();
    }

    KeyOrderPrefs store;
    engine::FixedClock clock{{2026, 3, 14, 12, 0, 0}};
    FakeApp app;
    FakeReview review;
    content::MenuSceneConfig config;
    int levelCount = 78;
    /// The first start's tutorial covers the main menu, so most menu tests play a player who has
    /// seen it ("Tutorial" present); the tutorial's tests and the first start's turn this off.
    bool returningPlayer = true;

private:
    static platform::GameObject* Below(const std::vector<std::unique_ptr<platform::GameObject>>& list,
                                       std::string_view name) {
        for (const auto& o : list) {
            if (o->name == name) return o.get();
            if (platform::GameObject* d = Below(o->children(), name)) return d;
        }
        return nullptr;
    }
};

} // namespace menu_tests
