#pragma once

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/physics.h"

#include <vector>

namespace core {

/// The character: steered sideways by the first touch (or A / D), bouncing by itself on what lies
/// under its feet. Contacts are handled only while it is not rising.
class PlayerScript final : public platform::Component {
    DORVEL_COMPONENT(PlayerScript)
public:
    platform::Ref<platform::Rigidbody2D> body;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::GameObject> jumpParticle;
    float moveInput = 0;
    /// Sideways speed, world units per second.
    float speed = 1.7f;
    /// Upward speed of a plain bounce, world units per second.
    float jump = 5.6f;
    bool isJumpingLeft = false;
    bool isJumpingUp = false;
    /// The foot point: centre of the ground test.
    platform::Ref<platform::GameObject> groundCheck;
    bool isGrounded = false;
    float groundCheckRadius = 0.2f;
    /// Layer mask of what the ground test sees.
    int whatisGround = 0;

    /// Takes the own rigid body and animator; runs when created.
    void StartFunctions();
    /// Touch control: the first touch's half of the screen gives the sideways speed.
    void PlayerMove();
    void KeyboardController();
    /// Rising exactly while the vertical speed is above 0.
    void IsJumpingUp();

    void fields(platform::Fields& f) override;

protected:
    void Awake() override { StartFunctions(); }
    void Update() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
    void OnCollisionStay2D(const platform::Collision2D& collision) override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

private:
    void CollisionScript(const platform::Collision2D& collision);
    void Bounce(float upSpeed);
    void PlayEffectAt(const char* effectName, platform::GameObject& at);
    platform::Task BreakableBoxParticalTimer(platform::Ref<platform::GameObject> box);
    platform::Task KeyParticalTimer(platform::Ref<platform::GameObject> key);

    std::vector<platform::Collider2D*> under_; // scratch for the ground test
};

} // namespace core
