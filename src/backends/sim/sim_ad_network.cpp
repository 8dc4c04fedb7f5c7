/*
 * Plays an ad network inside the game: a load becomes a countdown and then an answer, and a shown
 * full-screen ad becomes another countdown, drawn on an overlay. The ad objects check their own
 * phase and hand over to SimAdNetwork, which changes the phase at once and posts the event to the
 * main-loop queue, so handlers run later than the state they report. Pump drives this by time:
 * loads first, then the shown ad, then the visuals. LoadNow, FailNow and EarnReward reach the same
 * steps without waiting. At most one full-screen ad occupies shown_; banners live beside it.
 */
#include "backends/sim/sim_ad_network.h"

#include "backends/sim/sim_overlay.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

namespace sim {

using platform::Color;
using platform::GameObject;

namespace {

constexpr const char* kTag = "sim-ads";
constexpr const char* kNoFill = "No fill.";
// Delays are summed frame by frame; this keeps 60 frames of 1/60 s equal to one second.
constexpr double kTimeSlack = 1e-9;
// Density-independent units to the canvas's reference pixels (a 720-pixel-high reference is about a
// 360 dp high phone held sideways).
constexpr float kReferencePxPerDp = 2;
// The height the network picks for a full-width banner on a phone held sideways.
constexpr float kFullWidthBannerDp = 32;

// An empty `wanted` matches each kind.
bool Matches(std::optional<AdKind> wanted, AdKind kind) { return !wanted || *wanted == kind; }

} // namespace

const char* ToString(AdKind kind) {
    switch (kind) {
    case AdKind::Rewarded: return "rewarded";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Banner: return "banner";
    }
    return "?";
}

// Accepts a load only from Idle, which a failed answer or Close restores. The unit is stored on
// the ad because AnswerRewarded checks it when the answer comes.
void SimRewardedVideoAd::LoadAd(const platform::AdRequest& request, std::string_view unit) {
    if (phase != AdPhase::Idle) {
        platform::LogDebug(kTag, "rewarded video: load ignored, one is already loading, loaded or showing");
        return;
    }
    adUnitId = std::string(unit);
    network_.StartLoad(AdKind::Rewarded, request, adUnitId, phase, loadLeftSec);
}

void SimRewardedVideoAd::Show() {
    // While another full-screen ad is up the call does nothing and the phase stays Loaded, so the
    // same ad can be shown later.
    if (phase != AdPhase::Loaded || network_.shown_) return;
    phase = AdPhase::Showing;
    network_.StartShow(AdKind::Rewarded, nullptr);
}

void SimInterstitialAd::LoadAd(const platform::AdRequest& request) {
    // The game may hold this object longer than the network lives. network_ is a plain reference,
    // so networkAlive_ has to be checked before it is used.
    if (isDestroyed || networkAlive_.expired() || phase != AdPhase::Idle) return;
    network_.StartLoad(AdKind::Interstitial, request, adUnitId, phase, loadLeftSec);
}

void SimInterstitialAd::Show() {
    if (!IsLoaded() || networkAlive_.expired() || network_.shown_) return;
    phase = AdPhase::Showing;
    // shared_from_this needs an object owned by a shared_ptr, as CreateInterstitialAd makes it.
    // The network then holds the ad until Close, even if the game drops its own pointer.
    network_.StartShow(AdKind::Interstitial, shared_from_this());
}

void SimBannerView::LoadAd(const platform::AdRequest& request) {
    // Unlike an interstitial, a loaded banner may load again. Its phase goes back to Loading, so
    // IsDisplayed turns false and its strip is removed until the new ad is answered.
    if (isDestroyed || networkAlive_.expired() || phase == AdPhase::Loading) return;
    network_.StartLoad(AdKind::Banner, request, adUnitId, phase, loadLeftSec);
}

// Fill, delay and length are copied, so later changes to `config` have no effect here; the setters
// change them.
SimAdNetwork::SimAdNetwork(MainLoopQueue& queue, const ServiceConfig& config)
    : queue_(queue), rewarded_(*this), fill_(config.adFill), loadDelaySec_(config.adLoadDelaySec),
      adLengthSec_(config.adLengthSec) {}

SimAdNetwork::~SimAdNetwork() = default;

// The network keeps only a weak pointer: the caller owns the ad, and dropping the last pointer to
// it also ends a load under way.
std::shared_ptr<platform::InterstitialAd> SimAdNetwork::CreateInterstitialAd(std::string_view adUnitId) {
    auto ad = std::make_shared<SimInterstitialAd>(*this, std::string(adUnitId), alive_);
    interstitials_.push_back(ad);
    return ad;
}

std::shared_ptr<platform::BannerView> SimAdNetwork::CreateBannerView(std::string_view adUnitId, platform::AdSize size,
                                                                     platform::AdPosition position) {
    auto ad = std::make_shared<SimBannerView>(*this, std::string(adUnitId), size, position, alive_);
    banners_.push_back(ad);
    return ad;
}

// `phase` and `loadLeftSec` are the ad's own fields, passed by reference so that one method serves
// all three kinds. The delay is read here, so a later SetLoadDelaySec does not change loads
// already under way.
void SimAdNetwork::StartLoad(AdKind kind, const platform::AdRequest& request, const std::string& adUnitId,
                             AdPhase& phase, double& loadLeftSec) {
    // With 256 records held, the oldest goes before the new one is added.
    if (requests_.size() >= kMaxRequests) requests_.erase(requests_.begin());
    requests_.push_back({kind, adUnitId, request.testDevices});
    phase = AdPhase::Loading;
    loadLeftSec = loadDelaySec_;
    platform::LogDebug(kTag, std::string(ToString(kind)) + ": loading for '" + adUnitId + "' (" +
                                 std::to_string(request.testDevices.size()) + " test devices)");
}

// An empty unit identifier turns even a filled answer, including one from LoadNow, into a failure
// with its own message. The phase changes before the event is delivered, so IsLoaded can be true
// before OnAdLoaded is raised.
void SimAdNetwork::AnswerRewarded(bool isFilled, const std::string& message) {
    if (rewarded_.adUnitId.empty()) isFilled = false;
    std::string why = rewarded_.adUnitId.empty() ? "Invalid ad unit id: the identifier is empty." : message;
    rewarded_.phase = isFilled ? AdPhase::Loaded : AdPhase::Idle;
    if (isFilled)
        queue_.Post([this] { rewarded_.OnAdLoaded.Raise(); });
    else
        queue_.Post([this, why] { rewarded_.OnAdFailedToLoad.Raise(why); });
}

void SimAdNetwork::AnswerInterstitial(const std::shared_ptr<SimInterstitialAd>& ad, bool isFilled,
                                      const std::string& message) {
    if (ad->adUnitId.empty()) isFilled = false;
    std::string why = ad->adUnitId.empty() ? "Invalid ad unit id: the identifier is empty." : message;
    ad->phase = isFilled ? AdPhase::Loaded : AdPhase::Idle;
    // A destroyed interstitial reports nothing more about its load.
    if (isFilled)
        queue_.Post([ad] {
            // Checked at delivery and not when posting, because a handler that runs in between may
            // destroy the ad.
            if (!ad->isDestroyed) ad->OnAdLoaded.Raise();
        });
    else
        queue_.Post([ad, why] {
            if (!ad->isDestroyed) ad->OnAdFailedToLoad.Raise(why);
        });
}

void SimAdNetwork::AnswerBanner(const std::shared_ptr<SimBannerView>& ad, bool isFilled, const std::string& message) {
    if (ad->adUnitId.empty()) isFilled = false;
    std::string why = ad->adUnitId.empty() ? "Invalid ad unit id: the identifier is empty." : message;
    // From here IsDisplayed can be true, so the KeepBannerStrips call at the end of the same Pump
    // already draws the strip.
    ad->phase = isFilled ? AdPhase::Loaded : AdPhase::Idle;
    if (isFilled)
        queue_.Post([ad] {
            if (!ad->isDestroyed) ad->OnAdLoaded.Raise();
        });
    else
        queue_.Post([ad, why] {
            if (!ad->isDestroyed) ad->OnAdFailedToLoad.Raise(why);
        });
}

// Common path of Pump, LoadNow and FailNow. `isDue` receives the remaining time by reference and
// may change it, so it must stay the last condition: tested earlier, it would also count down ads
// that are not loading. The result counts answers, including those turned into failures by an
// empty identifier.
template <class IsDue>
int SimAdNetwork::AnswerLoads(std::optional<AdKind> kind, bool isFilled, const std::string& message, IsDue&& isDue) {
    int count = 0;
    if (Matches(kind, AdKind::Rewarded) && rewarded_.phase == AdPhase::Loading && isDue(rewarded_.loadLeftSec)) {
        AnswerRewarded(isFilled, message);
        ++count;
    }
    if (Matches(kind, AdKind::Interstitial))
        for (const auto& ad : LiveInterstitials())
            if (ad->phase == AdPhase::Loading && !ad->isDestroyed && isDue(ad->loadLeftSec)) {
                AnswerInterstitial(ad, isFilled, message);
                ++count;
            }
    if (Matches(kind, AdKind::Banner))
        for (const auto& ad : LiveBanners())
            if (ad->phase == AdPhase::Loading && !ad->isDestroyed && isDue(ad->loadLeftSec)) {
                AnswerBanner(ad, isFilled, message);
                ++count;
            }
    return count;
}

int SimAdNetwork::LoadNow(std::optional<AdKind> kind) {
    return AnswerLoads(kind, true, "", [](double&) { return true; });
}

int SimAdNetwork::FailNow(const std::string& message, std::optional<AdKind> kind) {
    return AnswerLoads(kind, false, message, [](double&) { return true; });
}

// With fill Manual the remaining times do not move at all. Otherwise a load of 1 s with frames of
// 0.25 s goes 0.75, 0.5, 0.25, 0 and is answered in the fourth call. The shown ad's countdown runs
// under any fill.
void SimAdNetwork::Pump(double realDeltaSec) {
    if (fill_ != AdFill::Manual)
        AnswerLoads(std::nullopt, fill_ == AdFill::Always, kNoFill, [realDeltaSec](double& left) {
            left -= realDeltaSec;
            return left <= kTimeSlack;
        });
    if (shown_) {
        shown_->elapsedSec += realDeltaSec;
        // This stays true in each frame after the end; the isRewardPaid check in EarnReward keeps
        // the payment to one.
        if (shown_->kind == AdKind::Rewarded && shown_->elapsedSec + kTimeSlack >= adLengthSec_) EarnReward();
    }
    KeepOverlay();
    KeepBannerStrips();
}

// The caller has already checked that shown_ is empty and set the ad's phase to Showing.
void SimAdNetwork::StartShow(AdKind kind, std::shared_ptr<SimInterstitialAd> interstitial) {
    shown_ = Shown{};
    shown_->kind = kind;
    shown_->interstitial = std::move(interstitial);
    platform::LogDebug(kTag, std::string(ToString(kind)) + ": showing");
    if (kind == AdKind::Rewarded) {
        // Both events share one posted function, so OnAdOpening comes before OnAdStarted with
        // nothing from the queue in between.
        queue_.Post([this] {
            rewarded_.OnAdOpening.Raise();
            rewarded_.OnAdStarted.Raise();
        });
    } else {
        // Opening and closing reach the handlers even after the game destroyed the object it showed.
        queue_.Post([ad = shown_->interstitial] { ad->OnAdOpening.Raise(); });
    }
    // Builds the overlay right away instead of at the next Pump.
    KeepOverlay();
}

// A full-screen ad takes the tap before any banner. Leaving the application changes no state, so
// it can be repeated while the ad is up.
bool SimAdNetwork::Open() {
    if (shown_) {
        if (shown_->kind == AdKind::Rewarded)
            queue_.Post([this] { rewarded_.OnAdLeavingApplication.Raise(); });
        else
            queue_.Post([ad = shown_->interstitial] { ad->OnAdLeavingApplication.Raise(); });
        return true;
    }
    for (const auto& banner : LiveBanners())
        if (banner->IsDisplayed() && !banner->isTargetOpen) {
            // The flag makes a second call pass over this banner and tells Close which target to
            // close.
            banner->isTargetOpen = true;
            queue_.Post([banner] {
                if (!banner->isDestroyed) banner->OnAdOpening.Raise();
            });
            return true;
        }
    return false;
}

// Leaves elapsedSec alone: when called early, secondsLeft still counts down although the reward is
// paid.
bool SimAdNetwork::EarnReward() {
    if (!shown_ || shown_->kind != AdKind::Rewarded || shown_->isRewardPaid) return false;
    shown_->isRewardPaid = true;
    queue_.Post([this] { rewarded_.OnAdRewarded.Raise(platform::AdReward{"coins", 10}); });
    UpdateOverlayText();
    return true;
}

// Does not wait for the countdown: a rewarded video closed early raises OnAdClosed without
// OnAdRewarded. shown_ is reset last, because the phase, the posted event and the log line still
// read from it.
bool SimAdNetwork::Close() {
    if (shown_) {
        if (GameObject* o = shown_->overlay.Get(); o && engine::Runtime::TryCurrent()) platform::Destroy(o);
        if (shown_->kind == AdKind::Rewarded) {
            rewarded_.phase = AdPhase::Idle;
            queue_.Post([this] { rewarded_.OnAdClosed.Raise(); });
        } else {
            shown_->interstitial->phase = AdPhase::Idle;
            queue_.Post([ad = shown_->interstitial] { ad->OnAdClosed.Raise(); });
        }
        platform::LogDebug(kTag,
                           std::string(ToString(shown_->kind)) + ": closed" +
                               (shown_->kind == AdKind::Rewarded && !shown_->isRewardPaid ? " before its end" : ""));
        shown_.reset();
        return true;
    }
    // Looks only at isTargetOpen, so the target of a banner hidden in the meantime can still be
    // closed.
    for (const auto& banner : LiveBanners())
        if (banner->isTargetOpen) {
            banner->isTargetOpen = false;
            queue_.Post([banner] {
                if (!banner->isDestroyed) banner->OnAdClosed.Raise();
            });
            return true;
        }
    return false;
}

std::optional<AdKind> SimAdNetwork::showing() const {
    if (!shown_) return std::nullopt;
    return shown_->kind;
}

double SimAdNetwork::secondsLeft() const { return shown_ ? std::max(0.0, adLengthSec_ - shown_->elapsedSec) : 0; }

bool SimAdNetwork::IsBannerDisplayed() const {
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->IsDisplayed()) return true;
    return false;
}

// Skips destroyed ads just as AnswerLoads does, so the count equals what LoadNow would answer for
// the same kind.
int SimAdNetwork::LoadsUnderWay(std::optional<AdKind> kind) const {
    int count = 0;
    if (Matches(kind, AdKind::Rewarded) && rewarded_.phase == AdPhase::Loading) ++count;
    for (const auto& weak : interstitials_)
        if (auto ad = weak.lock();
            ad && Matches(kind, AdKind::Interstitial) && !ad->isDestroyed && ad->phase == AdPhase::Loading)
            ++count;
    for (const auto& weak : banners_)
        if (auto ad = weak.lock();
            ad && Matches(kind, AdKind::Banner) && !ad->isDestroyed && ad->phase == AdPhase::Loading)
            ++count;
    return count;
}

// Drops expired entries and collects the living ones in one pass. The returned shared pointers
// keep each ad alive while the caller loops.
std::vector<std::shared_ptr<SimInterstitialAd>> SimAdNetwork::LiveInterstitials() {
    std::vector<std::shared_ptr<SimInterstitialAd>> live;
    std::erase_if(interstitials_, [&](const std::weak_ptr<SimInterstitialAd>& w) {
        auto ad = w.lock();
        if (ad) live.push_back(ad);
        return !ad;
    });
    return live;
}

std::vector<std::shared_ptr<SimBannerView>> SimAdNetwork::LiveBanners() {
    std::vector<std::shared_ptr<SimBannerView>> live;
    std::erase_if(banners_, [&](const std::weak_ptr<SimBannerView>& w) {
        auto ad = w.lock();
        if (ad) live.push_back(ad);
        return !ad;
    });
    return live;
}

// The shown ad covers the current scene; a scene change takes the overlay with it, so it is built
// again in the new scene.
void SimAdNetwork::KeepOverlay() {
    if (!shown_) return;
    if (!IsInCurrentScene(shown_->overlay.Get())) {
        GameObject* root = CreateOverlayCanvas("SimAdOverlay", kFullScreenSortingOrder);
        // Nothing is stored on this path, so the next Pump tries again.
        if (!root) return;
        root->GetComponent<SimOverlay>()->AddAction("Close", alive_, [this] { Close(); });
        root->GetComponent<SimOverlay>()->backAction = "Close";
        bool isRewarded = shown_->kind == AdKind::Rewarded;
        AddPanel(root, "SimAdBackground", {0, 0}, {1, 1}, {0, 0}, {0, 0}, Color::Rgb(16, 20, 36, 245), true);
        AddLabel(root, "SimAdTitle", isRewarded ? "Rewarded video" : "Advertisement", 52, {0, 190}, {1000, 80});
        AddLabel(root, "SimAdBody", "Test ad: the ad network's video would play here.", 30, {0, 70}, {1100, 60},
                 Color::Rgb(190, 196, 214));
        shown_->countdown = AddLabel(root, "SimAdCountdown", "", 36, {0, -110}, {1000, 60}, Color::Rgb(255, 214, 90));
        AddOverlayButton(root, "SimAdCloseButton", "X", "Close", {570, 290}, {90, 90}, Color::Rgb(200, 64, 64));
        // Remembering the new root is what stops the next Pump from building a second overlay.
        shown_->overlay = root;
    }
    UpdateOverlayText();
}

void SimAdNetwork::UpdateOverlayText() {
    if (!shown_ || !shown_->countdown) return;
    // Rounds up, so 4.2 s left reads 5. The slack keeps a rounding remainder such as 3.0000000001
    // from reading 4.
    int left = static_cast<int>(std::ceil(secondsLeft() - kTimeSlack));
    std::string text;
    if (shown_->kind == AdKind::Rewarded)
        text =
            shown_->isRewardPaid ? "Reward earned. Close the ad to go on." : "Reward in " + std::to_string(left) + " s";
    else
        text = left > 0 ? "Ad ends in " + std::to_string(left) + " s" : "You can close the ad.";
    shown_->countdown->text = text;
}

void SimAdNetwork::KeepBannerStrips() {
    bool hasRuntime = engine::Runtime::TryCurrent() != nullptr;
    // Strips of banners no longer displayed (or gone) go first.
    std::erase_if(strips_, [&](Strip& s) {
        auto banner = s.banner.lock();
        bool keep = banner && banner->IsDisplayed();
        if (!keep && s.object && hasRuntime) platform::Destroy(s.object.Get());
        return !keep;
    });
    for (const auto& banner : LiveBanners()) {
        if (!banner->IsDisplayed()) continue;
        auto it =
            std::find_if(strips_.begin(), strips_.end(), [&](const Strip& s) { return s.banner.lock() == banner; });
        // A strip that is missing or belongs to another scene is built below.
        if (it != strips_.end() && IsInCurrentScene(it->object.Get())) continue;
        GameObject* root = CreateOverlayCanvas("SimBannerAd", kBannerSortingOrder);
        if (!root) return;
        float edge = banner->position == platform::AdPosition::Bottom ? 0.f : 1.f;
        bool isFull = banner->size.isFullWidth;
        // A full-width strip is 32 * 2 = 64 pixels high; a 320 x 50 banner becomes 640 x 100.
        float heightPx = (isFull ? kFullWidthBannerDp : static_cast<float>(banner->size.heightDp)) * kReferencePxPerDp;
        float widthPx = isFull ? 0 : static_cast<float>(banner->size.widthDp) * kReferencePxPerDp;
        // A full-width strip is anchored from 0 to 1 and so needs no width of its own; others are
        // centred at 0.5. The same `edge` for both vertical anchors holds it to the bottom (0) or
        // top (1).
        GameObject* strip = AddPanel(root, "SimBannerStrip", {isFull ? 0.f : 0.5f, edge}, {isFull ? 1.f : 0.5f, edge},
                                     {0, 0}, {widthPx, heightPx}, Color::Rgb(246, 246, 240), true);
        AddLabel(strip, "SimBannerText", "Test banner ad", 24, {0, 0}, {widthPx > 0 ? widthPx : 600, heightPx},
                 Color::Rgb(40, 44, 60));
        // After a scene change the existing entry gets the new object, which keeps one entry per
        // banner.
        if (it != strips_.end())
            it->object = root;
        else
            strips_.push_back({banner, root});
    }
}

} // namespace sim
