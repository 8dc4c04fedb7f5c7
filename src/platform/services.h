#pragma once

namespace platform {

class App;
class Clock;
class Input;
class Log;
class Prefs;
class Random;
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
    Vibration* vibration = nullptr; ///< optional: absent means a silent vibrator
};

/// Makes `services` the ones the accessors return; the caller keeps them alive.
void InstallServices(const Services& services);
const Services& GetServices();

} // namespace platform
