/*
 * Builds the end-game certificate as a tree: canvas, full-screen shade, frame, and on the frame
 * the ribbon, texts, id plate, seal and button. Positions are offsets from the parent's centre
 * with y pointing up, so everything on the frame moves along with it. The id text starts empty and
 * the button starts without a target.
 */
#include "content/scenes/menu_certificate.h"

#include "content/scenes/language_label.h"
#include "content/scenes/menu_layout.h"
#include "platform/ui.h"

#include <string>

namespace content {

using namespace platform;
namespace style = menu_style;

namespace {

// The certificate is sized for the shortest canvas, a 21:9 phone (about 1470 × 630 reference
// pixels), and the narrowest, 4:3 (about 1110 × 830): frame and ribbon fit both with a margin.
constexpr Vector2 kFrameSize{840, 520};
// Lowers the frame to make room for the ribbon that sticks out above it. The frame spans y 226
// down to -294 and the ribbon reaches up to 302, so a canvas 630 high (315 each way) keeps 13
// pixels above and 21 below.
constexpr float kFrameY = -34;
constexpr Color kBrown = Color::Rgb(120, 70, 30);

// The English text is only the starting value; the LanguageLabel overwrites it when the panel is
// enabled.
Text* Bilingual(Scene& scene, GameObject* parent, std::string name, const char* english, const char* turkish,
                Vector2 at, Vector2 size, int fontSize, Color color, bool outlined) {
    Text* label = CreateLabel(scene, parent, std::move(name), english, at, size, fontSize, color, outlined);
    auto* language = label->gameObject().AddComponent<LanguageLabel>();
    language->english = english;
    language->turkish = turkish;
    return label;
}

} // namespace

GameObject* BuildCertificatePanel(Scene& scene) {
    // Opening it hides the whole main canvas, so it needs a canvas of its own.
    GameObject* canvas = CreateCanvas(scene, "EndGameCnvs", 5);
    GameObject* endGame = CreateFill(scene, canvas, "endGame");
    auto* shade = endGame->AddComponent<Image>();
    shade->color = style::kShade;
    shade->raycastTarget = true; // presses stop at the certificate

    GameObject* frame = CreateUiObject(scene, endGame, "EndGameImage", {0, kFrameY}, kFrameSize);
    AddImage(frame, style::kGold, "certificate_frame");
    const float top = kFrameSize.y / 2;

    GameObject* ribbon = CreateUiObject(scene, frame, "Ribbon", {0, top + 6}, {560, 140});
    AddImage(ribbon, style::kRed, "ribbon_banner");
    Bilingual(scene, ribbon, "CertificateTitle", "CERTIFICATE", "SERTİFİKA", {0, 12}, {440, 80}, 52, Color::White(),
              true);

    Bilingual(scene, frame, "CertificateHeading", "CONGRATULATIONS!", "TEBRİKLER!", {0, 120}, {680, 64},
              style::kHeadingSize, style::kInk, false);
    Bilingual(scene, frame, "CertificateText", "You have finished every level of the game.",
              "Oyunun bütün bölümlerini bitirdin.", {0, 66}, {680, 48}, style::kSmallSize, kBrown, false);

    Bilingual(scene, frame, "PlayerIdCaption", "PLAYER ID", "OYUNCU KİMLİĞİ", {0, 14}, {500, 40}, style::kSmallSize,
              kBrown, false);
    GameObject* plate = CreateUiObject(scene, frame, "PlayerIdPlate", {0, -40}, {440, 76});
    AddImage(plate, style::kInk, "hud_pill");
    CreateLabel(scene, plate, "playerIdText", "", {0, 0}, {420, 64}, style::kHeadingSize, style::kYellow, false);

    // The seal's centre lies 150 pixels in from the right and bottom edges of the frame, at (270,
    // -110).
    GameObject* seal = CreateUiObject(scene, frame, "Seal", {kFrameSize.x / 2 - 150, -top + 150}, {104, 122});
    AddImage(seal, style::kGold, "certificate_seal");

    ButtonSpec next;
    next.positionPx = {0, -top + 112};
    next.sizePx = {250, 82};
    next.color = style::kGreen;
    next.sprite = "button_green";
    // Must not be empty: MakeButton creates the "Label" child only for a non-empty caption, and
    // the LanguageLabel below needs that child.
    next.caption = " ";
    // With no target nothing is bound, and the operation text serves only as the object's name.
    Button* button = CreateButton(scene, frame, next, nullptr, "ContinueButton");
    if (Text* caption = ButtonCaption(button)) {
        auto* language = caption->gameObject().AddComponent<LanguageLabel>();
        language->english = "CONTINUE";
        language->turkish = "DEVAM";
        caption->text = language->english;
    }
    // Only the panel is hidden, the canvas stays active. Showing "endGame" enables the labels,
    // which then choose their language.
    endGame->SetActive(false);
    return canvas;
}

} // namespace content
