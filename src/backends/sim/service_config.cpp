/*
 * Turns the JSON text of a service configuration into settings, gathering messages about bad
 * fields instead of stopping at the first. ParseServiceConfig works on a copy of the caller's
 * settings; Reader walks an object's members and hands the known ones to a lambda, which checks
 * the value and stores it in that copy. A rejected value leaves the setting it was meant for as it
 * was, so the remaining good ones still take effect. The load functions add reading the file and
 * logging the messages.
 */
#include "backends/sim/service_config.h"

#include "backends/sim/data_file.h"
#include "platform/log.h"
#include "json/json_read.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <functional>
#include <map>

namespace sim {
namespace {

using nlohmann::json;

std::string Shown(const json& v) { return jsonread::Shown(v, 60); }

// The length must match exactly and lower-case letters are refused: with length 4, "0AF9" passes
// while "0af9" and "0AF" fail.
bool IsUpperHex(const std::string& s, std::size_t length) {
    if (s.size() != length) return false;
    // A plain char can be negative for bytes above 127, and isdigit is undefined for such values;
    // hence the cast.
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'F')) return false;
    return true;
}

bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// "ca-app-pub-" + 16-digit publisher number + "/" + 10-digit unit number.
bool IsAdUnit(const std::string& s) {
    const std::string prefix = "ca-app-pub-";
    // rfind with start position 0 can match only at the front, so this is a starts-with test.
    if (s.rfind(prefix, 0) != 0) return false;
    std::size_t slash = s.find('/');
    if (slash == std::string::npos) return false;
    std::string publisher = s.substr(prefix.size(), slash - prefix.size());
    // The unit is all that follows the first slash, so a second slash ends up here and fails the
    // digit check.
    std::string unit = s.substr(slash + 1);
    return publisher.size() == 16 && AllDigits(publisher) && unit.size() == 10 && AllDigits(unit);
}

bool IsPackageId(const std::string& s) {
    // At least one dot is needed and none may stand at either end: "com.maker.game" passes, "game"
    // and ".game" do not. The last line rejects empty parts, as in "com..game".
    if (s.empty() || s.front() == '.' || s.back() == '.' || s.find('.') == std::string::npos) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
    return s.find("..") == std::string::npos;
}

// The prefix is 8 characters long, so the size test requires something after it.
bool IsHttps(const std::string& s) { return s.rfind("https://", 0) == 0 && s.size() > 8; }

// Walks one object, reporting each problem against the file and the JSON path.
class Reader {
public:
    Reader(std::string name, std::vector<std::string>& problems) : name_(std::move(name)), problems_(problems) {}

    void Problem(const std::string& path, const std::string& what) {
        // With name "services.json" and path "/store/products/2/id", a message reads
        // "services.json /store/products/2/id: is missing".
        problems_.push_back(name_ + " " + path + ": " + what);
    }

    // Calls `each` for every member of the object at `path`, reporting keys that are not in `known`.
    bool Object(const json& v, const std::string& path, std::initializer_list<const char*> known,
                const std::function<void(const std::string& key, const json& value, const std::string& at)>& each) {
        if (!v.is_object()) {
            // The root is passed with an empty path, which would leave a gap in the message, so it
            // is shown as "/".
            Problem(path.empty() ? "/" : path, "must be an object, got " + Shown(v));
            return false;
        }
        for (auto it = v.begin(); it != v.end(); ++it) {
            bool isKnown = false;
            for (const char* k : known) isKnown = isKnown || it.key() == k;
            std::string at = path + "/" + it.key();
            if (!isKnown) {
                Problem(at, "unknown field");
                continue;
            }
            each(it.key(), it.value(), at);
        }
        // True means only that v was an object; unknown fields and problems raised inside each do
        // not change it.
        return true;
    }

    // Writes out only once the value has passed, so a caller's default survives a bad one. A null
    // valid accepts any string, including an empty one.
    void String(const json& v, const std::string& at, std::string& out, bool (*valid)(const std::string&),
                const char* expected) {
        if (!v.is_string()) {
            Problem(at, std::string("must be ") + expected + ", got " + Shown(v));
            return;
        }
        std::string s = v.get<std::string>();
        if (valid && !valid(s)) {
            Problem(at, std::string("must be ") + expected + ", got " + Shown(v));
            return;
        }
        out = s;
    }

    // `minText` is `min` as the message shows it.
    void Number(const json& v, const std::string& at, double& out, double min, const char* minText, bool minInclusive) {
        // The type test comes first because reading a double from a string, say, would throw.
        // minInclusive decides whether min itself is allowed: with min 0, a value of 0 passes as
        // ">=" and fails as ">".
        bool ok = v.is_number() && (minInclusive ? v.get<double>() >= min : v.get<double>() > min);
        if (!ok) {
            Problem(at,
                    std::string("must be a number ") + (minInclusive ? ">= " : "> ") + minText + ", got " + Shown(v));
            return;
        }
        out = v.get<double>();
    }

private:
    std::string name_;
    // Borrowed from the caller, so the list must outlive the Reader.
    std::vector<std::string>& problems_;
};

bool NonEmpty(const std::string& s) { return !s.empty(); }

void ReadAds(Reader& r, const json& v, const std::string& path, ServiceConfig& c) {
    r.Object(v, path, {"rewardedAdUnit", "interstitialAdUnit", "bannerAdUnit", "testDevices"},
             [&](const std::string& key, const json& value, const std::string& at) {
                 const char* unitForm = "an ad unit identifier \"ca-app-pub-<16 digits>/<10 digits>\"";
                 if (key == "rewardedAdUnit") r.String(value, at, c.rewardedAdUnit, IsAdUnit, unitForm);
                 if (key == "interstitialAdUnit") r.String(value, at, c.interstitialAdUnit, IsAdUnit, unitForm);
                 if (key == "bannerAdUnit") r.String(value, at, c.bannerAdUnit, IsAdUnit, unitForm);
                 if (key == "testDevices") {
                     if (!value.is_array() || value.size() != 6) {
                         r.Problem(at, "must be a list of 6 test-device identifiers, got " + Shown(value));
                         return;
                     }
                     // Entries are replaced in a copy and stored only if all six pass, so a list
                     // with one bad identifier changes nothing. They are assigned by index, so
                     // c.testDevices must already hold at least six.
                     std::vector<std::string> devices = c.testDevices;
                     bool ok = true;
                     for (std::size_t i = 0; i < value.size(); ++i) {
                         const json& d = value[i];
                         if (!d.is_string() || !IsUpperHex(d.get<std::string>(), 32)) {
                             r.Problem(at + "/" + std::to_string(i),
                                       "must be 32 upper-case hexadecimal digits, got " + Shown(d));
                             ok = false;
                             continue;
                         }
                         devices[i] = d.get<std::string>();
                     }
                     if (ok) c.testDevices = devices;
                 }
             });
}

void ReadStore(Reader& r, const json& v, const std::string& path, ServiceConfig& c) {
    r.Object(v, path, {"packageId", "products"}, [&](const std::string& key, const json& value, const std::string& at) {
        if (key == "packageId")
            r.String(value, at, c.storePackageId, IsPackageId, "a package id like \"com.maker.game\"");
        if (key != "products") return;
        if (!value.is_array()) {
            r.Problem(at, "must be a list of products, got " + Shown(value));
            return;
        }
        std::vector<StoreListing> listings;
        bool ok = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            StoreListing l;
            std::string itemPath = at + "/" + std::to_string(i);
            // Object stands left of && so it runs even after an earlier item cleared ok; the other
            // way round, later items would go unchecked.
            ok = r.Object(value[i], itemPath, {"id", "title", "price"},
                          [&](const std::string& k, const json& f, const std::string& fAt) {
                              if (k == "id") r.String(f, fAt, l.id, NonEmpty, "a non-empty product id");
                              if (k == "title") r.String(f, fAt, l.title, nullptr, "a string");
                              if (k == "price") r.String(f, fAt, l.price, NonEmpty, "a non-empty price text");
                          }) &&
                 ok;
            // An empty id covers four cases: the item is not an object, or its id is absent, of
            // the wrong type or empty. Only the absent one is reported here, since Object or
            // String has already reported the others.
            if (l.id.empty()) {
                if (value[i].is_object() && !value[i].contains("id")) r.Problem(itemPath + "/id", "is missing");
                ok = false;
                continue;
            }
            listings.push_back(l);
        }
        if (ok) c.storeListings = listings;
    });
}

void ReadSim(Reader& r, const json& v, const std::string& path, ServiceConfig& c) {
    r.Object(v, path, {"adLoadDelaySec", "adFill", "adLengthSec", "billingInitDelaySec"},
             [&](const std::string& key, const json& value, const std::string& at) {
                 if (key == "adLoadDelaySec") r.Number(value, at, c.adLoadDelaySec, 0, "0", true);
                 if (key == "adLengthSec") r.Number(value, at, c.adLengthSec, 0, "0", false);
                 if (key == "billingInitDelaySec") {
                     if (!value.is_number())
                         r.Problem(at, "must be a number (negative: on command), got " + Shown(value));
                     else
                         c.billingInitDelaySec = value.get<double>();
                 }
                 if (key == "adFill") {
                     static const std::map<std::string, AdFill> fills = {
                         {"always", AdFill::Always}, {"never", AdFill::Never}, {"manual", AdFill::Manual}};
                     // Values that are not strings go straight to end(), since reading them as a
                     // string would throw; they then share the message for unknown words.
                     auto it = value.is_string() ? fills.find(value.get<std::string>()) : fills.end();
                     if (it == fills.end())
                         r.Problem(at, "must be \"always\", \"never\" or \"manual\", got " + Shown(value));
                     else
                         c.adFill = it->second;
                 }
             });
}

} // namespace

std::vector<std::string> ParseServiceConfig(const std::string& text, const std::string& name, ServiceConfig& config) {
    std::vector<std::string> problems;
    json root;
    std::string error;
    // Text that does not parse leaves config untouched and gives a single problem.
    if (!jsonread::Parse(text, root, error)) {
        problems.push_back(name + ":" + error);
        return problems;
    }
    Reader r(name, problems);
    ServiceConfig c = config;
    r.Object(root, "", {"ads", "store", "links", "games", "sim"},
             [&](const std::string& key, const json& value, const std::string& at) {
                 if (key == "ads") ReadAds(r, value, at, c);
                 if (key == "store") ReadStore(r, value, at, c);
                 if (key == "sim") ReadSim(r, value, at, c);
                 if (key == "links")
                     r.Object(value, at, {"privacyPolicy", "videoChannel"},
                              [&](const std::string& k, const json& f, const std::string& fAt) {
                                  if (k == "privacyPolicy")
                                      r.String(f, fAt, c.privacyPolicyUrl, IsHttps, "an https:// link");
                                  if (k == "videoChannel")
                                      r.String(f, fAt, c.videoChannelUrl, IsHttps, "an https:// link");
                              });
                 if (key == "games")
                     r.Object(value, at, {"serviceId", "achievement500Coins"},
                              [&](const std::string& k, const json& f, const std::string& fAt) {
                                  if (k == "serviceId")
                                      r.String(f, fAt, c.gamesServiceId, AllDigits, "a string of digits");
                                  if (k == "achievement500Coins")
                                      r.String(f, fAt, c.achievement500Coins, NonEmpty, "a non-empty identifier");
                              });
             });
    // Copied back even when problems were found: with a bad adLengthSec and a good adFill, adFill
    // changes and adLengthSec keeps the caller's value.
    config = c;
    return problems;
}

std::vector<std::string> LoadServiceConfig(const std::string& path, ServiceConfig& config) {
    std::optional<std::string> text = ReadDataFile(path);
    // Having no file is not a problem: config keeps what the caller put in it and the returned
    // list is empty.
    if (!text) {
        platform::LogInfo("config", path + " not found; using the built-in service settings");
        return {};
    }
    return ParseServiceConfig(*text, path, config);
}

ServiceConfig LoadServiceConfigOrDefaults(const std::string& path) {
    ServiceConfig config;
    // Problems become warnings rather than a failure, so the caller gets the defaults plus
    // whichever settings were accepted.
    for (const std::string& problem : LoadServiceConfig(path, config)) platform::LogWarning("config", problem);
    return config;
}

} // namespace sim
