/*
 * Picks one of two stored texts on each enable; a label already on screen keeps its language until
 * it is enabled again.
 */
#include "content/scenes/language_label.h"

#include "core/state/language.h"
#include "platform/fields.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace content {

void LanguageLabel::OnEnable() {
    if (auto* label = GetComponent<platform::Text>()) label->text = core::IsTurkish() ? turkish : english;
}

void LanguageLabel::fields(platform::Fields& f) {
    f.Field("english", english);
    f.Field("turkish", turkish);
}

} // namespace content
