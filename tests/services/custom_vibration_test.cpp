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
    ~CustomVibrationTest() override { platform::InstallServices({}); }
    Recording device;
};

} // namespace

TEST_F(CustomVibrationTest, PassesTheLengthToTheDevice) {
    services::CustomVibration::Vibrate(100);
    services::CustomVibration::Cancel();
    EXPECT_EQ(device.calls, std::vector<std::int64_t>{100});
    EXPECT_EQ(device.cancels, 1);
    EXPECT_TRUE(services::CustomVibration::HasVibrator());
}

TEST_F(CustomVibrationTest, APatternBuzzesForItsWholeSpan) {
    services::CustomVibration::Vibrate({0, 100, 50, 200}, -1);
    services::CustomVibration::Vibrate({}, 0); // nothing to play
    EXPECT_EQ(device.calls, std::vector<std::int64_t>{350});
}

TEST(CustomVibration, WithoutADeviceNothingHappens) {
    platform::InstallServices({});
    services::CustomVibration::Vibrate(100); // the silent stand-in takes it
    SUCCEED();
}
