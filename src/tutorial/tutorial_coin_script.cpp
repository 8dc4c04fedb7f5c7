/*
 * Turns the player's contact with a practice coin into feedback, a count and, at the last coin,
 * the end of the practice. OnTriggerEnter2D disables the coin, then raises a counter on the
 * parent, which sibling coins share. RemoveLater destroys the object after a delay.
 */
#include "tutorial/tutorial_coin_script.h"

#include "core/menu_screens.h"
#include "core/state/pref_keys.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/sound.h"
#include "platform/vibration.h"
#include "tutorial/tutorial_coin_counter.h"

namespace tutorial {

namespace keys = core::keys;

void TutorialCoinScript::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    platform::GameObject& coin = gameObject();
    platform::Prefs& prefs = platform::GetPrefs();
    if (prefs.GetInt(keys::Vibration) == 1) {
        platform::GetVibration().Vibrate(kVibrationMs);
        if (platform::GameObject* audio = platform::FindObject("CoinAudio")) {
            if (auto* source = audio->GetComponent<platform::AudioSource>()) source->Play();
        } else {
            platform::LogWarning("tutorial", "no 'CoinAudio' object in the scene");
        }
    }
    if (platform::GameObject* effect = coin.GetChild(0)) effect->SetActive(true);
    // Off at once, so a second contact in the same step cannot take it again.
    if (auto* collider = coin.GetComponent<platform::Collider2D>()) collider->enabled = false;
    // Hides the picture but leaves the object active, so the child effect switched on above can
    // still show until RemoveLater destroys both.
    if (auto* sprite = coin.GetComponent<platform::SpriteRenderer>()) sprite->enabled = false;

    // A coin without a parent ends up like one whose parent has no counter: a warning, no count
    // and no RemoveLater.
    TutorialCoinCounter* counter = coin.parent() ? coin.parent()->GetComponent<TutorialCoinCounter>() : nullptr;
    if (!counter) {
        platform::LogWarning("tutorial", "practice coin '" + coin.name + "' has no TutorialCoinCounter on its parent");
        return;
    }
    ++counter->coinCounter;
    StartCoroutine(RemoveLater());
    // Equality makes the switch happen once: counts 1 and 2 pass by, 3 ends the practice, and a
    // further coin would give 4 and not repeat it.
    if (counter->coinCounter == kCoinsToWin) {
        if (core::MenuPanels* menu = core::MenuScreens::Panels()) {
            menu->ShowPanel(core::MenuPanel::TutorialGamePanel, false);
            menu->ShowPanel(core::MenuPanel::TutorialGameEndPanel, true);
        }
        prefs.SetInt(keys::TutorialS, 1);
    }
}

platform::Task TutorialCoinScript::RemoveLater() {
    co_await platform::WaitSeconds{kRemoveAfterSec};
    platform::Destroy(&gameObject());
}

} // namespace tutorial
