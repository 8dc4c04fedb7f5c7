/*
 * Writes a loading caption in one of two languages. Start looks up the Text on its own object, and
 * the four frame methods each hand a pair of wordings to Show, which picks one.
 */
#include "tutorial/textanim.h"

#include "core/state/pref_keys.h"
#include "platform/prefs.h"

namespace tutorial {

void textanim::Start() { loadingtext = GetComponent<platform::Text>(); }

// Reads the language on each call, so a change takes effect at the next key frame. Any value other
// than exactly "Turkish" gives the English wording, and without a label nothing is written.
void textanim::Show(const char* english, const char* turkish) {
    if (platform::Text* label = loadingtext.Get())
        label->text = platform::GetPrefs().GetString(core::keys::Language) == "Turkish" ? turkish : english;
}

void textanim::FirstFrame() { Show("Loading", "Yükleniyor"); }
void textanim::SecondFrame() { Show("Loading.", "Yükleniyor."); }
void textanim::ThirdFrame() { Show("Loading..", "Yükleniyor.."); }
void textanim::fourthFrame() { Show("Loading...", "Yükleniyor..."); }

void textanim::fields(platform::Fields& f) {
    f.Field("loadingtext", loadingtext);
    f.Operation("FirstFrame", this, &textanim::FirstFrame);
    f.Operation("SecondFrame", this, &textanim::SecondFrame);
    f.Operation("ThirdFrame", this, &textanim::ThirdFrame);
    f.Operation("fourthFrame", this, &textanim::fourthFrame);
}

} // namespace tutorial
