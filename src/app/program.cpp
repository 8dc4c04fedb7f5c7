#include "app/program.h"

#include "app/demo_scene.h"

#include "app/scenario_runner.h"
#include "backends/headless/headless_app.h"
#include "backends/headless/scripted_input.h"
#include "backends/sim/service_config.h"
#include "backends/sim/sim_notifications.h"
#include "backends/sim/sim_scenario_commands.h"
#include "backends/sim/sim_services.h"
#include "backends/sdl/audio/sdl_audio_device.h"
#include "backends/sdl/window/desktop_app.h"
#include "backends/sdl/window/desktop_vibration.h"
#include "backends/sdl/window/sdl_files.h"
#include "backends/sdl/window/window.h"
#include "backends/sdl/window/window_loop.h"
#include "content/art/sprite_kit.h"
#include "content/levels/level_library.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/sound/sound_kit.h"
#include "engine/clock/fixed_clock.h"
#include "engine/clock/system_clock.h"
#include "engine/drawing/draw_list.h"
#include "engine/log_sink.h"
#include "engine/runtime.h"
#include "engine/store/pref_store.h"
#include "monetization/ad_settings.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

namespace app {
namespace {

std::vector<std::string> DumpLines(const engine::PrefStore& prefs) {
    std::vector<std::string> lines;
    std::istringstream in(prefs.Dump());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The first scene: "Game" straight away for --level, else the start-up screen once it exists.
std::string FirstScene(const Options& options, engine::Runtime& runtime) {
    if (options.level && runtime.IsRegistered("Game")) return "Game";
    for (const char* name : {"Startup", "Menu", "Game"})
        if (runtime.IsRegistered(name)) return name;
    return "Demo";
}

// A Thursday morning: far from month and year ends, which scenarios set on purpose when they need them.
constexpr platform::DateTime kScenarioStartTime{2026, 3, 12, 9, 30, 0};

// "clock set YYYY-MM-DD [HH:MM[:SS]]" and "clock advance SECONDS".
void AddClockCommands(decltype(ScenarioHost::commands)& commands, engine::FixedClock& clock) {
    commands["clock"] = [&clock](const std::vector<std::string>& args) -> std::string {
        if (args.size() >= 2 && args[0] == "set") {
            std::string text = args[1];
            for (size_t i = 2; i < args.size(); ++i) text += " " + args[i];
            platform::DateTime t;
            if (!platform::DateTime::Parse(text, t))
                return "clock set takes YYYY-MM-DD [HH:MM[:SS]], got '" + text + "'";
            clock.Set(t);
            return "";
        }
        if (args.size() == 2 && args[0] == "advance") {
            try {
                clock.Advance(std::stoll(args[1]));
                return "";
            } catch (...) {}
        }
        return "expected: clock set YYYY-MM-DD [HH:MM[:SS]], or clock advance SECONDS";
    };
}

} // namespace

std::string DefaultContentDir() {
    // ./content when started from the game's folder (./play does), else the tree it was built from.
    std::error_code ec;
    if (std::filesystem::is_directory("content/levels", ec)) return "content";
    return DORVEL_SOURCE_CONTENT_DIR;
}

std::string DefaultDataDir() {
    // SDL's per-user folder: ~/.local/share/Dorvel/Dorvel on Linux, the app's internal storage on Android.
    if (char* path = SDL_GetPrefPath("Dorvel", "Dorvel")) {
        std::string dir = path;
        SDL_free(path);
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        return dir;
    }
    platform::LogWarning("app", std::string("no per-user data folder (") + SDL_GetError() + "); using ./.dorvel");
    return ".dorvel";
}

int RunProgram(const Options& options) {
    const std::string contentDir = options.contentDir.empty() ? DefaultContentDir() : options.contentDir;
    engine::StreamLog stderrLog;
    engine::CaptureLog log(&stderrLog); // scenarios assert on the lines
    platform::Random random(options.seed);
    engine::SystemClock clock;
    engine::PrefStore prefs;
    std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;

    platform::Services services;
    services.log = options.scenario.empty() ? static_cast<platform::Log*>(&stderrLog) : &log;
    services.prefs = &prefs;
    services.random = &random;
    // Scenarios run on a clock of their own, so that they give the same result on any day.
    engine::FixedClock scenarioClock(kScenarioStartTime);
    services.clock = options.scenario.empty() ? static_cast<platform::Clock*>(&clock) : &scenarioClock;
    platform::InstallServices(services);

    if (options.dumpPrefs) {
        // Looking must not leave a folder behind: a player who never started the game has no data.
        std::error_code ec;
        if (std::filesystem::is_directory(dataDir, ec)) prefs.Open(dataDir);
        std::fputs(prefs.Dump().c_str(), stdout);
        return 0;
    }
    prefs.Open(dataDir);
    if (options.listNotifications) {
        std::fputs(sim::DescribeScheduledNotifications(dataDir, clock.Now()).c_str(), stdout);
        return 0;
    }

    // A window unless asked for none. Scenarios run on fixed frames and scripted input either way, so a
    // shown one (--show) replays exactly as headless; the window only lets it take screenshots.
    std::unique_ptr<sdl::Window> window;
    if (!options.headless && (options.scenario.empty() || options.show)) {
        window = std::make_unique<sdl::Window>();
        sdl::WindowOptions windowOptions;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        if (!window->Open(windowOptions)) {
            platform::LogWarning("app", "no window could be opened; running headless");
            window.reset();
        }
    }
    std::string language = options.lang == "tr" ? "Turkish" : options.lang == "en" ? "English" : "";
    headless::HeadlessApp headlessApp(language.empty() ? "English" : language);
    sdl::DesktopApp desktopApp(language);
    services.app = window ? static_cast<platform::App*>(&desktopApp) : &headlessApp;
    sdl::SdlFiles sdlFiles; // content through SDL's file layer, as on the phone
    if (window) services.files = &sdlFiles;
    platform::InstallServices(services);

    // Made before the runtime, so that they outlive the scene's components, which call them to the end.
    sim::SimOptions simOptions;
    simOptions.dataDir = dataDir;
    simOptions.config = sim::LoadServiceConfigOrDefaults(contentDir + "/config/services.json");
    sim::SimServices sim(simOptions);

    engine::RuntimeConfig config;
    config.screen = window ? platform::Screen{window->pixelWidth(), window->pixelHeight()}
                           : platform::Screen{options.width, options.height};
    engine::Runtime runtime(config);
    runtime.onEndOfFrame = [&prefs] { prefs.FlushIfDirty(); };
    services = platform::GetServices(); // the runtime has added its own slots
    sim.Install(services);
    platform::InstallServices(services);

    monetization::InstallAdSettings({simOptions.config.rewardedAdUnit, simOptions.config.interstitialAdUnit,
                                     simOptions.config.bannerAdUnit, simOptions.config.testDevices});
    content::art::RegisterSprites();
    content::RegisterSounds();
    std::optional<sdl::SdlAudio> audio; // the device plays the mixer; headless runs stay silent
    std::optional<sdl::DesktopVibration> vibration;
    if (window) {
        audio.emplace();
        vibration.emplace(*window);
        services = platform::GetServices();
        services.vibration = &*vibration;
        platform::InstallServices(services);
    }
    RegisterDemoScene();
    content::LevelLibrary::SetDirectory(contentDir + "/levels");
    content::RegisterGameScene();
    content::RegisterMenuScenes(
        {{simOptions.config.videoChannelUrl, simOptions.config.storePackageId, simOptions.config.privacyPolicyUrl},
         {}});
    if (options.level) {
        const int count = static_cast<int>(content::LevelLibrary::Files().size());
        if (*options.level >= count) {
            std::fprintf(stderr, "dorvel: --level %d: there are %d levels (0 to %d) in %s\n", *options.level, count,
                         count - 1, content::LevelLibrary::Directory().c_str());
            return 2;
        }
        prefs.SetInt("CurrentLevel", *options.level);
        prefs.SetInt("LevelNow", *options.level);
    }
    if (!runtime.LoadSceneNow(FirstScene(options, runtime))) return 1;

    headless::ScriptedInput input;
    engine::DrawList drawList;
    auto frame = [&] {
        if (window) window->PollEvents(runtime); // window events only; the script's input wins below
        input.Apply(runtime.input(), runtime.screen());
        sim.Pump(1.0 / 60); // service events reach the components before this frame's Update
        runtime.Frame(1.0 / 60);
        if (window) window->Present();
    };

    int code = 0;
    if (!options.scenario.empty()) {
        ScenarioHost host{
            runtime, input,     log, frame, [&prefs] { prefs.Clear(); }, [&prefs] { return DumpLines(prefs); },
            {},      &std::cout};
        sim::RegisterSimScenarioCommands(host.commands, sim);
        AddClockCommands(host.commands, scenarioClock);
        if (window) {
            runtime.onDraw = [&] {
                engine::BuildDrawList(*runtime.activeScene(), drawList);
                window->Render(drawList);
            };
            host.commands["screenshot"] = [&](const std::vector<std::string>& args) -> std::string {
                if (args.size() != 1) return "expected: screenshot FILE";
                engine::BuildDrawList(*runtime.activeScene(), drawList);
                window->Render(drawList);
                return window->SaveScreenshot(args[0]) ? "" : "the screenshot could not be saved to " + args[0];
            };
        } else {
            host.commands["screenshot"] = [](const std::vector<std::string>&) { return std::string(); };
        }
        code = RunScenarioFile(options.scenario, host, std::cerr);
    } else if (window) {
        sdl::LoopOptions loop;
        loop.frames = options.frames;
        loop.screenshotPath = options.screenshot;
        loop.app = &desktopApp;
        loop.beforeFrame = [&](double sec) {
            sim.Pump(sec);
            audio->SetPaused(window->isMinimized());
        };
        code = sdl::RunWindowLoop(runtime, *window, loop);
    } else {
        int frames = options.frames >= 0 ? options.frames : 600;
        for (int i = 0; i < frames && !headlessApp.quitRequested(); ++i) frame();
    }
    prefs.Flush();
    return code;
}

} // namespace app
