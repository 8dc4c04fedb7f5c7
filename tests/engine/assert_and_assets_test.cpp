/*
 * Checks two ways the platform reports mistakes: a failed assertion goes to a replaceable handler,
 * and looking up an unknown asset name leaves one warning in the log. The first test installs a
 * handler that stores its arguments in a global list, the second installs a log that keeps its
 * lines, and both read back what was collected.
 */
#include "engine/log_sink.h"
#include "platform/assert.h"
#include "platform/assets.h"
#include "platform/drawing.h"
#include "platform/services.h"
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Failure {
    std::string condition, message, file;
    int line = 0;
};
// Record gets no context argument, so it can leave its findings only in a global; the test clears
// it first.
std::vector<Failure> gFailures;

void Record(const char* condition, const char* message, const char* file, int line) {
    gFailures.push_back({condition, message, file, line});
}

TEST(Assert, AFailedCheckReachesTheHandlerWithItsPlace) {
    gFailures.clear();
    platform::AssertHandler previous = platform::SetAssertHandler(&Record);
    int calls = 0;
    DORVEL_ASSERT(++calls == 1, "holds: no call");
    // The assertion must stay directly below this line, or the expected number no longer matches.
    const int line = __LINE__ + 1;
    DORVEL_ASSERT(calls == 2, "does not hold");
    // Put back before the checks, because a failing ASSERT_EQ returns from the test and would
    // leave Record installed.
    platform::SetAssertHandler(previous);
    EXPECT_EQ(calls, 1) << "the condition is evaluated once";
    ASSERT_EQ(gFailures.size(), 1u);
    EXPECT_EQ(gFailures[0].condition, "calls == 2");
    EXPECT_EQ(gFailures[0].message, "does not hold");
    EXPECT_EQ(gFailures[0].line, line);
    EXPECT_NE(gFailures[0].file.find("assert_and_assets_test.cpp"), std::string::npos);
}

// A misspelt sprite or clip name is told once, while picking between variants stays quiet.
TEST(Assets, AMissingNameIsWarnedOncePerNameOnceTheKitHasArt) {
    engine::CaptureLog log;
    platform::Services s;
    s.log = &log;
    platform::InstallServices(s);
    platform::Sprite sprite;
    sprite.name = "assets_test_present";
    platform::Assets::AddSprite(sprite);
    platform::AudioClip clip;
    clip.name = "assets_test_clip";
    platform::Assets::AddClip(clip);

    EXPECT_NE(platform::Assets::FindSprite("assets_test_present"), nullptr);
    EXPECT_FALSE(platform::Assets::HasSprite("assets_test_variant_w3"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(platform::Assets::FindSprite("assets_test_presnet"), nullptr);
    // The repeated miss adds no line, so three failed finds give the two lines checked below.
    EXPECT_EQ(platform::Assets::FindSprite("assets_test_presnet"), nullptr);
    EXPECT_EQ(platform::Assets::FindClip("assets_test_clp"), nullptr);
    // Done before log goes out of scope, so the installed services do not keep a pointer to a dead
    // object.
    platform::InstallServices({});
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].tag, "assets");
    EXPECT_EQ(log.lines()[0].message, "no sprite named 'assets_test_presnet'");
    EXPECT_EQ(log.lines()[1].message, "no sound clip named 'assets_test_clp'");
}

} // namespace
