#pragma once

#include "backends/sim/main_loop_queue.h"
#include "platform/game_object.h"
#include "platform/object_handle.h"
#include "platform/review.h"

#include <functional>
#include <memory>

namespace sim {

/// The stand-in review flow. A request is granted at the next delivery (or refused once after
/// `FailNextRequest`); a launch shows a small "rate this game" prompt until the player (or `Rate` /
/// `Dismiss`) answers it, then reports the end. One prompt at a time: a launch while one is up ends at
/// once without a prompt, as the store's quota would.
class SimReview final : public platform::ReviewService {
public:
    explicit SimReview(MainLoopQueue& queue) : queue_(queue) {}
    SimReview(const SimReview&) = delete;
    SimReview& operator=(const SimReview&) = delete;

    std::unique_ptr<platform::ReviewClient> CreateReviewClient() override;

    /// Keeps the prompt in the current scene.
    void Pump();

    // Driving; Rate and Dismiss return false when no prompt is up.
    void FailNextRequest() { isNextRequestFailing_ = true; }
    bool Rate();
    bool Dismiss();

    // Looking
    bool IsPromptShown() const { return static_cast<bool>(prompt_); }
    int promptsShown() const { return promptsShown_; }
    int ratings() const { return ratings_; }

private:
    friend class SimReviewClient;

    // The launch waiting on the prompt; its callback runs only if its client still exists.
    struct Prompt {
        std::weak_ptr<const void> client;
        std::function<void(platform::ReviewErrorCode)> done;
    };

    void Request(std::weak_ptr<const void> client,
                 std::function<void(platform::ReviewErrorCode, std::shared_ptr<platform::ReviewInfo>)> done);
    void Launch(std::weak_ptr<const void> client, bool isValid, std::function<void(platform::ReviewErrorCode)> done);
    bool Answer(bool isRated);
    void KeepPrompt();

    MainLoopQueue& queue_;
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
    bool isNextRequestFailing_ = false;
    std::unique_ptr<Prompt> prompt_;
    int promptsShown_ = 0;
    int ratings_ = 0;
    platform::Ref<platform::GameObject> promptObject_;
};

} // namespace sim
