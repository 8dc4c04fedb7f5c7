#pragma once

#include "platform/game_object.h"

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace content {

enum class ParamType { Number, Integer, Bool, Text, Choice };

/// One parameter of an object kind (or of the level itself) as a level file writes it.
struct ParamSpec {
    std::string name;
    ParamType type = ParamType::Number;
    bool required = true;
    double number = 0; ///< default of Number, Integer
    bool flag = false; ///< default of Bool
    std::string text;  ///< default of Text, Choice
    bool hasMin = false;
    bool minExclusive = false;
    double min = 0;
    bool hasMax = false;
    double max = 0;
    std::vector<std::string> choices; ///< Choice only
    std::string unit;                 ///< for the documentation: "m", "m/s", "s"

    static ParamSpec Number(std::string name, std::string unit = "m");
    static ParamSpec Integer(std::string name);
    static ParamSpec Bool(std::string name);
    static ParamSpec Text(std::string name);
    static ParamSpec Choice(std::string name, std::vector<std::string> choices);

    ParamSpec& Optional(double defaultValue);
    ParamSpec& Optional(bool defaultValue);
    ParamSpec& OptionalText(std::string defaultValue);
    /// Values must be >= `value` (or > `value` when `exclusive`).
    ParamSpec& AtLeast(double value, bool exclusive = false);
    ParamSpec& AtMost(double value);

    /// "a number > 0", "a whole number from 1 to 3", "true or false", "one of \"blue\", \"pink\"".
    std::string Describe() const;
    /// The largest magnitude a number may have, by its unit: lengths within a level's world, sane
    /// speeds, times and masses. Guards the float conversion and the physics against absurd values.
    double Limit() const;
    /// "must lie within -50 to 50 m", for messages.
    std::string DescribeLimit() const;
};

/// The checked parameters of one object: every parameter of its kind, defaults filled in.
class ObjectParams {
public:
    using Value = std::variant<double, bool, std::string>;

    void Set(const std::string& name, Value v) { values_[name] = std::move(v); }
    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    float Number(const std::string& name) const;
    int Integer(const std::string& name) const;
    bool Bool(const std::string& name) const;
    std::string Text(const std::string& name) const;
    platform::Vector2 Position() const { return {Number("x"), Number("y")}; }
    /// The level's world (1 to 3), set by the level builder for per-world art; 1 when unset.
    int World() const { return Has("world") ? Integer("world") : 1; }

private:
    std::map<std::string, Value, std::less<>> values_;
};

/// Builds an object of one kind under `levelRoot` (a template being filled), from checked parameters.
/// A factory may add several objects (a platform and its end marker).
using PrefabFactory = std::function<void(platform::GameObject& levelRoot, const ObjectParams& params)>;

/// A kind of level object: its name in level files, its parameters and its factory.
struct KindSpec {
    std::string kind;
    std::string summary; ///< one line for docs/levels.md
    std::vector<ParamSpec> params;
    PrefabFactory build;
};

/// The kinds level files may use. Open: subsystems with their own objects (hazards) add theirs.
class KindRegistry {
public:
    /// Adds or replaces the kind `spec.kind`. Every kind takes "x" and "y"; they are added when absent.
    void Add(KindSpec spec);
    /// Null for an unknown kind.
    const KindSpec* Find(const std::string& kind) const;
    const std::vector<KindSpec>& kinds() const { return kinds_; }
    /// "box, coin, key" in registration order, for messages.
    std::string KnownKinds() const;

private:
    std::vector<KindSpec> kinds_;
};

} // namespace content
