#pragma once

namespace platform {
class GameObject;
}

namespace menu {

/// The completion flags and best time a level template carries on its level-completion component
/// ("LevelCompleteScript"), reached through that component's described fields so that the menu
/// does not depend on the play scene's code.
struct LevelTemplateFlags {
    bool isLevelComplete = false;
    bool isLevelPlayable = false;
    int levelTimer = 0;

    /// False (flags left as they are) when `level` has no level-completion component.
    static bool Read(const platform::GameObject& level, LevelTemplateFlags& out);
    static bool Write(platform::GameObject& level, const LevelTemplateFlags& flags);
};

} // namespace menu
