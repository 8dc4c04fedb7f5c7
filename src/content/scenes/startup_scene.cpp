/*
 * Builds the start-up screen in code: camera, service objects, a sound source, and a canvas
 * holding the logo panel and a hidden splash panel. The splash gets one content panel per language
 * from a shared helper, which also hands back the bar to be filled. Everything then meets in the
 * timer component on the canvas, which receives the panels, bars and sound as plain pointers, so
 * those objects have to be created first.
 */
#include "content/scenes/startup_scene.h"

#include "content/scenes/menu_layout.h"
#include "menu/daily_reward_timer.h"
#include "platform/assets.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "services/analytics_starter.h"
#include "services/gpss_script.h"
#include "services/reset_time.h"

namespace content {

using namespace platform;
namespace style = menu_style;

namespace {

// One splash panel: the game's name, a loading caption and the loading bar, in one language.
GameObject* CreateSplashContent(Scene& scene, GameObject* splash, const char* name, const char* loading, Image*& bar) {
    // Returns the panel and passes its bar out through `bar`, because the timer needs both. The
    // panel goes under `splash` and so is hidden along with it.
    GameObject* panel = CreateFill(scene, splash, name);
    CreateLabel(scene, panel, "GameName", "DORVEL", {0, 120}, {900, 160}, 120, style::kYellow);
    CreateLabel(scene, panel, "LoadingCaption", loading, {0, -90}, {700, 60}, style::kHeadingSize);
    GameObject* back = CreateUiObject(scene, panel, "LoadingBar", {0, -170}, {640, 56});
    AddImage(back, style::kInk, "progress_back");
    // 20 narrower and 16 lower than the back's 640 by 56, which leaves a rim of the back showing
    // around a full bar.
    GameObject* fill = CreateUiObject(scene, back, "Fill", {0, 0}, {620, 40});
    bar = AddImage(fill, style::kGreen, "progress_fill");
    // The bar grows by its fill amount, from 0 to 1, rather than by resizing the object; it starts
    // out empty.
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0;
    return panel;
}

} // namespace

void BuildStartupScene(Scene& scene) {
    GameObject* camera = scene.CreateObject("Main Camera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>()->backgroundColor = style::kInk;
    camera->AddComponent<AudioListener>();

    // Once per application start: analytics on, the level screen back to the world choice, sign-in.
    GameObject* services = scene.CreateObject("PlatformServices");
    services->AddComponent<services::resetTime>();
    services->AddComponent<services::AnalyticsStarter>();
    services->AddComponent<services::GPSSCript>();

    GameObject* sound = scene.CreateObject("SplashSound");
    // No clip is set here: the timer is given the source and the clip separately, at the end.
    auto* source = sound->AddComponent<AudioSource>();

    GameObject* canvas = CreateCanvas(scene, "StartupCnvs", 0);
    AddImage(canvas, Color::Rgb(96, 70, 170));

    GameObject* logo = CreateFill(scene, canvas, "companyLogoPanel");
    GameObject* emblem = CreateUiObject(scene, logo, "Logo", {0, 40}, {380, 380});
    AddImage(emblem, style::kBlue, "logo_emblem")->preserveAspect = true;
    // The maker's name sits on the emblem's ribbon.
    CreateLabel(scene, logo, "MakerName", "DORVEL GAMES", {0, -66}, {300, 56}, 32, style::kCream);

    GameObject* splash = CreateFill(scene, canvas, "splashPanel");
    AddImage(splash, Color::Rgb(72, 150, 232), "background_w1");
    Image* barTr = nullptr;
    Image* barEng = nullptr;
    GameObject* tr = CreateSplashContent(scene, splash, "loadingPanelTr", "YÜKLENİYOR...", barTr);
    GameObject* eng = CreateSplashContent(scene, splash, "loadingPanelEng", "LOADING...", barEng);
    // Hides both language panels through their parent. Each stays active in itself and covers the
    // same area, so showing the splash alone does not choose between them.
    splash->SetActive(false);

    // The fields are filled in after the component has been constructed, so its constructor cannot
    // use them.
    auto* timer = canvas->AddComponent<menu::DailyRewardTimer>();
    timer->loadingBarImageTr = barTr;
    timer->loadingBarImageEng = barEng;
    timer->loadingPanelTr = tr;
    timer->loadingPanelEng = eng;
    timer->companyLogoPanel = logo;
    timer->splashPanel = splash;
    timer->splashAudioSource = source;
    timer->splashAudioClip = Assets::FindClip("splash_logo");
}

} // namespace content
