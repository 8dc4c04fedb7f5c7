#include "app/program.h"

#include "app/demo_scene.h"

#ifdef __EMSCRIPTEN__
#include "app/browser_loop.h"
#endif

#include "app/scenario_runner.h"
#include "backends/headless/frame_time.h"
#include "backends/headless/headless_app.h"
#include "backends/headless/scripted_input.h"
#include "backends/sdl/audio/sdl_audio_device.h"
#include "backends/sdl/window/desktop_app.h"
#include "backends/sdl/window/desktop_vibration.h"
#include "backends/sdl/window/sdl_files.h"
#include "backends/sdl/window/window.h"
#include "backends/sdl/window/window_loop.h"
#include "backends/sim/service_config.h"
#include "backends/sim/sim_notifications.h"
#include "backends/sim/sim_scenario_commands.h"
#include "backends/sim/sim_services.h"
#include "content/art/sprite_kit.h"
#include "content/levels/level_library.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/sound/sound_kit.h"
#include "core/state/pref_keys.h"
#include "engine/clock/fixed_clock.h"
#include "engine/clock/system_clock.h"
#include "engine/drawing/draw_list.h"
#include "engine/log_sink.h"
#include "engine/parse_number.h"
#include "engine/runtime.h"
#include "engine/store/pref_store.h"
#include "monetization/ad_settings.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
            if (std::optional<long long> seconds = engine::ParseNumber<long long>(args[1])) {
                clock.Advance(*seconds);
                return "";
            }
        }
        return "expected: clock set YYYY-MM-DD [HH:MM[:SS]], or clock advance SECONDS";
    };
}

// What the level screen stores before it starts a level, so that the display shows the level's world
// ("2 - 31", not "0 - 31") and an old run of deaths does not open the help offer at once.
void StartAtLevel(engine::PrefStore& prefs, int level) {
    prefs.SetInt(core::keys::CurrentLevel, level);
    prefs.SetInt(core::keys::LevelNow, level);
    prefs.SetInt(core::keys::PlayerDeadCounter, 0);
    const auto& files = content::LevelLibrary::Files();
    if (level >= 0 && level < static_cast<int>(files.size()))
        prefs.SetInt(core::keys::World, files[static_cast<size_t>(level)].worldValue);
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

namespace {

// Everything one run owns, made in the order of its members and torn down in reverse: the runtime,
// and with it every component of the scene, goes first, while the services its components call on
// the way out (ads, messaging, the store, sound) are still there; the slots are emptied last.
class Program {
public:
    explicit Program(const Options& options)
        : options_(options), contentDir_(options.contentDir.empty() ? DefaultContentDir() : options.contentDir),
          dataDir_(options.dataDir.empty() ? DefaultDataDir() : options.dataDir), log_(&stderrLog_),
          random_(options.seed), scenarioClock_(kScenarioStartTime) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        runtime_.reset();
        audio_.reset();
        vibration_.reset();
        sim_.reset();
        platform::InstallServices({});
    }

    int Run() {
        InstallLogAndStore();
        if (options_.dumpPrefs) return DumpPrefs();
        prefs_.Open(dataDir_);
        if (options_.listNotifications) {
            std::fputs(sim::DescribeScheduledNotifications(dataDir_, clock_.Now()).c_str(), stdout);
            return 0;
        }
        OpenWindow();
        StartServices();
        StartRuntime();
        if (int code = RegisterContent(); code != 0) return code;
        if (!runtime_->LoadSceneNow(FirstScene(options_, *runtime_))) return 1;
        int code = !options_.scenario.empty() ? RunScenario() : window_ ? RunWindow() : RunHeadless();
        prefs_.Flush();
        return code;
    }

private:
    // The log, the store, the random source and the clock: what everything after them reports to.
    void InstallLogAndStore() {
        const bool isScenario = !options_.scenario.empty();
        services_.log = isScenario ? static_cast<platform::Log*>(&log_) : &stderrLog_; // scenarios assert on lines
        services_.prefs = &prefs_;
        services_.random = &random_;
        // Scenarios run on a clock of their own, so that they give the same result on any day.
        services_.clock = isScenario ? static_cast<platform::Clock*>(&scenarioClock_) : &clock_;
        platform::InstallServices(services_);
    }

    int DumpPrefs() {
        // Looking must not leave a folder behind: a player who never started the game has no data.
        std::error_code ec;
        if (std::filesystem::is_directory(dataDir_, ec)) prefs_.Open(dataDir_);
        std::fputs(prefs_.Dump().c_str(), stdout);
        return 0;
    }

    // A window unless asked for none. Scenarios run on fixed frames and scripted input either way, so
    // a shown one (--show) replays exactly as headless; the window only lets it take screenshots.
    void OpenWindow() {
        if (options_.headless || (!options_.scenario.empty() && !options_.show)) return;
        window_ = std::make_unique<sdl::Window>();
        sdl::WindowOptions windowOptions;
        windowOptions.width = options_.width;
        windowOptions.height = options_.height;
        if (!window_->Open(windowOptions)) {
            platform::LogWarning("app", "no window could be opened; running headless");
            window_.reset();
        }
    }

    // The platform's services and the stand-ins for the outside ones, installed together.
    void StartServices() {
        const std::string language = options_.lang == "tr" ? "Turkish" : options_.lang == "en" ? "English" : "";
        headlessApp_ = std::make_unique<headless::HeadlessApp>(language.empty() ? "English" : language);
        desktopApp_ = std::make_unique<sdl::DesktopApp>(language);
        simOptions_.dataDir = dataDir_;
        simOptions_.config = sim::LoadServiceConfigOrDefaults(contentDir_ + "/config/services.json");
        sim_ = std::make_unique<sim::SimServices>(simOptions_);
        if (window_) {
            audio_.emplace(); // the device plays the mixer; headless runs stay silent
            vibration_.emplace(*window_);
        }
        services_.app = window_ ? static_cast<platform::App*>(desktopApp_.get()) : headlessApp_.get();
        if (window_) services_.files = &sdlFiles_; // content through SDL's file layer, as on the phone
        if (vibration_) services_.vibration = &*vibration_;
        sim_->Install(services_);
        platform::InstallServices(services_);
    }

    void StartRuntime() {
        engine::RuntimeConfig config;
        config.screen = window_ ? platform::Screen{window_->pixelWidth(), window_->pixelHeight()}
                                : platform::Screen{options_.width, options_.height};
        runtime_ = std::make_unique<engine::Runtime>(config); // adds its own slots (time, input, screen)
        runtime_->onEndOfFrame = [this] {
#ifdef __EMSCRIPTEN__
            // The file system in a page lives in memory: each write goes on to the browser's storage.
            if (prefs_.IsDirty() && prefs_.Flush()) SyncBrowserStorage();
#else
            prefs_.FlushIfDirty();
#endif
        };
    }

    int RegisterContent() {
        const sim::ServiceConfig& c = simOptions_.config;
        monetization::InstallAdSettings({c.rewardedAdUnit, c.interstitialAdUnit, c.bannerAdUnit, c.testDevices});
        content::art::RegisterSprites();
        content::RegisterSounds();
        RegisterDemoScene();
        content::LevelLibrary::SetDirectory(contentDir_ + "/levels");
        content::RegisterGameScene();
        content::RegisterMenuScenes({{c.videoChannelUrl, c.storePackageId, c.privacyPolicyUrl}, {}});
        if (!options_.level) return 0;
        const int count = static_cast<int>(content::LevelLibrary::Files().size());
        if (*options_.level >= count) {
            std::fprintf(stderr, "dorvel: --level %d: there are %d levels (0 to %d) in %s\n", *options_.level, count,
                         count - 1, content::LevelLibrary::Directory().c_str());
            return 2;
        }
        StartAtLevel(prefs_, *options_.level);
        return 0;
    }

    void Frame() {
        if (window_) window_->PollEvents(*runtime_); // window events only; the script's input wins below
        input_.Apply(runtime_->input(), runtime_->screen());
        sim_->Pump(headless::kFrameSec); // service events reach the components before this frame's Update
        runtime_->Frame(headless::kFrameSec);
        if (window_) window_->Present();
    }

    void Draw() {
        engine::BuildDrawList(*runtime_->activeScene(), drawList_);
        window_->Render(drawList_);
    }

    int RunScenario() {
        ScenarioHost host{*runtime_,
                          input_,
                          log_,
                          [this] { Frame(); },
                          [this] { prefs_.Clear(); },
                          [this] { return DumpLines(prefs_); },
                          {},
                          &std::cout};
        sim::RegisterSimScenarioCommands(host.commands, *sim_);
        AddClockCommands(host.commands, scenarioClock_);
        if (window_) {
            runtime_->onDraw = [this] { Draw(); };
            host.commands["screenshot"] = [this](const std::vector<std::string>& args) -> std::string {
                if (args.size() != 1) return "expected: screenshot FILE";
                Draw();
                return window_->SaveScreenshot(args[0]) ? "" : "the screenshot could not be saved to " + args[0];
            };
        } else {
            host.commands["screenshot"] = [](const std::vector<std::string>&) { return std::string(); };
        }
        return RunScenarioFile(options_.scenario, host, std::cerr);
    }

    int RunWindow() {
#ifdef __EMSCRIPTEN__
        // The page's test checks the live game with scenario lines; its input comes as real touches.
        browserHost_ = std::make_unique<ScenarioHost>(ScenarioHost{*runtime_,
                                                                   input_,
                                                                   log_,
                                                                   [] { StepBrowserFrames(1); },
                                                                   [this] { prefs_.Clear(); },
                                                                   [this] { return DumpLines(prefs_); },
                                                                   {},
                                                                   &std::cout});
        browserLoop_ = std::make_unique<BrowserLoop>(
            BrowserLoop{*runtime_, *window_, [this](double sec) { sim_->Pump(sec); }, browserHost_.get()});
        RunBrowserLoop(*browserLoop_);
#endif
        sdl::LoopOptions loop;
        loop.frames = options_.frames;
        loop.screenshotPath = options_.screenshot;
        loop.app = desktopApp_.get();
        loop.beforeFrame = [this](double sec) {
            sim_->Pump(sec);
            audio_->SetPaused(window_->isMinimized());
        };
        return sdl::RunWindowLoop(*runtime_, *window_, loop);
    }

    int RunHeadless() {
        const int frames = options_.frames >= 0 ? options_.frames : 600;
        for (int i = 0; i < frames && !headlessApp_->quitRequested(); ++i) Frame();
        return 0;
    }

    const Options options_;
    const std::string contentDir_;
    const std::string dataDir_;
    engine::StreamLog stderrLog_;
    engine::CaptureLog log_;
    platform::Random random_;
    engine::SystemClock clock_;
    engine::FixedClock scenarioClock_;
    engine::PrefStore prefs_;
    platform::Services services_;
    std::unique_ptr<sdl::Window> window_;
    std::unique_ptr<headless::HeadlessApp> headlessApp_;
    std::unique_ptr<sdl::DesktopApp> desktopApp_;
    sdl::SdlFiles sdlFiles_;
    sim::SimOptions simOptions_;
    std::unique_ptr<sim::SimServices> sim_;
    std::optional<sdl::SdlAudio> audio_;
    std::optional<sdl::DesktopVibration> vibration_;
    headless::ScriptedInput input_;
    engine::DrawList drawList_;
#ifdef __EMSCRIPTEN__
    std::unique_ptr<ScenarioHost> browserHost_;
    std::unique_ptr<BrowserLoop> browserLoop_;
#endif
    std::unique_ptr<engine::Runtime> runtime_; // last: the first to go
};

} // namespace

int RunProgram(const Options& options) {
#ifdef __EMSCRIPTEN__
    // In a page the frames go on after this returns to the browser: the program lives on for them.
    return (new Program(options))->Run();
#else
    return Program(options).Run();
#endif
}

} // namespace app
