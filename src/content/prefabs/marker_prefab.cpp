/*
 * Builds invisible markers that steer other bodies. Both public kinds go through MarkerKind and
 * differ in kind, tag and summary. The object gets a collider on the marker layer but no sprite or
 * script, so the turning is left to whatever touches it.
 */
#include "content/prefabs/marker_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"

namespace content {

namespace {

KindSpec MarkerKind(const char* kind, const char* tag, const char* summary) {
    KindSpec k;
    k.kind = kind;
    k.summary = summary;
    k.params = {ParamSpec::Number("width").Optional(0.2).AtLeast(0, true),
                ParamSpec::Number("height").Optional(1.0).AtLeast(0, true)};
    // The lambda captures this string by value, so it does not depend on the pointer when it runs
    // later. The one text serves as both name and tag.
    std::string name = tag;
    k.build = [name](platform::GameObject& root, const ObjectParams& p) {
        // Solid so that what it steers gets a contact; the layer keeps everything else out.
        platform::GameObject& o = parts::Child(root, name, name, layers::kMarker, p.Position());
        parts::Box(o, {p.Number("width"), p.Number("height")});
    };
    return k;
}

} // namespace

KindSpec TurnPointKind() { return MarkerKind("turnPoint", "TurnPoint", "turns a sliding box that touches it"); }

KindSpec FinishKind() { return MarkerKind("finish", "Finish", "turns a drifting background body that touches it"); }

} // namespace content
