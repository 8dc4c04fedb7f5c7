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
    /// Null when no asset has that name.
    static const Sprite* FindSprite(std::string_view name);
    static const AudioClip* FindClip(std::string_view name);
};

} // namespace platform
