/*
 * Turns the camera's view into a width, the width into a scale and the scale into a placed level.
 * Awake must measure before it spawns, because ScreenScale works from Distance, and Start picks
 * the background afterwards from the placed copy's world. Update watches the screen size and
 * refits that same copy when it changes. Templates are fetched through LevelTemplate, which checks
 * the index, so callers only have to handle null.
 */
#include "core/level_manager.h"

#include "core/level_complete_script.h"
#include "core/state/pref_keys.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <string>

namespace core {

namespace {
// The edges are measured at this depth in front of the camera.
constexpr float kMeasureDepth = 20;
} // namespace

void LevelManager::Awake() {
    CalculateDistance();
    SpawnLevel();
}

void LevelManager::Update() {
    // Desktop aid: re-measure (and move L1, S1) without rescaling the placed level.
    if (platform::GetInput().GetKeyDown(platform::KeyCode::Space)) CalculateDistance();
    const platform::Screen& s = platform::GetScreen();
    // CalculateDistance records the size only when a main camera exists, so without one the sizes
    // keep differing and the measurement is tried again on the next frame.
    if (s.width != measuredScreen_.width || s.height != measuredScreen_.height) Refit();
}

void LevelManager::Refit() {
    // A resized window (or a turned phone) sees another width: measure and scale the placed level
    // again, as at the start of the scene, so that both walls stay on screen.
    CalculateDistance();
    if (platform::GameObject* level = spawnedLevel.Get()) {
        float scale = ScreenScale();
        // Only the scale changes; the position given by SpawnLevel stays.
        level->SetLocalScale({scale, scale, scale});
    }
}

void LevelManager::CalculateDistance() {
    platform::Camera* cam = platform::Camera::main();
    if (!cam) {
        platform::LogWarning("level", "no main camera: the screen cannot be measured");
        return;
    }
    const platform::Screen& s = platform::GetScreen();
    measuredScreen_ = s;
    float midY = static_cast<float>(s.height) * 0.5f;
    // Both points share one height and depth, so the distance between them is the visible width
    // alone.
    camSolSinir = cam->ScreenToWorldPoint({0, midY, kMeasureDepth});
    camSagSinir = cam->ScreenToWorldPoint({static_cast<float>(s.width), midY, kMeasureDepth});
    if (auto* l = L1.Get()) l->SetPosition(camSolSinir);
    if (auto* r = S1.Get()) r->SetPosition(camSagSinir);
    Distance = platform::Vector3::Distance(camSolSinir, camSagSinir);
    platform::LogInfo("level", "visible width " + std::to_string(Distance));
}

float LevelManager::ScreenScale() const {
    // A width of 13.5 fits both ranges and takes the first: 14.5 / 19, about 0.76. A width of 14
    // takes the second, 14 / 19 or about 0.74, and 20 takes the last, 17 / 19 or about 0.89.
    float d = Distance;
    // Rows are tested in this order: the first takes everything between 1 and 14.
    if (d > 1 && d < 14) return (d + 1) / 19;
    if (d > 13 && d < 18) return d / 19;
    return (d - 3) / 19;
}

platform::GameObject* LevelManager::LevelTemplate(int index, std::string_view consequence) const {
    if (index >= 0 && static_cast<std::size_t>(index) < worldallLevels.size())
        return worldallLevels[static_cast<std::size_t>(index)].Get();
    // The empty list is worded apart because size() - 1 is unsigned and would wrap round to a huge
    // number.
    std::string range = worldallLevels.empty() ? "it is empty" : "0 to " + std::to_string(worldallLevels.size() - 1);
    platform::LogWarning("level", "level " + std::to_string(index) + " is outside the level list (" + range + "); " +
                                      std::string(consequence));
    return nullptr;
}

void LevelManager::SpawnLevel() {
    if (!platform::Camera::main()) return; // nothing is measured, nothing is placed
    platform::GameObject* tmpl = LevelTemplate(platform::GetPrefs().GetInt(keys::CurrentLevel), "nothing is placed");
    if (!tmpl) return;
    platform::GameObject* copy = platform::Instantiate(*tmpl);
    if (!copy) return;
    spawnedLevel = copy;
    float scale = ScreenScale();
    copy->SetLocalScale({scale, scale, scale});
    // Starting from the copy's own position keeps its x and y when it has no LevelCompleteScript,
    // and its y when isPosY is false.
    platform::Vector3 at = copy->GetPosition();
    if (auto* info = copy->GetComponent<LevelCompleteScript>()) {
        at.x = info->PosX;
        if (info->isPosY) at.y = info->PosY;
        // World 2 with area level 5 reads "2-5".
        if (auto* label = WorldLevelInfo.Get())
            label->text = std::to_string(info->worldValue) + "-" + std::to_string(info->levelAreavalue);
    }
    // The depth comes from the manager's own object, whatever the template holds.
    at.z = gameObject().GetPosition().z;
    copy->SetPosition(at);
}

void LevelManager::SetBackGround() {
    platform::GameObject* level = spawnedLevel.Get();
    auto* info = level ? level->GetComponent<LevelCompleteScript>() : nullptr;
    // A world outside 1 to 3 leaves the backgrounds as they are instead of switching them all off.
    if (!info || info->worldValue < 1 || info->worldValue > 3) return;
    // World 2 turns entry 1 on and entries 0 and 2 off; entries after the third are not touched.
    for (int i = 0; i < static_cast<int>(background.size()) && i < 3; ++i)
        if (auto* bg = background[static_cast<size_t>(i)].Get()) bg->SetActive(i == info->worldValue - 1);
}

void LevelManager::fields(platform::Fields& f) {
    f.Field("spawnedLevel", spawnedLevel);
    f.Field("worldallLevels", worldallLevels);
    f.Field("background", background);
    f.Field("SizeOfFirstArena", SizeOfFirstArena);
    f.Field("SizeOfSecondArena", SizeOfSecondArena);
    f.Field("WorldLevelInfo", WorldLevelInfo);
    f.Field("height", height);
    f.Field("width", width);
    f.Field("screen", screen);
    f.Field("camSolSinir", camSolSinir);
    f.Field("camSagSinir", camSagSinir);
    f.Field("Distance", Distance);
    f.Field("InfoScreen", InfoScreen);
    f.Field("L1", L1);
    f.Field("S1", S1);
    f.Operation("CalculateDistance", this, &LevelManager::CalculateDistance);
    f.Operation("SpawnLevel", this, &LevelManager::SpawnLevel);
    f.Operation("SetBackGround", this, &LevelManager::SetBackGround);
}

} // namespace core
