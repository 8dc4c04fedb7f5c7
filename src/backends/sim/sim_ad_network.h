#pragma once

#include "backends/sim/main_loop_queue.h"
#include "backends/sim/service_config.h"
#include "platform/ads.h"
#include "platform/game_object.h"
#include "platform/object_handle.h"
#include "platform/ui.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim {

enum class AdKind { Rewarded, Interstitial, Banner };
const char* ToString(AdKind kind);

/// Where a stand-in ad is in its life.
enum class AdPhase { Idle, Loading, Loaded, Showing };

/// One load the network was asked for, as tests read it back.
struct AdRequestRecord {
    AdKind kind;
    std::string adUnitId;
    std::vector<std::string> testDevices;
};

class SimAdNetwork;

/// The process-wide rewarded video of the stand-in network.
class SimRewardedVideoAd final : public platform::RewardedVideoAd {
public:
    explicit SimRewardedVideoAd(SimAdNetwork& network) : network_(network) {}
    void LoadAd(const platform::AdRequest& request, std::string_view adUnitId) override;
    bool IsLoaded() const override { return phase == AdPhase::Loaded; }
    void Show() override;

    std::string adUnitId;
    AdPhase phase = AdPhase::Idle;
    double loadLeftSec = 0;

private:
    SimAdNetwork& network_;
};

class SimInterstitialAd final : public platform::InterstitialAd,
                                public std::enable_shared_from_this<SimInterstitialAd> {
public:
    SimInterstitialAd(SimAdNetwork& network, std::string adUnitId, std::weak_ptr<const void> networkAlive)
        : adUnitId(std::move(adUnitId)), network_(network), networkAlive_(std::move(networkAlive)) {}
    void LoadAd(const platform::AdRequest& request) override;
    bool IsLoaded() const override { return !isDestroyed && phase == AdPhase::Loaded; }
    void Show() override;
    void Destroy() override { isDestroyed = true; }

    std::string adUnitId;
    AdPhase phase = AdPhase::Idle;
    double loadLeftSec = 0;
    bool isDestroyed = false;

private:
    SimAdNetwork& network_;
    std::weak_ptr<const void> networkAlive_;
};

class SimBannerView final : public platform::BannerView {
public:
    SimBannerView(SimAdNetwork& network, std::string adUnitId, platform::AdSize size, platform::AdPosition position,
                  std::weak_ptr<const void> networkAlive)
        : adUnitId(std::move(adUnitId)), size(size), position(position), network_(network),
          networkAlive_(std::move(networkAlive)) {}
    void LoadAd(const platform::AdRequest& request) override;
    void Show() override { isHidden = false; }
    void Hide() override { isHidden = true; }
    void Destroy() override { isDestroyed = true; }
    /// Loaded, not hidden, not destroyed: what a player would see at the screen's edge.
    bool IsDisplayed() const { return !isDestroyed && !isHidden && phase == AdPhase::Loaded; }

    std::string adUnitId;
    platform::AdSize size;
    platform::AdPosition position;
    AdPhase phase = AdPhase::Idle;
    double loadLeftSec = 0;
    bool isHidden = false;
    bool isDestroyed = false;
    bool isTargetOpen = false; ///< the player tapped it and its target is open

private:
    SimAdNetwork& network_;
    std::weak_ptr<const void> networkAlive_;
};

/// The stand-in ad network. Loads are answered after `loadDelaySec` of real time with the configured
/// fill, or, with fill Manual, when a test or scenario says. A shown ad counts `adLengthSec` down on a
/// full-screen overlay; a rewarded video pays when the count reaches its end (or on `EarnReward`),
/// and the ad stays up until its close button (or `Close`). Every event is posted to the main-loop
/// queue and so reaches the handlers at the next delivery.
class SimAdNetwork final : public platform::AdNetwork {
public:
    SimAdNetwork(MainLoopQueue& queue, const ServiceConfig& config);
    ~SimAdNetwork() override;
    SimAdNetwork(const SimAdNetwork&) = delete;
    SimAdNetwork& operator=(const SimAdNetwork&) = delete;

    platform::RewardedVideoAd& GetRewardedVideoAd() override { return rewarded_; }
    std::shared_ptr<platform::InterstitialAd> CreateInterstitialAd(std::string_view adUnitId) override;
    std::shared_ptr<platform::BannerView> CreateBannerView(std::string_view adUnitId, platform::AdSize size,
                                                           platform::AdPosition position) override;

    /// Advances loads and the shown ad's countdown by `realDeltaSec`, and keeps the looks in the
    /// current scene (rebuilt after a scene change). Called once a frame before the queue is delivered.
    void Pump(double realDeltaSec);

    // Driving, for tests and scenarios. Each returns false (or 0) when there was nothing to act on.

    void SetFill(AdFill fill) { fill_ = fill; }
    AdFill fill() const { return fill_; }
    void SetLoadDelaySec(double seconds) { loadDelaySec_ = seconds; }
    void SetAdLengthSec(double seconds) { adLengthSec_ = seconds; }
    /// Answers every load under way (of `kind` only, when given) with an ad; returns how many.
    int LoadNow(std::optional<AdKind> kind = std::nullopt);
    /// Answers every load under way (of `kind` only) with a failure carrying `message`.
    int FailNow(const std::string& message, std::optional<AdKind> kind = std::nullopt);
    /// The player taps the ad: a shown full-screen ad sends the player out of the game
    /// (OnAdLeavingApplication); else a displayed banner opens its target (OnAdOpening).
    bool Open();
    /// The shown rewarded video runs to its end now: it pays once (OnAdRewarded).
    bool EarnReward();
    /// Closes the shown full-screen ad (OnAdClosed), as its close button does; without one, closes an
    /// opened banner target.
    bool Close();

    // Looking

    /// The kind of the full-screen ad on screen, if any.
    std::optional<AdKind> showing() const;
    /// Seconds left on the shown ad's countdown (0 once it ran out or when none is shown).
    double secondsLeft() const;
    bool IsBannerDisplayed() const;
    int LoadsUnderWay(std::optional<AdKind> kind = std::nullopt) const;
    /// The loads asked for, in order: the last kMaxRequests, so that a long session grows nothing.
    const std::vector<AdRequestRecord>& requests() const { return requests_; }
    static constexpr std::size_t kMaxRequests = 256;
    SimRewardedVideoAd& rewarded() { return rewarded_; }

private:
    friend class SimRewardedVideoAd;
    friend class SimInterstitialAd;
    friend class SimBannerView;

    struct Shown {
        AdKind kind;
        std::shared_ptr<SimInterstitialAd> interstitial; // keeps a destroyed interstitial until it closed
        double elapsedSec = 0;
        bool isRewardPaid = false;
        platform::Ref<platform::GameObject> overlay;
        platform::Ref<platform::Text> countdown;
    };

    struct Strip {
        std::weak_ptr<SimBannerView> banner;
        platform::Ref<platform::GameObject> object;
    };

    void StartLoad(AdKind kind, const platform::AdRequest& request, const std::string& adUnitId, AdPhase& phase,
                   double& loadLeftSec);
    void AnswerRewarded(bool isFilled, const std::string& message);
    void AnswerInterstitial(const std::shared_ptr<SimInterstitialAd>& ad, bool isFilled, const std::string& message);
    void AnswerBanner(const std::shared_ptr<SimBannerView>& ad, bool isFilled, const std::string& message);
    // Answers the loads under way of `kind` (all kinds when empty) for which `isDue` says so.
    template <class IsDue>
    int AnswerLoads(std::optional<AdKind> kind, bool isFilled, const std::string& message, IsDue&& isDue);
    void StartShow(AdKind kind, std::shared_ptr<SimInterstitialAd> interstitial);
    void KeepOverlay();
    void UpdateOverlayText();
    void KeepBannerStrips();
    std::vector<std::shared_ptr<SimInterstitialAd>> LiveInterstitials();
    std::vector<std::shared_ptr<SimBannerView>> LiveBanners();

    MainLoopQueue& queue_;
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
    SimRewardedVideoAd rewarded_;
    std::vector<std::weak_ptr<SimInterstitialAd>> interstitials_;
    std::vector<std::weak_ptr<SimBannerView>> banners_;
    std::vector<Strip> strips_;
    std::optional<Shown> shown_;
    std::vector<AdRequestRecord> requests_;
    AdFill fill_;
    double loadDelaySec_;
    double adLengthSec_;
};

} // namespace sim
