#pragma once

namespace platform {

class AdNetwork;
class Analytics;
class App;
class Files;
class Billing;
class Clock;
class GamesPlatform;
class Input;
class Log;
class Messaging;
class Notifications;
class Prefs;
class Random;
class ReviewService;
class Time;
struct Screen;
class Vibration;

/// Every service the game reaches, installed by the program before the first scene. Each header's
/// Get… accessor reads its slot here and stops the program with a clear message when it is empty.
struct Services {
    Time* time = nullptr;
    Input* input = nullptr;
    Screen* screen = nullptr;
    Prefs* prefs = nullptr;
    Log* log = nullptr;
    Random* random = nullptr;
    Clock* clock = nullptr;
    App* app = nullptr;
    Files* files = nullptr; ///< content files; null = plain files
    // Outside services
    AdNetwork* ads = nullptr;
    Billing* billing = nullptr;
    ReviewService* review = nullptr;
    GamesPlatform* gamesServices = nullptr;
    Analytics* analytics = nullptr;
    Messaging* messaging = nullptr;
    Notifications* notifications = nullptr;
    Vibration* vibration = nullptr; ///< optional: absent means a silent vibrator
};

/// Makes `services` the ones the accessors return; the caller keeps them alive.
void InstallServices(const Services& services);
const Services& GetServices();

} // namespace platform
