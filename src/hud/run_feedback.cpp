/*
 * Gives three kinds of feedback on a run: the coins left, a caption where the last fall happened
 * and a burst of stars at the level's end. The count is rewritten every frame from ScoreManager.
 * The other two each start a coroutine, from Start and from OnEnable, that runs on real time and
 * so goes on while the time scale is 0. The coroutines fetch their objects again after a wait,
 * since these may be gone by then.
 */
#include "hud/run_feedback.h"

#include "core/fall_cue.h"
#include "core/managers.h"
#include "core/score_manager.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/time.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace hud {

namespace {
constexpr float kTwoPi = 6.2831853f;
} // namespace

void CoinsLeftScript::Update() {
    core::ScoreManager* score = core::Managers::Score();
    platform::Text* text = label.Get();
    if (!score || !text) return;
    // Held at 0 so that a counter above the total does not show as negative: 10 coins with 12
    // counted reads 0, not -2.
    text->text = std::to_string(std::max(0, score->coinsInGame - score->coinCounter));
}

void CoinsLeftScript::fields(platform::Fields& f) { f.Field("label", label); }

void FallCueScript::Start() {
    float worldX = 0;
    platform::GameObject* o = cue.Get();
    // Take stands first in the test, so it is called even when no cue object is set.
    if (!core::FallCue::Take(worldX) || !o) return;
    // Over the place of the fall, kept inside the screen; the canvas lays out in reference pixels.
    if (auto* rect = o->GetComponent<platform::RectTransform>(); rect && platform::Camera::main()) {
        const platform::Screen& screen = platform::GetScreen();
        float screenX = platform::Camera::main()->WorldToScreenPoint({worldX, 0, 0}).x;
        // The place as a share of the screen's width, held between 0.2 and 0.8: pixel 100 of 1000
        // gives 0.1 and is moved to 0.2. A width of 0 cannot be divided by, so the caption is
        // centred instead.
        float t = screen.width > 0 ? std::clamp(screenX / static_cast<float>(screen.width), 0.2f, 0.8f) : 0.5f;
        rect->anchorMin.x = rect->anchorMax.x = t;
    }
    o->SetActive(true);
    StartCoroutine(Fade());
}

platform::Task FallCueScript::Fade() {
    co_await platform::WaitRealtime{showSec};
    platform::Text* text = caption.Get();
    // The starting alphas are kept because the fade scales them: an outline that begins at 0.5
    // stands at 0.25 halfway through and is never stronger than it was built.
    const platform::Color start = text ? text->color : platform::Color::White();
    const platform::Color outline = text ? text->outlineColor : platform::Color::Clear();
    for (float t = 0; t < fadeSec; t += platform::GetTime().unscaledDeltaTime()) {
        if ((text = caption.Get())) {
            float a = 1 - t / fadeSec;
            text->color.a = start.a * a;
            text->outlineColor.a = outline.a * a;
        }
        co_await platform::NextFrame{};
    }
    if (platform::GameObject* o = cue.Get()) o->SetActive(false);
}

void FallCueScript::fields(platform::Fields& f) {
    f.Field("cue", cue);
    f.Field("caption", caption);
    f.Field("showSec", showSec);
    f.Field("fadeSec", fadeSec);
}

void LevelEndCheerScript::OnEnable() {
    core::ScoreManager* score = core::Managers::Score();
    if (platform::Text* text = coinsText.Get()) text->text = "+" + std::to_string(score ? score->coinCounter : 0);
    StartCoroutine(Burst());
}

platform::Task LevelEndCheerScript::Burst() {
    const size_t n = stars.size();
    // Their places as built, taken once: a popup hidden mid-burst leaves them scattered.
    if (home_.size() != n) {
        home_.assign(n, {});
        for (size_t i = 0; i < n; ++i)
            if (auto* r = stars[i].Get()) home_[i] = r->anchoredPosition;
    }
    const std::vector<platform::Vector2>& home = home_;
    for (float t = 0; t <= burstSec; t += platform::GetTime().unscaledDeltaTime()) {
        float k = t / burstSec;
        // At half time k is 0.5 and out is 1 - 0.25 = 0.75, so three quarters of the way is
        // covered in the first half.
        float out = 1 - (1 - k) * (1 - k); // fast, then slowing down
        for (size_t i = 0; i < n; ++i) {
            platform::RectTransform* r = stars[i].Get();
            if (!r) continue;
            // Spaces the stars evenly by index: of 8 stars, number 2 gets a quarter turn and moves
            // by reachUpPx alone. A missing star leaves a gap, as the others keep their angles.
            float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
            r->anchoredPosition = {home[i].x + std::cos(angle) * reachPx * out,
                                   home[i].y + std::sin(angle) * reachUpPx * out};
            if (auto* image = r->gameObject().GetComponent<platform::Image>()) image->color.a = 1 - k;
            // Shown only after its place and alpha are set, so a star does not flash up where the
            // last burst left it.
            r->gameObject().SetActive(true);
        }
        co_await platform::NextFrame{};
    }
    for (size_t i = 0; i < n; ++i)
        if (platform::RectTransform* r = stars[i].Get()) {
            r->anchoredPosition = home[i];
            r->gameObject().SetActive(false);
        }
}

void LevelEndCheerScript::fields(platform::Fields& f) {
    f.Field("coinsText", coinsText);
    f.Field("stars", stars);
    f.Field("burstSec", burstSec);
    f.Field("reachPx", reachPx);
    f.Field("reachUpPx", reachUpPx);
}

} // namespace hud
