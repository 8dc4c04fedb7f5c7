/*
 * Builds a small physics scene in code and registers it under the name "Demo", which FirstScene
 * falls back to when no other start scene is registered. Registration only hands over BuildDemo;
 * the objects are made when it is called.
 */
#include "app/demo_scene.h"

#include "platform/drawing.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace app {
namespace {

using namespace platform;

// The sprite and the collider take the same size, so what is seen is what collides; only `dynamic`
// blocks get a Rigidbody2D.
GameObject* AddBlock(Scene& s, const char* name, Vector3 at, Vector2 size, Color color, bool dynamic) {
    GameObject* o = s.CreateObject(name);
    o->SetLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->size = size;
    r->color = color;
    o->AddComponent<BoxCollider2D>()->size = size;
    if (dynamic) o->AddComponent<Rigidbody2D>();
    return o;
}

void BuildDemo(Scene& s) {
    GameObject* cam = s.CreateObject("Main Camera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color::Rgb(120, 190, 235);
    cam->AddComponent<AudioListener>();

    AddBlock(s, "floor", {0, -4, 0}, {16, 1}, Color::Rgb(90, 160, 70), false);
    const Color colors[] = {Color::Rgb(240, 180, 60), Color::Rgb(230, 90, 80), Color::Rgb(90, 130, 230)};
    for (int i = 0; i < 9; ++i) {
        // Neighbours sit 1 apart and differ in height by at least 1.5, so the tilted boxes start
        // without touching: box 4 is at (0, 2.5), turned 68 degrees.
        GameObject* b = AddBlock(s, "box", {-4.f + i, 1.f + (i % 3) * 1.5f, 0}, {0.8f, 0.8f}, colors[i % 3], true);
        b->SetLocalRotationDeg(i * 17.f);
    }

    GameObject* canvasObj = s.CreateObject("Canvas");
    canvasObj->AddComponent<Canvas>();
    canvasObj->AddComponent<RectTransform>()->Fill();
    GameObject* caption = s.CreateObject("caption", canvasObj);
    auto* rt = caption->AddComponent<RectTransform>();
    // Anchored along the whole top edge, so a sizeDelta x of 0 keeps the parent's full width.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 120};
    auto* text = caption->AddComponent<Text>();
    text->text = "Dorvel";
    text->fontSize = 72;
    text->outlineColor = Color::Rgb(40, 60, 90);
}

} // namespace

void RegisterDemoScene() { SceneManager::RegisterScene("Demo", BuildDemo); }

} // namespace app
