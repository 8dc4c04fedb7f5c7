#include "core/back_key_script.h"

#include "engine/access.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {

class Presses final : public Component {
    DORVEL_COMPONENT(Presses)
public:
    int close = 0;
    int back = 0;
    void Close() { ++close; }
    void Back() { ++back; }
    void fields(Fields& f) override {
        f.Operation("Close", this, &Presses::Close);
        f.Operation("Back", this, &Presses::Back);
    }
};

// A screen with its own way back and a popup over it, the popup first in the back list, and a
// loading overlay that blocks back.
class BackKeyScriptTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        LoadScene("S", [this](Scene& s) {
            canvasObject = s.CreateObject("Canvas");
            canvas = canvasObject->AddComponent<Canvas>();
            presses = canvasObject->AddComponent<Presses>();
            screen = s.CreateObject("screen", canvasObject);
            screenBack = s.CreateObject("BackButton", screen)->AddComponent<Button>();
            screenBack->Bind(presses, "Back");
            popup = s.CreateObject("popup", canvasObject);
            popupClose = s.CreateObject("CloseButton", popup)->AddComponent<Button>();
            popupClose->Bind(presses, "Close");
            loading = s.CreateObject("loading", canvasObject);
            script = canvasObject->AddComponent<core::BackKeyScript>();
            script->backButtons = {popupClose, screenBack};
            script->blockers = {loading};
        });
    }

    void TapEscape() {
        auto& keys = InputAccess::keys(runtime->input());
        auto& previous = InputAccess::previousKeys(runtime->input());
        previous = keys;
        keys[static_cast<size_t>(KeyCode::Escape)] = true;
        Frames(1);
        previous = keys;
        keys[static_cast<size_t>(KeyCode::Escape)] = false;
        Frames(1);
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    Presses* presses = nullptr;
    GameObject* screen = nullptr;
    GameObject* popup = nullptr;
    GameObject* loading = nullptr;
    Button* screenBack = nullptr;
    Button* popupClose = nullptr;
    core::BackKeyScript* script = nullptr;
};

} // namespace

TEST_F(BackKeyScriptTest, PressesTheTopmostShownButtonOnly) {
    struct Case {
        const char* what;
        bool popupShown, screenShown, loadingShown, closeInteractable, canvasEnabled;
        int close, back;
    };
    const Case cases[] = {
        {"popup over the screen: the popup closes", true, true, false, true, true, 1, 0},
        {"screen alone: one step back", false, true, false, true, true, 0, 1},
        {"a greyed-out close is passed over", true, true, false, false, true, 0, 1},
        {"loading: nothing", true, true, true, true, true, 0, 0},
        {"nothing shown: nothing", false, false, false, true, true, 0, 0},
        {"a canvas that is not drawn takes no back", true, true, false, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        presses->close = presses->back = 0;
        popup->SetActive(c.popupShown);
        screen->SetActive(c.screenShown);
        loading->SetActive(c.loadingShown);
        popupClose->interactable = c.closeInteractable;
        canvas->enabled = c.canvasEnabled;
        TapEscape();
        EXPECT_EQ(presses->close, c.close);
        EXPECT_EQ(presses->back, c.back);
    }
}

TEST_F(BackKeyScriptTest, AHeldKeyActsOnceAndOtherKeysNever) {
    loading->SetActive(false);
    auto& keys = InputAccess::keys(runtime->input());
    auto& previous = InputAccess::previousKeys(runtime->input());
    keys[static_cast<size_t>(KeyCode::Escape)] = true;
    Frames(1);
    previous = keys; // still held on the following frames
    Frames(3);
    EXPECT_EQ(presses->close, 1);
    keys[static_cast<size_t>(KeyCode::Escape)] = false;
    previous = keys;
    for (KeyCode other : {KeyCode::Return, KeyCode::Space, KeyCode::Left}) {
        keys[static_cast<size_t>(other)] = true;
        Frames(1);
        keys[static_cast<size_t>(other)] = false;
        previous = keys;
    }
    EXPECT_EQ(presses->close, 1);
    EXPECT_EQ(presses->back, 0);
}
