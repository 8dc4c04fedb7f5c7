/*
 * Describes the parameters an object kind takes, holds one object's values and keeps the list of
 * kinds. A ParamSpec is started by a static maker and narrowed by chained calls; the loader checks
 * JSON against it and fills ObjectParams, which factories read back by name. The getters do not
 * fail: a missing name or another stored type gives zero, false or an empty text.
 */
#include "content/levels/level_kinds.h"

#include <cmath>
#include <sstream>

namespace content {

namespace {

// Default stream formatting keeps six significant digits and drops trailing zeros, so 50.0 reads
// "50" and 0.5 reads "0.5".
std::string FormatNumber(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

ParamSpec ParamSpec::Number(std::string name, std::string unit) {
    ParamSpec p;
    p.name = std::move(name);
    p.type = ParamType::Number;
    p.unit = std::move(unit);
    return p;
}

ParamSpec ParamSpec::Integer(std::string name) {
    ParamSpec p;
    p.name = std::move(name);
    p.type = ParamType::Integer;
    return p;
}

ParamSpec ParamSpec::Bool(std::string name) {
    ParamSpec p;
    p.name = std::move(name);
    p.type = ParamType::Bool;
    return p;
}

ParamSpec ParamSpec::Text(std::string name) {
    ParamSpec p;
    p.name = std::move(name);
    p.type = ParamType::Text;
    return p;
}

ParamSpec ParamSpec::Choice(std::string name, std::vector<std::string> choices) {
    ParamSpec p;
    p.name = std::move(name);
    p.type = ParamType::Choice;
    p.choices = std::move(choices);
    return p;
}

// Pass 0.0 rather than 0: an int converts equally well to double and to bool, so the call would be
// ambiguous and not compile.
ParamSpec& ParamSpec::Optional(double defaultValue) {
    required = false;
    number = defaultValue;
    return *this;
}

ParamSpec& ParamSpec::Optional(bool defaultValue) {
    required = false;
    flag = defaultValue;
    return *this;
}

// A string literal passed to Optional would convert to bool and set `flag`, so texts and choices
// take their default here.
ParamSpec& ParamSpec::OptionalText(std::string defaultValue) {
    required = false;
    text = std::move(defaultValue);
    return *this;
}

ParamSpec& ParamSpec::AtLeast(double value, bool exclusive) {
    hasMin = true;
    min = value;
    minExclusive = exclusive;
    return *this;
}

ParamSpec& ParamSpec::AtMost(double value) {
    hasMax = true;
    max = value;
    return *this;
}

std::string ParamSpec::Describe() const {
    std::string what;
    switch (type) {
    case ParamType::Number: what = "a number"; break;
    case ParamType::Integer: what = "a whole number"; break;
    case ParamType::Bool: return "true or false";
    case ParamType::Text: return "a text";
    case ParamType::Choice: {
        what = "one of ";
        for (size_t i = 0; i < choices.size(); ++i) what += (i ? ", \"" : "\"") + choices[i] + "\"";
        return what;
    }
    }
    // An inclusive range reads "from 1 to 3"; an exclusive minimum of 0 with a maximum of 5 falls
    // through to "a number > 0 and <= 5".
    if (hasMin && hasMax && !minExclusive) return what + " from " + FormatNumber(min) + " to " + FormatNumber(max);
    if (hasMin) what += (minExclusive ? " > " : " >= ") + FormatNumber(min);
    if (hasMax) what += std::string(hasMin ? " and" : "") + " <= " + FormatNumber(max);
    return what;
}

// The loader applies this magnitude before the spec's own minimum and maximum, so an AtMost above
// it has no effect.
double ParamSpec::Limit() const {
    if (unit == "m") return 50;    // a level is about 17 x 9 m; markers may lie a little outside
    if (unit == "m/s") return 100; // the character runs 1.7 m/s
    if (unit == "s") return 3600;
    return 1000; // s/m, kg, whole numbers and plain factors
}

std::string ParamSpec::DescribeLimit() const {
    std::string limit = FormatNumber(Limit());
    return "must lie within -" + limit + " to " + limit + (unit.empty() ? "" : " " + unit);
}

float ObjectParams::Number(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return 0;
    const double* v = std::get_if<double>(&it->second);
    return v ? static_cast<float>(*v) : 0.f;
}

int ObjectParams::Integer(const std::string& name) const {
    // The detour through float is exact for whole numbers the loader accepts, which stay within
    // 1000 in magnitude.
    return static_cast<int>(std::lround(static_cast<double>(Number(name))));
}

bool ObjectParams::Bool(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return false;
    const bool* v = std::get_if<bool>(&it->second);
    return v && *v;
}

std::string ObjectParams::Text(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return {};
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

void KindRegistry::Add(KindSpec spec) {
    auto has = [&](const char* n) {
        for (const ParamSpec& p : spec.params)
            if (p.name == n) return true;
        return false;
    };
    // Position first, so messages and documentation list it first.
    if (!has("y")) spec.params.insert(spec.params.begin(), ParamSpec::Number("y"));
    // Inserted at the front after y, so x ends up first: a kind with only "size" becomes x, y,
    // size.
    if (!has("x")) spec.params.insert(spec.params.begin(), ParamSpec::Number("x"));
    for (KindSpec& k : kinds_)
        if (k.kind == spec.kind) {
            // Replacing in place keeps the kind's position in registration order.
            k = std::move(spec);
            return;
        }
    // Growing the vector may move its elements, so a pointer from Find must not be kept across an
    // Add.
    kinds_.push_back(std::move(spec));
}

const KindSpec* KindRegistry::Find(const std::string& kind) const {
    for (const KindSpec& k : kinds_)
        if (k.kind == kind) return &k;
    return nullptr;
}

std::string KindRegistry::KnownKinds() const {
    std::string out;
    for (const KindSpec& k : kinds_) out += (out.empty() ? "" : ", ") + k.kind;
    return out;
}

} // namespace content
