#include "engine/drawing/canvas_walk.h"

#include "engine/runtime.h"
#include "platform/scene.h"

namespace engine {
namespace {

void Collect(const platform::GameObject& o, std::vector<platform::Canvas*>& out) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
        if (auto* canvas = platform::ComponentCast<platform::Canvas>(c.get()); canvas && canvas->enabled)
            out.push_back(canvas);
    for (const auto& child : o.children()) Collect(*child, out);
}

} // namespace

void CollectCanvases(const platform::Scene& scene, std::vector<platform::Canvas*>& out) {
    out.clear();
    // The running scene's canvases are listed by the runtime already; no walk over the level.
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime && runtime->activeScene() == &scene) {
        for (platform::Canvas* canvas : runtime->ActiveCanvases())
            if (canvas->enabled) out.push_back(canvas);
    } else {
        for (const auto& root : scene.roots()) Collect(*root, out);
    }
    // Insertion sort: stable, no buffer, and scenes hold a handful of canvases.
    for (size_t i = 1; i < out.size(); ++i) {
        platform::Canvas* c = out[i];
        size_t j = i;
        for (; j > 0 && out[j - 1]->sortingOrder > c->sortingOrder; --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

} // namespace engine
