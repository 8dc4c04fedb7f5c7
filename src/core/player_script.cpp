/*
 * Turns input into sideways speed each frame and contacts into upward bounces. Touch steering runs
 * first and the keys can override it. A contact is acted on only while the player is not rising,
 * and then the colliders under the foot, rather than the contact alone, decide the bounce, the
 * effect and the sound by their tags. The rising flag is read from the body after steering and
 * after each bounce, which keeps one landing from being handled again on the way up.
 */
#include "core/player_script.h"

#include "core/audio_manager.h"
#include "core/boost.h"
#include "core/fall_cue.h"
#include "core/falling_box_script.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/spawn_manager.h"
#include "core/state/pref_keys.h"
#include "core/world_bounds.h"
#include "platform/animator.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/sound.h"
#include "platform/vibration.h"

#include <string>
#include <vector>

namespace core {

namespace {

// Bounce strengths above `jump`, by surface.
constexpr float kFallingBoxExtra = 0.2f;
constexpr float kSlimerExtra = 1;
constexpr float kBoostExtra = 1.3f;
constexpr float kBounceVolume = 0.25f;
// The tutorial game bounces higher and runs faster from the first sounded bounce on.
constexpr float kTutorialSpeed = 1.9f;
constexpr float kTutorialJump = 7;
constexpr int kVibrationMs = 100;
constexpr float kEffectLifeSec = 1;

bool TagIs(const platform::GameObject& o, std::initializer_list<const char*> tags) {
    for (const char* t : tags)
        if (o.CompareTag(t)) return true;
    return false;
}

float SoundsVolume() { return static_cast<float>(platform::GetPrefs().GetInt(keys::Sounds)); }

// Needs no test of the sound setting, because the setting itself is the volume: 0 makes the clip
// silent.
void PlayBreakSound() {
    if (AudioManager* audio = Managers::Audio()) audio->PlayCoinSource(audio->breakableBox, SoundsVolume());
}

} // namespace

// A missing body or animator leaves its reference empty, so each later use tests it first.
void PlayerScript::StartFunctions() {
    body = GetComponent<platform::Rigidbody2D>();
    animator = GetComponent<platform::Animator>();
}

void PlayerScript::Update() {
    PlayerMove();
    KeyboardController();
}

void PlayerScript::PlayerMove() {
    platform::Rigidbody2D* rb = body.Get();
    const platform::Input& input = platform::GetInput();
    // Stays false when no finger is down or the finger is just lifting, and the sideways speed is
    // then cleared below.
    bool keepsVelocity = false;
    if (rb && input.touchCount() > 0) {
        const platform::Touch& touch = input.GetTouch(0);
        // The halves split at the whole pixel column width / 2 (1081 splits at 540).
        float split = static_cast<float>(platform::GetScreen().width / 2);
        platform::Vector2 v = rb->GetVelocity();
        // A touch exactly on the split matches neither side and keeps the present speed and
        // facing. At a width of 1081, x = 540 changes nothing while x = 540.5 steers right.
        if (touch.position.x > split) {
            rb->SetVelocity({speed, v.y});
            isJumpingLeft = false;
        } else if (touch.position.x < split) {
            rb->SetVelocity({-speed, v.y});
            isJumpingLeft = true;
        }
        // In the frame that lifts the finger, the speed set above is cleared again at once, but
        // the facing it chose remains.
        keepsVelocity = touch.phase != platform::TouchPhase::Ended && touch.phase != platform::TouchPhase::Canceled;
    }
    // Only x is cleared. The vertical speed carries the fall and the bounce and must pass through
    // unchanged.
    if (rb && !keepsVelocity) rb->SetVelocity({0, rb->GetVelocity().y});
    if (auto* a = animator.Get()) a->SetBool("IsJumpingLeft", isJumpingLeft);
    IsJumpingUp();
}

// PlayerMove has just cleared the sideways speed if no touch holds it, so a held key has to set it
// anew in each frame, and letting go stops the player. The axis value is stored but does not
// steer.
void PlayerScript::KeyboardController() {
    const platform::Input& input = platform::GetInput();
    moveInput = input.GetAxis("Horizontal");
    if (platform::Rigidbody2D* rb = body.Get()) {
        // Tested first, so A wins while both keys are held.
        if (input.GetKey(platform::KeyCode::A)) {
            isJumpingLeft = true;
            rb->SetVelocity({-speed, rb->GetVelocity().y});
        } else if (input.GetKey(platform::KeyCode::D)) {
            isJumpingLeft = false;
            rb->SetVelocity({speed, rb->GetVelocity().y});
        }
    }
    if (auto* a = animator.Get()) a->SetBool("IsJumpingLeft", isJumpingLeft);
    IsJumpingUp();
}

void PlayerScript::IsJumpingUp() {
    platform::Rigidbody2D* rb = body.Get();
    // A speed of exactly 0 counts as not rising, so a player at rest can still bounce. Without a
    // body the flag is false.
    isJumpingUp = rb && rb->GetVelocity().y > 0;
    if (auto* a = animator.Get()) a->SetBool("IsJumpingUp", isJumpingUp);
}

void PlayerScript::OnCollisionEnter2D(const platform::Collision2D& collision) {
    if (!isJumpingUp) CollisionScript(collision);
}

// An enter event that arrives while the player rises is dropped, so lasting contacts are looked at
// too. The bounce then happens in a later step, once the upward speed is gone.
void PlayerScript::OnCollisionStay2D(const platform::Collision2D& collision) {
    if (!isJumpingUp) CollisionScript(collision);
}

// Replaces the velocity instead of adding to it, so the speed of the fall does not weaken the
// bounce. An upright player gets (0, upSpeed) and regains sideways speed at the next steering.
// Reading the flag again at once lets the remaining colliders of the same contact see that the
// player is rising.
void PlayerScript::Bounce(float upSpeed) {
    if (platform::Rigidbody2D* rb = body.Get()) rb->SetVelocity(gameObject().Up() * upSpeed);
    IsJumpingUp();
}

void PlayerScript::PlayEffectAt(const char* effectName, platform::GameObject& at) {
    platform::GameObject* effect = platform::FindObject(effectName);
    if (!effect) {
        platform::LogWarning("player", std::string("no effect object '") + effectName + "' in the scene");
        return;
    }
    // The effect is a single scene object that is moved into place, not a copy. Nothing has to be
    // destroyed afterwards, and a second hit takes the same effect over.
    effect->SetPosition(at.GetPosition());
    if (auto* ps = effect->GetComponent<platform::ParticleSystem>()) ps->Play();
}

// The contact only starts the check and supplies the touched object. What happens depends on the
// colliders within groundCheckRadius of the foot, so a side contact with nothing under the foot
// has no effect, and neither has any contact when groundCheck is not set.
void PlayerScript::CollisionScript(const platform::Collision2D& collision) {
    platform::GameObject* contact = collision.gameObject.Get();
    platform::GameObject* foot = groundCheck.Get();
    platform::Prefs& prefs = platform::GetPrefs();
    // Reused between calls: contacts arrive every physics step while touching. Destroys wait for
    // the end of the frame, so the colliders found stay valid through the loop.
    under_.clear();
    if (foot) platform::Physics2D::OverlapCircleAll(foot->GetPosition().xy(), groundCheckRadius, whatisGround, under_);

    // Several colliders can lie under the foot, and the last bounce decides the speed. With a jump
    // of 5.6, a Box followed by a Boost gives 6.9, not the sum of 12.5.
    for (platform::Collider2D* c : under_) {
        platform::GameObject& obj = c->gameObject();
        if (TagIs(obj, {"Box", "Frame", "MovingGround", "Turret"})) {
            Bounce(jump);
            // The bounce clip is left out when the touched object is a BreakableBox, which has a
            // breaking sound of its own.
            if (prefs.GetInt(keys::Sounds) != 0 && !(contact && contact->CompareTag("BreakableBox"))) {
                if (!prefs.HasKey(keys::TutorialS)) {
                    // The bounce above has already used the old value, so the first one leaves at
                    // 5.6 by default and the following ones at 7.
                    speed = kTutorialSpeed;
                    jump = kTutorialJump;
                    if (auto* jumpAudio = platform::FindObject("JumpAudio"))
                        if (auto* src = jumpAudio->GetComponent<platform::AudioSource>()) src->Play();
                } else if (AudioManager* audio = Managers::Audio()) {
                    audio->PlayCoinSource(audio->jumpUp.empty() ? nullptr : audio->jumpUp.front(), kBounceVolume);
                }
            }
        } else if (obj.CompareTag("Boost")) {
            if (auto* pad = obj.GetComponent<Boost>()) pad->BoostPlayer();
            Bounce(jump + kBoostExtra);
        } else if (obj.CompareTag("ExSlimer")) {
            if (auto* a = obj.GetComponent<platform::Animator>()) a->SetBool("isEx", true);
            PlayBreakSound();
            Bounce(jump + kSlimerExtra);
        } else if (obj.CompareTag("JBoost")) {
            Bounce(jump + kBoostExtra);
            platform::Destroy(&obj);
            const char* effect = obj.name == "BlueBoost"    ? "BlueJumpParticle"
                                 : obj.name == "GreenBoost" ? "GreenJumpParticle"
                                                            : "PinkJumpParticle";
            PlayEffectAt(effect, obj);
            PlayBreakSound();
        } else if (obj.CompareTag("FallingBox") && !isJumpingUp) {
            // The flag is tested again for this tag because an earlier collider in the same loop
            // may already have caused a bounce. The box then stays where it is.
            Bounce(jump + kFallingBoxExtra);
            if (auto* box = obj.GetComponent<FallingBoxScript>()) box->Fall();
        } else if (obj.CompareTag("BreakableBox") && !isJumpingUp) {
            // Same rule as for the falling box: after a bounce off a neighbour in this loop, the
            // box is not broken.
            Bounce(jump);
            platform::Destroy(&obj);
            if (obj.name == "PinkPanel") {
                PlayEffectAt("PinkJumpParticle", obj);
                PlayBreakSound();
            } else if (obj.name == "BluePanel") {
                PlayEffectAt("BlueJumpParticle", obj);
                PlayBreakSound();
            } else {
                // Boxes other than the two panels get a fresh effect that depends on the level's
                // world, and the coroutine removes it later.
                StartCoroutine(BreakableBoxParticalTimer(&obj));
            }
        } else if (contact && contact->CompareTag("Underground")) {
            // This branch tests the touched object, not the collider under the foot. It is reached
            // only through a collider in the foot circle that took none of the branches above. The
            // death counter is kept in the preferences, so it survives the reload, and it returns
            // to 0 when the level-end popup starts.
            FallCue::Note(gameObject().GetPosition().x);
            if (prefs.GetInt(keys::Vibration) == 1) platform::GetVibration().Vibrate(kVibrationMs);
            prefs.SetInt(keys::PlayerDeadCounter, prefs.GetInt(keys::PlayerDeadCounter) + 1);
            platform::SceneManager::LoadScene("Game");
        }
    }
}

platform::Task PlayerScript::BreakableBoxParticalTimer(platform::Ref<platform::GameObject> box) {
    SpawnManager* spawn = Managers::Spawn();
    platform::GameObject* b = box.Get();
    // Without a spawn manager or the box there is neither an effect nor a sound.
    if (!spawn || !b) co_return;
    int level = platform::GetPrefs().GetInt(keys::CurrentLevel);
    // The breaking effect of the level's world, by where the level list puts it.
    LevelManager* levels = Managers::Level();
    // World 1 is assumed without a level list, and any result other than 2 or 3 also gets the
    // first world's effect below.
    int world = levels ? WorldBounds::FromTemplates(levels->worldallLevels).WorldOf(level) : 1;
    platform::Ref<platform::GameObject> effectTemplate = world == 3   ? spawn->breakableBoxWorldThirdPartical
                                                         : world == 2 ? spawn->breakableBoxWorldTwoPartical
                                                                      : spawn->breakableBoxWorldOnePartical;
    platform::Ref<platform::GameObject> effect;
    if (auto* t = effectTemplate.Get()) effect = platform::Instantiate(*t, b->GetPosition(), 0);
    PlayBreakSound();
    co_await platform::WaitRealtime{kEffectLifeSec};
    // The effect may have gone during the wait, so the reference is asked again before the
    // destroy.
    if (auto* e = effect.Get()) platform::Destroy(e);
}

void PlayerScript::OnTriggerEnter2D(platform::Collider2D& other) {
    platform::GameObject& obj = other.gameObject();
    if (!obj.CompareTag("Key")) return;
    platform::LogInfo("player", "key touched: '" + obj.name + "'");
    // Only the effect is started here. This class neither removes the key nor stores that it was
    // taken.
    StartCoroutine(KeyParticalTimer(&obj));
}

platform::Task PlayerScript::KeyParticalTimer(platform::Ref<platform::GameObject> key) {
    SpawnManager* spawn = Managers::Spawn();
    platform::GameObject* k = key.Get();
    platform::Ref<platform::GameObject> effect;
    // The position is read before the wait, so the effect appears where the key was touched even
    // if the key goes away meanwhile.
    if (spawn && k)
        if (auto* t = spawn->keyParticalEffect.Get()) effect = platform::Instantiate(*t, k->GetPosition(), 0);
    co_await platform::WaitRealtime{kEffectLifeSec};
    if (auto* e = effect.Get()) platform::Destroy(e);
}

// The list used for the ground test is left out, since it is refilled on each handled contact and
// holds no lasting state.
void PlayerScript::fields(platform::Fields& f) {
    f.Field("body", body);
    f.Field("animator", animator);
    f.Field("jumpParticle", jumpParticle);
    f.Field("moveInput", moveInput);
    f.Field("speed", speed);
    f.Field("jump", jump);
    f.Field("isJumpingLeft", isJumpingLeft);
    f.Field("isJumpingUp", isJumpingUp);
    f.Field("groundCheck", groundCheck);
    f.Field("isGrounded", isGrounded);
    f.Field("groundCheckRadius", groundCheckRadius);
    f.Field("whatisGround", whatisGround);
    f.Operation("PlayerMove", this, &PlayerScript::PlayerMove);
    f.Operation("StartFunctions", this, &PlayerScript::StartFunctions);
    f.Operation("IsJumpingUp", this, &PlayerScript::IsJumpingUp);
}

} // namespace core
