#pragma once

#include <string>
#include <string_view>

namespace platform {

struct Sprite;
struct AudioClip;

/// Process-wide store of generated art and sound, filled at start-up by the content code.
/// Assets are never removed, so pointers to them stay valid.
class Assets {
public:
    static const Sprite* AddSprite(Sprite sprite);
    static const AudioClip* AddClip(AudioClip clip);
    /// Null when no asset has that name. Once the kit has painted any asset, a name it lacks is a
    /// misspelling: one warning per name says so (the renderer draws a plain box instead).
    static const Sprite* FindSprite(std::string_view name);
    static const AudioClip* FindClip(std::string_view name);
    /// Whether an asset has that name, without a warning: for code that picks between variants.
    static bool HasSprite(std::string_view name);
    static bool HasClip(std::string_view name);
};

} // namespace platform
