/*
 * Checks the two-step review flow of the simulated store: a client requests a flow, then launches
 * it, which shows a prompt until it is answered or dismissed. Results come through callbacks, so
 * the tests run frames before reading them. The flow object from the first step is valid only with
 * the client that asked for it.
 */
#include "backends/sim/sim_review.h"

#include "sim_fixture.h"

#include <memory>
#include <optional>

using platform::ReviewErrorCode;
using sim_testing::SimFixture;

namespace {

class SimReviewTest : public SimFixture {
protected:
    // Runs the first step; returns the granted flow (null on an error).
    std::shared_ptr<platform::ReviewInfo> Request(platform::ReviewClient& client, ReviewErrorCode& code) {
        std::shared_ptr<platform::ReviewInfo> info;
        bool isDone = false;
        // The callback writes to locals of this method, so it has to run within the Frame() below;
        // isDone proves that it did.
        client.RequestReviewFlow([&](ReviewErrorCode c, std::shared_ptr<platform::ReviewInfo> i) {
            code = c;
            info = i;
            isDone = true;
        });
        Frame();
        EXPECT_TRUE(isDone);
        return info;
    }
};

TEST_F(SimReviewTest, LaunchShowsAPromptUntilThePlayerAnswers) {
    auto client = sim->review.CreateReviewClient();
    // Starts as the opposite of the expected result, so a callback that never sets it fails the
    // test.
    ReviewErrorCode code = ReviewErrorCode::ErrorRequestingFlow;
    auto info = Request(*client, code);
    ASSERT_EQ(code, ReviewErrorCode::NoError);
    ASSERT_NE(info, nullptr);

    std::optional<ReviewErrorCode> launched;
    client->LaunchReviewFlow(info, [&](ReviewErrorCode c) { launched = c; });
    Frames(30);
    EXPECT_FALSE(launched) << "the flow lasts while the prompt is up";
    ASSERT_NE(FindButton("SimReviewRateButton"), nullptr);
    // Pressing the button is the player's answer: it ends the flow, counts one rating and takes
    // the prompt off the scene.
    FindButton("SimReviewRateButton")->Press();
    Frames(2);
    EXPECT_EQ(launched, ReviewErrorCode::NoError);
    EXPECT_EQ(sim->review.ratings(), 1);
    EXPECT_EQ(scene().Find("SimReviewPrompt"), nullptr);
}

TEST_F(SimReviewTest, FailedRequestGivesNoFlow) {
    auto client = sim->review.CreateReviewClient();
    // The failure applies to one request, so the second Request() at the end must succeed with the
    // same client.
    sim->review.FailNextRequest();
    ReviewErrorCode code = ReviewErrorCode::NoError;
    EXPECT_EQ(Request(*client, code), nullptr);
    EXPECT_EQ(code, ReviewErrorCode::ErrorRequestingFlow);
    EXPECT_NE(Request(*client, code), nullptr) << "only the next request fails";
}

TEST_F(SimReviewTest, DestroyedClientHearsNothing) {
    auto client = sim->review.CreateReviewClient();
    ReviewErrorCode code;
    auto info = Request(*client, code);
    bool isCalled = false;
    client->LaunchReviewFlow(info, [&](ReviewErrorCode) { isCalled = true; });
    client.reset(); // the component that asked is gone
    // Returns true because the prompt stays up after its client is destroyed; only the callback is
    // dropped.
    EXPECT_TRUE(sim->review.Dismiss());
    Frames(2);
    EXPECT_FALSE(isCalled);
}

TEST_F(SimReviewTest, FlowOfAnotherClientCannotBeLaunched) {
    auto first = sim->review.CreateReviewClient();
    auto second = sim->review.CreateReviewClient();
    ReviewErrorCode code;
    auto info = Request(*first, code);
    std::optional<ReviewErrorCode> launched;
    // The flow came from the first client, so the launch must report an error and leave no prompt
    // behind.
    second->LaunchReviewFlow(info, [&](ReviewErrorCode c) { launched = c; });
    Frame();
    EXPECT_EQ(launched, ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_FALSE(sim->review.IsPromptShown());
}

} // namespace
