/*
 * Puts a recording device behind the platform's vibration service and checks which calls the
 * static vibration functions pass on to it. The fixture installs the device before each test and
 * removes it afterwards.
 */
#include "services/custom_vibration.h"

#include "platform/services.h"
#include "platform/vibration.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Recording final : public platform::Vibration {
public:
    void Vibrate(std::int64_t ms) override { calls.push_back(ms); }
    void Cancel() override { ++cancels; }
    std::vector<std::int64_t> calls;
    int cancels = 0;
};

class CustomVibrationTest : public testing::Test {
protected:
    CustomVibrationTest() {
        platform::Services s;
        s.vibration = &device;
        platform::InstallServices(s);
    }
    // The body of a destructor runs before the members are destroyed, so the service is withdrawn
    // while the device still exists.
    ~CustomVibrationTest() override { platform::InstallServices({}); }
    Recording device;
};

} // namespace

TEST_F(CustomVibrationTest, PassesTheLengthToTheDevice) {
    services::CustomVibration::Vibrate(100);
    services::CustomVibration::Vibrate(); // a phone's plain buzz
    services::CustomVibration::Cancel();
    EXPECT_EQ(device.calls, (std::vector<std::int64_t>{100, 400}));
    EXPECT_EQ(device.cancels, 1);
    EXPECT_TRUE(services::CustomVibration::HasVibrator());
}

TEST_F(CustomVibrationTest, APatternBuzzesForItsWholeSpan) {
    services::CustomVibration::Vibrate({0, 100, 50, 200}, -1);
    services::CustomVibration::Vibrate({}, 0); // nothing to play
    // The pattern's entries are added up, pauses included: 0 + 100 + 50 + 200 = 350, sent as one
    // call. The empty pattern adds no call.
    EXPECT_EQ(device.calls, std::vector<std::int64_t>{350});
}

TEST_F(CustomVibrationTest, OnceTheDeviceIsGoneCallsReachTheSilentStandIn) {
    // The recorder itself lives on in the fixture, so any call still reaching it would be seen.
    platform::InstallServices({}); // as when the program has ended the device
    services::CustomVibration::Vibrate(100);
    services::CustomVibration::Vibrate({0, 100}, -1);
    services::CustomVibration::Cancel();
    EXPECT_TRUE(device.calls.empty());
    EXPECT_EQ(device.cancels, 0);
}
