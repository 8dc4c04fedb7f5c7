/*
 * Carries a review flow from request to answer. A client's request or launch reaches SimReview
 * with a weak token of that client, and each result goes back as a posted queue entry that checks
 * the token first, so no callback runs inside the call that asked for it or after its client is
 * gone. prompt_ is the state that counts: it holds the waiting launch, while the object on screen
 * is only its look and is rebuilt when the scene changes.
 */
#include "backends/sim/sim_review.h"

#include "backends/sim/sim_overlay.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace sim {

using platform::Color;
using platform::GameObject;
using platform::ReviewErrorCode;

namespace {

constexpr const char* kTag = "sim-review";

// Remembers which client granted it, so a flow cannot be launched through another client.
class SimReviewInfo final : public platform::ReviewInfo {
public:
    explicit SimReviewInfo(const void* client) : client(client) {}
    const void* client;
};

} // namespace

class SimReviewClient final : public platform::ReviewClient {
public:
    explicit SimReviewClient(SimReview& review, std::weak_ptr<const void> reviewAlive)
        : review_(review), reviewAlive_(std::move(reviewAlive)) {}

    void RequestReviewFlow(std::function<void(ReviewErrorCode, std::shared_ptr<platform::ReviewInfo>)> done) override {
        // review_ is a reference that dangles once the service is destroyed, so this check comes
        // before any use of it. The request is then dropped and `done` is not called.
        if (reviewAlive_.expired()) return;
        review_.Request(alive_, std::move(done));
    }
    void LaunchReviewFlow(std::shared_ptr<platform::ReviewInfo> info,
                          std::function<void(ReviewErrorCode)> done) override {
        if (reviewAlive_.expired()) return;
        // A null info or one of another type gives null here, so it reaches Launch as not valid.
        auto* granted = dynamic_cast<SimReviewInfo*>(info.get());
        review_.Launch(alive_, granted && granted->client == alive_.get(), std::move(done));
    }

private:
    SimReview& review_;
    std::weak_ptr<const void> reviewAlive_;
    // Expires with the client, which silences callbacks still in the queue. Its address also
    // serves as the client's identity in SimReviewInfo.
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

std::unique_ptr<platform::ReviewClient> SimReview::CreateReviewClient() {
    return std::make_unique<SimReviewClient>(*this, alive_);
}

void SimReview::Request(std::weak_ptr<const void> client,
                        std::function<void(ReviewErrorCode, std::shared_ptr<platform::ReviewInfo>)> done) {
    // The flag is used up when the request is made, not when it is delivered: of two requests made
    // before a delivery, the first one fails.
    bool isFailing = isNextRequestFailing_;
    isNextRequestFailing_ = false;
    queue_.Post([client, done = std::move(done), isFailing] {
        auto alive = client.lock();
        if (!alive) return;
        if (isFailing)
            done(ReviewErrorCode::ErrorRequestingFlow, nullptr);
        else
            done(ReviewErrorCode::NoError, std::make_shared<SimReviewInfo>(alive.get()));
    });
}

void SimReview::Launch(std::weak_ptr<const void> client, bool isValid, std::function<void(ReviewErrorCode)> done) {
    auto finish = [this, client](std::function<void(ReviewErrorCode)> call, ReviewErrorCode code) {
        queue_.Post([client, call = std::move(call), code] {
            if (!client.expired()) call(code);
        });
    };
    if (!isValid) {
        platform::LogDebug(kTag, "launch with a flow this client did not grant");
        finish(std::move(done), ReviewErrorCode::ErrorLaunchingFlow);
        return;
    }
    // Reports success, but promptsShown_ does not rise and the first launch keeps its prompt.
    if (prompt_) {
        finish(std::move(done), ReviewErrorCode::NoError);
        return;
    }
    prompt_ = std::make_unique<Prompt>(Prompt{client, std::move(done)});
    ++promptsShown_;
    KeepPrompt();
}

bool SimReview::Answer(bool isRated) {
    if (!prompt_) return false;
    // Emptying prompt_ first makes a second answer return false, so a launch is answered once.
    std::unique_ptr<Prompt> prompt = std::move(prompt_);
    if (isRated) ++ratings_;
    platform::LogDebug(kTag, isRated ? "the player rated the game" : "the player put the review off");
    if (GameObject* o = promptObject_.Get(); o && engine::Runtime::TryCurrent()) platform::Destroy(o);
    promptObject_ = nullptr;
    queue_.Post([client = prompt->client, done = std::move(prompt->done)] {
        if (!client.expired()) done(ReviewErrorCode::NoError);
    });
    return true;
}

bool SimReview::Rate() { return Answer(true); }
bool SimReview::Dismiss() { return Answer(false); }

void SimReview::Pump() { KeepPrompt(); }

void SimReview::KeepPrompt() {
    if (!prompt_ || IsInCurrentScene(promptObject_.Get())) return;
    GameObject* root = CreateOverlayCanvas("SimReviewPrompt", kDialogSortingOrder);
    // prompt_ stays set, so each later Pump tries again until a scene is running.
    if (!root) return;
    auto* overlay = root->GetComponent<SimOverlay>();
    // alive_ is the owner because the actions capture `this`: once the service is gone, a button
    // left on screen does nothing.
    overlay->AddAction("Rate", alive_, [this] { Rate(); });
    overlay->AddAction("NotNow", alive_, [this] { Dismiss(); });
    overlay->backAction = "NotNow";
    AddPanel(root, "SimReviewShade", {0, 0}, {1, 1}, {0, 0}, {0, 0}, Color::Rgb(0, 0, 0, 110), true);
    GameObject* box =
        AddPanel(root, "SimReviewBox", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 300}, Color::Rgb(250, 250, 252), true);
    Color ink = Color::Rgb(32, 33, 36);
    AddLabel(box, "SimReviewHeading", "Enjoying the game?", 36, {0, 95}, {520, 56}, ink);
    AddLabel(box, "SimReviewStars", "\u2605\u2605\u2605\u2605\u2605", 44, {0, 25}, {520, 60}, Color::Rgb(245, 180, 0));
    AddOverlayButton(box, "SimReviewNotNowButton", "Not now", "NotNow", {-130, -90}, {220, 76},
                     Color::Rgb(120, 124, 134));
    AddOverlayButton(box, "SimReviewRateButton", "Rate", "Rate", {130, -90}, {220, 76}, Color::Rgb(1, 135, 95));
    promptObject_ = root;
}

} // namespace sim
