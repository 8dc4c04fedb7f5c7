/*
 * Stamps the creation time into tick and exposes the level's data as named fields. LevelManager
 * reads the placement and numbering; RunSeconds measures a run from tick.
 */
#include "core/level_complete_script.h"

#include "platform/time.h"

namespace core {

void LevelCompleteScript::Awake() { tick = platform::GetTime().time(); }

void LevelCompleteScript::fields(platform::Fields& f) {
    f.Field("isLevelComplete", isLevelComplete);
    f.Field("isLevelPlayable", isLevelPlayable);
    f.Field("levelTimer", levelTimer);
    f.Field("tick", tick);
    f.Field("PosX", PosX);
    f.Field("PosY", PosY);
    f.Field("isPosY", isPosY);
    f.Field("SizeUnit", SizeUnit);
    f.Field("worldValue", worldValue);
    f.Field("levelValue", levelValue);
    f.Field("levelAreavalue", levelAreavalue);
}

} // namespace core
