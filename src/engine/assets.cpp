/*
 * Keeps sprites and clips in one store for the whole process and hands out pointers into it.
 * Adding moves the asset into a deque and files its address under its name; finding looks the name
 * up and returns null on a miss. Nothing is ever removed, so a pointer stays valid for the rest of
 * the run. The store has no lock, so calls from several threads must not overlap.
 */
#include "platform/assets.h"

#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/sound.h"

#include <deque>
#include <map>
#include <set>
#include <string>

namespace platform {
namespace {

// Deques keep addresses stable as assets are added.
struct Store {
    std::deque<Sprite> sprites;
    std::deque<AudioClip> clips;
    // `std::less<>` lets a lookup take a string_view without building a string first.
    std::map<std::string, const Sprite*, std::less<>> spriteByName;
    std::map<std::string, const AudioClip*, std::less<>> clipByName;
    // Shared by both kinds, so a name reported missing as a sprite is not reported again as a
    // clip.
    std::set<std::string, std::less<>> warned; // names already reported missing
};

// Without any asset of the kind (tests that paint no art) every lookup is a plain box by design.
template <class Map>
void WarnMissing(Store& s, const Map& byName, const char* kind, std::string_view name) {
    if (byName.empty() || s.warned.count(name)) return;
    s.warned.emplace(name);
    LogWarning("assets", std::string("no ") + kind + " named '" + std::string(name) + "'");
}

Store& TheStore() {
    static auto* store = new Store(); // never freed: components of static templates point into it
    return *store;
}

} // namespace

const Sprite* Assets::AddSprite(Sprite sprite) {
    Store& s = TheStore();
    // The first asset of a name wins and the caller gets its pointer, so components already using
    // it are not affected by a second add.
    if (auto it = s.spriteByName.find(sprite.name); it != s.spriteByName.end()) {
        LogWarning("assets", "sprite '" + sprite.name + "' added twice; keeping the first");
        return it->second;
    }
    s.sprites.push_back(std::move(sprite));
    const Sprite* p = &s.sprites.back();
    // The parameter has been moved from, so the name has to be read from the stored sprite.
    s.spriteByName[p->name] = p;
    return p;
}

const AudioClip* Assets::AddClip(AudioClip clip) {
    Store& s = TheStore();
    if (auto it = s.clipByName.find(clip.name); it != s.clipByName.end()) {
        LogWarning("assets", "clip '" + clip.name + "' added twice; keeping the first");
        return it->second;
    }
    s.clips.push_back(std::move(clip));
    const AudioClip* p = &s.clips.back();
    s.clipByName[p->name] = p;
    return p;
}

const Sprite* Assets::FindSprite(std::string_view name) {
    Store& s = TheStore();
    auto it = s.spriteByName.find(name);
    if (it != s.spriteByName.end()) return it->second;
    WarnMissing(s, s.spriteByName, "sprite", name);
    return nullptr;
}

const AudioClip* Assets::FindClip(std::string_view name) {
    Store& s = TheStore();
    auto it = s.clipByName.find(name);
    if (it != s.clipByName.end()) return it->second;
    WarnMissing(s, s.clipByName, "sound clip", name);
    return nullptr;
}

// These two ask without a warning, for callers to whom a missing name is no surprise.
bool Assets::HasSprite(std::string_view name) { return TheStore().spriteByName.count(name) != 0; }
bool Assets::HasClip(std::string_view name) { return TheStore().clipByName.count(name) != 0; }

} // namespace platform
