/*
 * Remembers the chosen world in the preferences and writes its name into the title in the current
 * language. Since the title is read back from "World", ChangeWorldPref has to run before a
 * ChangeTitle method for the new name to appear.
 */
#include "menu/world_button_sc.h"

#include "core/state/pref_keys.h"
#include "menu/language_rule.h"
#include "platform/prefs.h"

namespace menu {

void WorldBUttonSC::ChangeWorldPref(int world) { platform::GetPrefs().SetInt(core::keys::World, world); }

// Both flags are written together so that exactly one of them is 1; ChangeTitleIceLandy does the
// reverse.
void WorldBUttonSC::ChangeTitleForest() {
    platform::GetPrefs().SetInt(core::keys::bWorldIce, 0);
    platform::GetPrefs().SetInt(core::keys::bWorldForest, 1);
    SetTitle();
}

void WorldBUttonSC::ChangeTitleIceLandy() {
    platform::GetPrefs().SetInt(core::keys::bWorldIce, 1);
    platform::GetPrefs().SetInt(core::keys::bWorldForest, 0);
    SetTitle();
}

// The title follows "World", not the button that was pressed.
void WorldBUttonSC::SetTitle() {
    if (!title) return;
    const int world = platform::GetPrefs().GetInt(core::keys::World);
    // For values other than 1 and 2 the title keeps its text.
    if (world == 1) title->text = Pick("YELLOW FOREST", "SARI ORMAN");
    if (world == 2) title->text = Pick("ICY LANDS", "BUZLU ARAZi");
}

void WorldBUttonSC::fields(platform::Fields& f) {
    f.Field("title", title);
    f.Operation("ChangeWorldPref", this, &WorldBUttonSC::ChangeWorldPref);
    f.Operation("ChangeTitleForest", this, &WorldBUttonSC::ChangeTitleForest);
    f.Operation("ChangeTitleIceLandy", this, &WorldBUttonSC::ChangeTitleIceLandy);
}

} // namespace menu
