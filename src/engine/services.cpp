/*
 * Keeps one table of installed services and hands them out through global accessors.
 * InstallServices fills the table, and each accessor reads it again on every call. Most services
 * are required: their accessors go through Require, which ends the program when the entry is null.
 * Files, log and vibration instead fall back to a built-in object, so they work before anything is
 * installed.
 */
#include "platform/services.h"

#include "engine/text_file.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/app.h"
#include "platform/billing.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/games_services.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/messaging.h"
#include "platform/notifications.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/review.h"
#include "platform/time.h"
#include "platform/vibration.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

Services gServices;

// Before a log is installed (or after it is gone), lines still reach stderr.
class StderrLog final : public Log {
public:
    // A string_view need not end in a zero byte, so both lengths are passed as the precision of
    // "%.*s". The level is not printed.
    void Write(LogLevel, std::string_view tag, std::string_view message) override {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
                     static_cast<int>(message.size()), message.data());
    }
};

// Returns a reference, so callers need no null check of their own. `what` completes the sentence
// printed before the abort, which goes straight to stderr and not through the installed log.
template <class T>
T& Require(T* p, const char* what) {
    if (!p) {
        std::fprintf(stderr, "[runtime] %s was used before the program installed it\n", what);
        std::abort();
    }
    return *p;
}

// Desktop and headless runs have no vibrator; the game's calls are then simply dropped.
class SilentVibration final : public Vibration {
public:
    void Vibrate(std::int64_t) override {}
};

} // namespace

// Replaces the whole table, not just the entries that are set: a null entry in `services` removes
// what was installed before. References handed out earlier still point to the old objects, and
// those must outlive their users because the table holds plain pointers.
void InstallServices(const Services& services) { gServices = services; }
const Services& GetServices() { return gServices; }

Time& GetTime() { return Require(gServices.time, "the clock of the frame loop (Time)"); }
Input& GetInput() { return Require(gServices.input, "Input"); }
const Screen& GetScreen() { return Require(gServices.screen, "Screen"); }
Prefs& GetPrefs() { return Require(gServices.prefs, "the preference store"); }
Random& GetRandom() { return Require(gServices.random, "Random"); }
Clock& GetClock() { return Require(gServices.clock, "the local clock"); }
App& GetApp() { return Require(gServices.app, "the application services"); }
AdNetwork& GetAdNetwork() { return Require(gServices.ads, "the ad network"); }
Billing& GetBilling() { return Require(gServices.billing, "the billing service"); }
ReviewService& GetReview() { return Require(gServices.review, "the in-app review service"); }
GamesPlatform& GetGamesPlatform() { return Require(gServices.gamesServices, "the games sign-in service"); }
Analytics& GetAnalytics() { return Require(gServices.analytics, "the analytics service"); }
Messaging& GetMessaging() { return Require(gServices.messaging, "the cloud messaging service"); }
Notifications& GetNotifications() { return Require(gServices.notifications, "the local notifications"); }

namespace {

// Plain files through the standard library: the desktop and the tests.
class StdFiles final : public Files {
public:
    bool ReadText(const std::string& path, std::string& out, std::string& error) override {
        return engine::ReadTextFile(path, out, error);
    }
    // Here a file exists if it can be opened for reading, so one without read permission counts as
    // absent.
    bool Exists(const std::string& path) override { return static_cast<bool>(std::ifstream(path, std::ios::binary)); }
};

} // namespace

Files& GetFiles() {
    // Built on the first call and kept as a fallback; an installed service takes over from the
    // next call on.
    static StdFiles plain;
    return gServices.files ? *gServices.files : plain;
}

Log& GetLog() {
    static StderrLog fallback;
    return gServices.log ? *gServices.log : fallback;
}

Vibration& GetVibration() {
    static SilentVibration silent;
    return gServices.vibration ? *gServices.vibration : silent;
}

} // namespace platform
