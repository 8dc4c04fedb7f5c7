/*
 * Opens the finale panel in a running session and checks that the stored identifier is displayed,
 * sent as a single analytics event and marked as sent, and that continuing resumes play.
 */
#include "core/final_image_script.h"

#include "core/game_manager.h"
#include "support/monetized_session.h"

#include <gtest/gtest.h>

using testing_support::MonetizedSession;

TEST(FinalImageScript, ShowsTheIdentifierAndSendsItOnce) {
    MonetizedSession s;
    s.game.prefs.SetString("AnalyticsID", "a1b2c3d4e5");
    s.Start(0);
    s.Open(&core::PopupManager::finaleImagePanel);
    EXPECT_EQ(s.TextOf("finaleImagePanel/PlayerId"), "a1b2c3d4e5");
    ASSERT_EQ(s.sim->analytics.events().size(), 1u);
    EXPECT_EQ(s.sim->analytics.events()[0].name, "UserID");
    EXPECT_EQ(s.sim->analytics.events()[0].parameters.at("UserID"), "a1b2c3d4e5");
    EXPECT_EQ(s.Pref("IDsent"), 1);
    // Shown again: the identifier was sent already.
    core::Managers::Popup()->finaleImagePanel->SetActive(false);
    // Hiding and showing the panel repeats its activation; the event list accumulates, so a size
    // of 1 rules out a second send.
    core::Managers::Popup()->finaleImagePanel->SetActive(true);
    s.Frame();
    EXPECT_EQ(s.sim->analytics.events().size(), 1u);
    s.Press("finaleImagePanel/ContinueButton");
    EXPECT_TRUE(core::Managers::Game()->isGameActive);
}
