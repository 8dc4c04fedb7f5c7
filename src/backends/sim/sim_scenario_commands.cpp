#include "backends/sim/sim_scenario_commands.h"

#include "backends/sim/sim_services.h"
#include "platform/services.h"

#include <cstdlib>
#include <optional>

namespace sim {

namespace {

using Words = std::vector<std::string>;

// The match is exact and lower-case; nullopt lets the callers tell a kind from free text or a
// mistake.
std::optional<AdKind> ParseKind(const std::string& word) {
    if (word == "rewarded") return AdKind::Rewarded;
    if (word == "interstitial") return AdKind::Interstitial;
    if (word == "banner") return AdKind::Banner;
    return std::nullopt;
}

std::string Join(const Words& w, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < w.size(); ++i) out += (out.empty() ? "" : " ") + w[i];
    return out;
}

std::string Ads(SimAdNetwork& ads, const Words& w) {
    const std::string usage = "expected: ads load|fail|open|earn|close|fill|delay|expect … (see docs/scenarios.md)";
    if (w.empty()) return usage;
    const std::string& verb = w[0];
    // The kind may be left out for both verbs. After `fail`, a second word that is no kind starts
    // the message: "rewarded Out of ads" fails the rewarded ad with "Out of ads", while "Out of
    // ads" alone passes that text with no kind. After `load`, such a word is refused.
    if (verb == "load" || verb == "fail") {
        std::optional<AdKind> kind;
        std::size_t rest = 1;
        if (w.size() > 1) {
            kind = ParseKind(w[1]);
            if (kind)
                rest = 2;
            else if (verb == "load")
                return "expected: ads load [rewarded|interstitial|banner], got '" + w[1] + "'";
        }
        std::string what = kind ? std::string("no ") + ToString(*kind) + " ad is loading" : "no ad is loading";
        // A result of 0 means nothing was loading, which becomes the step's failure.
        if (verb == "load") return ads.LoadNow(kind) > 0 ? "" : what;
        std::string message = w.size() > rest ? Join(w, rest) : "No fill.";
        return ads.FailNow(message, kind) > 0 ? "" : what;
    }
    if (verb == "open") return ads.Open() ? "" : "no ad is on screen to tap";
    if (verb == "earn") return ads.EarnReward() ? "" : "no rewarded video is showing, or it has paid already";
    if (verb == "close") return ads.Close() ? "" : "no ad is open";
    if (verb == "fill") {
        if (w.size() == 2 && w[1] == "always")
            ads.SetFill(AdFill::Always);
        else if (w.size() == 2 && w[1] == "never")
            ads.SetFill(AdFill::Never);
        else if (w.size() == 2 && w[1] == "manual")
            ads.SetFill(AdFill::Manual);
        else
            return "expected: ads fill always|never|manual";
        return "";
    }
    if (verb == "delay") {
        char* end = nullptr;
        // `end` is set only when there are exactly two words, so the size test has to stay ahead
        // of *end. Text after the number is refused: "1.5s" stops at the s.
        double seconds = w.size() == 2 ? std::strtod(w[1].c_str(), &end) : -1;
        if (w.size() != 2 || *end != '\0' || seconds < 0) return "expected: ads delay SECONDS (>= 0)";
        ads.SetLoadDelaySec(seconds);
        return "";
    }
    if (verb == "expect" && w.size() == 3 && w[1] == "showing") {
        std::optional<AdKind> now = ads.showing();
        std::string shown = now ? ToString(*now) : "none";
        // Refuses a misspelt kind here, so that it is not reported as a mere mismatch with the ad
        // showing.
        if (w[2] != "none" && !ParseKind(w[2])) return "expected: ads expect showing rewarded|interstitial|none";
        return shown == w[2] ? "" : "the ad showing is " + shown;
    }
    if (verb == "expect" && w.size() == 3 && w[1] == "banner") {
        if (w[2] != "shown" && w[2] != "none") return "expected: ads expect banner shown|none";
        bool want = w[2] == "shown";
        // On a mismatch the message tells the actual state, the opposite of the one wanted.
        return ads.IsBannerDisplayed() == want ? "" : want ? "no banner is displayed" : "a banner is displayed";
    }
    return usage;
}

std::string Billing(SimBilling& billing, const Words& w) {
    if (w.size() == 1 && w[0] == "init") return billing.InitNow() ? "" : "no initialization is under way";
    if (!w.empty() && w[0] == "fail") {
        using R = platform::InitializationFailureReason;
        // Kept when no reason is given or AppNotKnown itself is named.
        R reason = R::AppNotKnown;
        if (w.size() == 2 && w[1] == "PurchasingUnavailable")
            reason = R::PurchasingUnavailable;
        else if (w.size() == 2 && w[1] == "NoProductsAvailable")
            reason = R::NoProductsAvailable;
        else if (w.size() == 2 && w[1] != "AppNotKnown")
            return "expected: billing fail [PurchasingUnavailable|NoProductsAvailable|AppNotKnown]";
        return billing.FailInit(reason) ? "" : "no initialization is under way";
    }
    if (w.size() == 1 && w[0] == "confirm") return billing.ConfirmPurchase() ? "" : "no purchase is waiting";
    if (w.size() == 1 && w[0] == "cancel") return billing.CancelPurchase() ? "" : "no purchase is waiting";
    if (w.size() == 3 && w[0] == "expect" && w[1] == "waiting") {
        // No purchase maps to "none", so "expect waiting none" checks that nothing waits.
        std::string now = billing.waitingPurchase().value_or("none");
        return now == w[2] ? "" : "the purchase waiting is " + now;
    }
    return "expected: billing init|fail [REASON]|confirm|cancel|expect waiting PRODUCT|none";
}

std::string Review(SimReview& review, const Words& w) {
    if (w.size() == 1 && w[0] == "rate") return review.Rate() ? "" : "no review prompt is shown";
    if (w.size() == 1 && w[0] == "dismiss") return review.Dismiss() ? "" : "no review prompt is shown";
    if (w.size() == 1 && w[0] == "fail") {
        // Only arms the next request, so the step succeeds even if no request follows, and it has
        // to come before the request it should fail.
        review.FailNextRequest();
        return "";
    }
    if (w.size() == 3 && w[0] == "expect" && w[1] == "prompt" && (w[2] == "shown" || w[2] == "none")) {
        bool want = w[2] == "shown";
        return review.IsPromptShown() == want ? "" : want ? "no review prompt is shown" : "a review prompt is shown";
    }
    return "expected: review rate|dismiss|fail|expect prompt shown|none";
}

std::string SignIn(SimGamesPlatform& games, const Words& w) {
    using S = platform::SignInStatus;
    if (w.empty() || w[0] != "fail" || w.size() > 2) return "expected: signin fail [Canceled|Failed|InternalError]";
    S status = S::Failed;
    if (w.size() == 2) {
        if (w[1] == "Canceled")
            status = S::Canceled;
        else if (w[1] == "InternalError")
            status = S::InternalError;
        else if (w[1] != "Failed")
            return "expected: signin fail [Canceled|Failed|InternalError]";
    }
    games.FailNextSignIn(status);
    return "";
}

std::string Messaging(SimMessaging& messaging, const Words& w) {
    if (w.size() == 2 && w[0] == "token") {
        messaging.RaiseToken(w[1]);
        return "";
    }
    if (!w.empty() && w[0] == "message") {
        platform::CloudMessage m;
        m.from = "sim-console";
        // `i` is the index of the first key: 1, or 3 after "from SENDER". In "message from shop
        // level 3" two words are left from there, so data gets level = 3. An odd rest would leave
        // a key without a value.
        std::size_t i = 1;
        if (w.size() > 2 && w[1] == "from") {
            m.from = w[2];
            i = 3;
        }
        if ((w.size() - i) % 2 != 0) return "expected: messaging message [from SENDER] KEY VALUE [KEY VALUE …]";
        for (; i + 1 < w.size(); i += 2) m.data[w[i]] = w[i + 1];
        // The number counts distinct keys, since a repeated key overwrites its earlier value: the
        // words a 1 a 2 b 3 give sim-2.
        m.messageId = "sim-" + std::to_string(m.data.size());
        messaging.RaiseMessage(std::move(m));
        return "";
    }
    return "expected: messaging token TOKEN, or messaging message [from SENDER] KEY VALUE …";
}

std::string Analytics(SimAnalytics& analytics, const Words& w) {
    // The total is odd when the parameters come in pairs: three fixed words plus two for each, so
    // 5 words for one pair.
    if (w.size() >= 3 && w[0] == "expect" && w[1] == "event" && w.size() % 2 == 1) {
        for (const AnalyticsEvent& e : analytics.events()) {
            if (e.name != w[2]) continue;
            bool matches = true;
            // Each named pair has to be in the event with the same text. Further parameters of the
            // event are ignored, and with no pairs the name alone decides.
            for (std::size_t i = 3; i + 1 < w.size(); i += 2) {
                auto it = e.parameters.find(w[i]);
                matches = matches && it != e.parameters.end() && it->second == w[i + 1];
            }
            if (matches) return "";
        }
        return "no analytics event '" + w[2] + "' with those parameters (" + std::to_string(analytics.events().size()) +
               " events)";
    }
    return "expected: analytics expect event NAME [KEY VALUE …]";
}

std::string Notifications(SimNotifications& notifications, const Words& w) {
    if (w.size() == 3 && w[0] == "expect" && w[1] == "count") {
        char* end = nullptr;
        long want = std::strtol(w[2].c_str(), &end, 10);
        // "3x" is refused because `end` stops at the x.
        if (*end != '\0' || want < 0) return "expected: notifications expect count N";
        // Without a clock the list is asked for with a default DateTime.
        const platform::Clock* clock = platform::GetServices().clock;
        std::size_t now = notifications.List(clock ? clock->Now() : platform::DateTime{}).size();
        return static_cast<long>(now) == want ? "" : std::to_string(now) + " notifications are kept";
    }
    return "expected: notifications expect count N";
}

} // namespace

void RegisterSimScenarioCommands(ScenarioCommands& commands, SimServices& s) {
    // The capture refers to the caller's SimServices, not to this function's parameter, so the
    // commands stay valid after the return for as long as that object lives. Assigning through []
    // replaces a command already registered under the name.
    commands["ads"] = [&s](const Words& w) { return Ads(s.ads, w); };
    commands["billing"] = [&s](const Words& w) { return Billing(s.billing, w); };
    commands["review"] = [&s](const Words& w) { return Review(s.review, w); };
    commands["signin"] = [&s](const Words& w) { return SignIn(s.games, w); };
    commands["messaging"] = [&s](const Words& w) { return Messaging(s.messaging, w); };
    commands["analytics"] = [&s](const Words& w) { return Analytics(s.analytics, w); };
    commands["notifications"] = [&s](const Words& w) { return Notifications(s.notifications, w); };
}

} // namespace sim
