/*
 * Builds a solid block with a spawn point on either side, each carrying a hidden muzzle flash, and
 * prepares the bullet it fires. The builder creates the parts first and then hands the turret
 * script its references: the images, both spawn points and the bullet template. Firing and timing
 * are left to that script.
 */
#include "content/prefabs/turret_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "hazards/bullet_script.h"
#include "hazards/turret_script.h"
#include "platform/assets.h"
#include "platform/scene.h"

namespace content {

namespace {
constexpr platform::Vector2 kTurretSize{1, 1};
// Spawn points just outside the block, at the barrel's height.
constexpr float kSpawnOut = 0.72f;
constexpr float kSpawnUp = 0.1f;
// A bullet centred 0.72 out begins at 0.72 - 0.09 = 0.63, while the block ends at 0.5, so it does
// not start inside the turret that fires it.
constexpr float kBulletRadius = 0.09f;
constexpr platform::Vector2 kBulletSize{0.375f, 0.19f};

// Both sides share this; x gives the side and flip mirrors the flash, which is drawn for the
// right.
platform::GameObject& SpawnPoint(platform::GameObject& turret, const char* name, float x, bool flip) {
    platform::GameObject& point = parts::Child(turret, name, "Untagged", layers::kDefault, {x, kSpawnUp});
    // First child: the muzzle flash, hidden at rest.
    platform::GameObject& flash = parts::Child(point, "MuzzleFlash", "Untagged", layers::kDefault, {0, 0});
    parts::Sprite(flash, "muzzle_flash", {0.5f, 0.5f}, platform::Color::Rgb(255, 220, 120), 8).flipX = flip;
    flash.SetActive(false);
    return point;
}

// One template per turret, outside the level: the turret's copies keep pointing at it.
platform::GameObject* BulletTemplate(int world) {
    // The world decides the bullet's art, so the template is built per turret with that world's
    // sprite.
    platform::GameObject* bullet = platform::CreateTemplate("Bullet");
    bullet->tag = "Bullet";
    parts::Sprite(*bullet, parts::WorldVariant("bullet", world), kBulletSize, platform::Color::Rgb(255, 150, 40), 7);
    // Dynamic, so it meets static walls; no gravity and every axis held: it moves only by code.
    auto& body = *bullet->AddComponent<platform::Rigidbody2D>();
    body.gravityScale = 0;
    body.constraints = platform::FreezeAll;
    parts::Circle(*bullet, kBulletRadius);
    bullet->AddComponent<hazards::BulletScript>();
    return bullet;
}
} // namespace

KindSpec TurretKind() {
    KindSpec k;
    k.kind = "turret";
    k.summary = "a solid block tagged \"Turret\" (bounces the character) firing both ways every 5 s";
    // Nothing to tune: a turret varies by its position and its world alone.
    k.params = {};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::GameObject& o = parts::Child(root, "Turret", "Turret", layers::kGround, p.Position());
        platform::GameObject& right = SpawnPoint(o, "RightSpawnPoint", kSpawnOut, false);
        platform::GameObject& left = SpawnPoint(o, "LeftSpawnPoint", -kSpawnOut, true);
        parts::Sprite(o, parts::WorldVariant("turret_5", p.World()), kTurretSize, platform::Color::Rgb(110, 110, 125),
                      4);
        parts::Box(o, kTurretSize);
        auto& script = *o.AddComponent<hazards::TurretScript>();
        // The order is part of the contract with the script, which gets a plain list. turret_5
        // comes first and is also the sprite the block starts with; 1 to 4 follow.
        for (const char* name : {"turret_5", "turret_1", "turret_2", "turret_3", "turret_4"})
            script.turretImages.push_back(platform::Assets::FindSprite(parts::WorldVariant(name, p.World())));
        script.rightSpawnPoint = &right;
        script.leftSpawnPoint = &left;
        script.bulletObject = BulletTemplate(p.World());
    };
    return k;
}

} // namespace content
