/*
 * Turns a LevelFile into a template tree: the root takes the level's placement and numbering, then
 * each entry's kind is looked up in the registry and its factory adds objects under that root.
 */
#include "content/levels/level_builder.h"

#include "core/level_complete_script.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace content {

platform::GameObject* BuildLevelTemplate(const LevelFile& level, const KindRegistry& kinds, const std::string& name) {
    platform::GameObject* root = platform::CreateTemplate(name);
    root->SetLocalPosition({0, level.templateY, 0});
    auto& info = *root->AddComponent<core::LevelCompleteScript>();
    info.PosX = level.PosX;
    info.PosY = level.PosY;
    info.isPosY = level.isPosY;
    info.worldValue = level.worldValue;
    info.levelAreavalue = level.levelAreavalue;
    for (const LevelObject& o : level.objects) {
        const KindSpec* spec = kinds.Find(o.kind);
        // Calling an empty std::function would throw, so such a kind is logged and skipped like an
        // unknown one.
        if (!spec || !spec->build) {
            platform::LogError("level", level.path + " /objects/" + std::to_string(o.index) + " (" + o.kind +
                                            "): no factory builds this kind");
            continue;
        }
        // Factories pick per-world art by the level's world.
        ObjectParams params = o.params;
        // Stored as a double because ObjectParams::Integer, which World() uses, reads no other
        // type.
        params.Set("world", static_cast<double>(level.worldValue));
        spec->build(*root, params);
    }
    return root;
}

} // namespace content
