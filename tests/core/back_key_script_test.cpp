/*
 * Drives the back key through a running scene and counts which button it presses. TapEscape writes
 * the key state, the runtime advances frames, the script picks a button from its list, and that
 * button's binding calls a counter on Presses. SetUp builds all of it with every object shown, so
 * each test must first hide what it does not want. Key edges depend on both the current and the
 * previous key state, which the tests maintain by hand.
 */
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
    // The names registered here must match the strings given to Bind in SetUp, as the buttons
    // reach the counters through them.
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
            canvasObject->AddComponent<RectTransform>()->Fill();
            presses = canvasObject->AddComponent<Presses>();
            screen = Fill(s, "screen", canvasObject);
            screenBack = MakeButton(s, "BackButton", screen, {-300, 200});
            screenBack->Bind(presses, "Back");
            popup = Fill(s, "popup", canvasObject);
            popupClose = MakeButton(s, "CloseButton", popup, {200, 100});
            popupClose->Bind(presses, "Close");
            loading = Fill(s, "loading", canvasObject);
            script = canvasObject->AddComponent<core::BackKeyScript>();
            // Order is priority: with both buttons usable, the popup's close comes before the
            // screen's back.
            script->backButtons = {popupClose, screenBack};
            script->blockers = {loading};
            // A dialog of the platform's (a review prompt) on a canvas of its own, over everything.
            GameObject* dialogCanvas = s.CreateObject("DialogCanvas");
            dialogCanvas->AddComponent<Canvas>()->sortingOrder = 100;
            dialogCanvas->AddComponent<RectTransform>()->Fill();
            dialog = Fill(s, "dialog", dialogCanvas);
            // The dialog is in neither of the script's lists. It makes itself felt only as a
            // raycast target that fills the screen above the buttons.
            dialog->AddComponent<Image>()->raycastTarget = true;
        });
    }

    GameObject* Fill(Scene& s, const char* name, GameObject* parent) {
        GameObject* o = s.CreateObject(name, parent);
        o->AddComponent<RectTransform>()->Fill();
        return o;
    }
    Button* MakeButton(Scene& s, const char* name, GameObject* parent, Vector2 at) {
        GameObject* o = s.CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = {80, 80};
        return o->AddComponent<Button>();
    }

    // Makes one full press and release over two frames. The state is copied to previous before
    // each change, so the first frame sees Escape go down and the second sees it go up. Without
    // the copies a press would look held, or a release would go unseen.
    void TapEscape() {
        // Both are references to the runtime's own key state, so writing to them is what feeds the
        // script.
        auto& keys = InputAccess::keys(runtime->input());
        auto& previous = InputAccess::previousKeys(runtime->input());
        previous = keys;
        keys[static_cast<size_t>(KeyCode::Escape)] = true;
        Frames(1);
        previous = keys;
        keys[static_cast<size_t>(KeyCode::Escape)] = false;
        Frames(1);
    }

    // These pointers are borrowed from scene S. The fixture is built anew for each test, so SetUp
    // fills them again each time.
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    Presses* presses = nullptr;
    GameObject* screen = nullptr;
    GameObject* popup = nullptr;
    GameObject* loading = nullptr;
    GameObject* dialog = nullptr;
    Button* screenBack = nullptr;
    Button* popupClose = nullptr;
    core::BackKeyScript* script = nullptr;
};

} // namespace

TEST_F(BackKeyScriptTest, PressesTheTopmostShownButtonOnly) {
    struct Case {
        const char* what;
        bool popupShown, screenShown, loadingShown, closeInteractable, canvasEnabled, dialogShown;
        int close, back;
    };
    // The third row shows the fallback: the popup is up but its close is not interactable, so
    // close stays 0 and the next button in the list gives back 1. A shown blocker, a disabled
    // canvas or the covering dialog leaves both counts at 0.
    const Case cases[] = {
        {"popup over the screen: the popup closes", true, true, false, true, true, false, 1, 0},
        {"screen alone: one step back", false, true, false, true, true, false, 0, 1},
        {"a greyed-out close is passed over", true, true, false, false, true, false, 0, 1},
        {"loading: nothing", true, true, true, true, true, false, 0, 0},
        {"nothing shown: nothing", false, false, false, true, true, false, 0, 0},
        {"a canvas that is not drawn takes no back", true, true, false, true, false, false, 0, 0},
        {"a dialog over everything: back is the dialog's", true, true, false, true, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one scene, so the counters are cleared and every switch is set again; no
        // row inherits from the one before.
        presses->close = presses->back = 0;
        popup->SetActive(c.popupShown);
        screen->SetActive(c.screenShown);
        loading->SetActive(c.loadingShown);
        dialog->SetActive(c.dialogShown);
        popupClose->interactable = c.closeInteractable;
        canvas->enabled = c.canvasEnabled;
        TapEscape();
        EXPECT_EQ(presses->close, c.close);
        EXPECT_EQ(presses->back, c.back);
    }
}

TEST_F(BackKeyScriptTest, AHeldKeyActsOnceAndOtherKeysNever) {
    // SetUp leaves the loading blocker and the dialog shown, and either would keep Escape from any
    // button. The popup stays up, so its close is the button expected.
    loading->SetActive(false);
    dialog->SetActive(false);
    auto& keys = InputAccess::keys(runtime->input());
    auto& previous = InputAccess::previousKeys(runtime->input());
    keys[static_cast<size_t>(KeyCode::Escape)] = true;
    Frames(1);
    previous = keys; // still held on the following frames
    Frames(3);
    EXPECT_EQ(presses->close, 1);
    keys[static_cast<size_t>(KeyCode::Escape)] = false;
    // Clears Escape from both states, so the other keys are tested with nothing held and no edge
    // left over.
    previous = keys;
    for (KeyCode other : {KeyCode::Return, KeyCode::Space, KeyCode::Left}) {
        keys[static_cast<size_t>(other)] = true;
        Frames(1);
        keys[static_cast<size_t>(other)] = false;
        // Copied after the release, so the next key starts as a fresh press.
        previous = keys;
    }
    EXPECT_EQ(presses->close, 1);
    EXPECT_EQ(presses->back, 0);
}
