#include "tutorial/tutorial_coin_script.h"

#include "menu/main_scene_manager.h"
#include "menu/main_scene_ui_manager.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/sound.h"
#include "services/custom_vibration.h"
#include "tutorial/tutorial_coin_counter.h"

namespace tutorial {

void TutorialCoinScript::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    platform::GameObject& coin = gameObject();
    platform::Prefs& prefs = platform::GetPrefs();
    if (prefs.GetInt("Vibration") == 1) {
        services::CustomVibration::Vibrate(kVibrationMs);
        if (platform::GameObject* audio = platform::FindObject("CoinAudio")) {
            if (auto* source = audio->GetComponent<platform::AudioSource>()) source->Play();
        } else {
            platform::LogWarning("tutorial", "no 'CoinAudio' object in the scene");
        }
    }
    if (platform::GameObject* effect = coin.GetChild(0)) effect->SetActive(true);
    // Off at once, so a second contact in the same step cannot take it again.
    if (auto* collider = coin.GetComponent<platform::Collider2D>()) collider->enabled = false;
    if (auto* sprite = coin.GetComponent<platform::SpriteRenderer>()) sprite->enabled = false;

    TutorialCoinCounter* counter = coin.parent() ? coin.parent()->GetComponent<TutorialCoinCounter>() : nullptr;
    if (!counter) {
        platform::LogWarning("tutorial", "practice coin '" + coin.name + "' has no TutorialCoinCounter on its parent");
        return;
    }
    ++counter->coinCounter;
    StartCoroutine(RemoveLater());
    if (counter->coinCounter == kCoinsToWin) {
        if (menu::MainSceneUIManager* ui = menu::MainSceneManager::UI()) {
            menu::SetPanel(ui->tutorialGamePanel, false);
            menu::SetPanel(ui->tutorialGameEndPanel, true);
        }
        prefs.SetInt("TutorialS", 1);
    }
}

platform::Task TutorialCoinScript::RemoveLater() {
    co_await platform::WaitSeconds{kRemoveAfterSec};
    platform::Destroy(&gameObject());
}

} // namespace tutorial
