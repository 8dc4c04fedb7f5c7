/*
 * Opens the store page of the configured package through a "market:" address, or only logs a
 * warning when no package is set.
 */
#include "menu/go_market.h"

#include "platform/app.h"
#include "platform/log.h"

namespace menu {

void GoMarket::Markets() {
    if (packageId.empty()) {
        platform::LogWarning("menu", "no store package id configured");
        return;
    }
    platform::GetApp().OpenURL("market://details?id=" + packageId);
}

void GoMarket::fields(platform::Fields& f) {
    f.Field("packageId", packageId);
    f.Operation("Markets", this, &GoMarket::Markets);
}

} // namespace menu
