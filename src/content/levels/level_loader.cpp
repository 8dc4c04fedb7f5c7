/*
 * Reads a level's JSON, checks it against the header's and the kinds' parameter specs and fills a
 * LevelFile. LoadLevel fetches the text and hands it to ParseLevel, which runs the header and then
 * each object through CheckParams. Problems are collected as messages instead of stopping at the
 * first one; only a text that does not parse or a document or object list of the wrong shape or
 * size ends the work early. A level is valid when its own pass added no message.
 */
#include "content/levels/level_loader.h"

#include "platform/files.h"
#include "json/json_read.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace content {

namespace {

using nlohmann::json;

// "true" for booleans, 5 for numbers, "abc" with quotes for texts; long values are cut.
std::string Shown(const json& v) { return jsonread::Shown(v); }

// WrongType also covers a value outside the spec's own minimum, maximum or choices, because its
// message prints Describe(), which names them. OutOfRange is for the general limit of the unit,
// printed by DescribeLimit().
enum class Check { Ok, WrongType, OutOfRange };

// Writes `out` only when it returns Ok.
Check CheckValue(const json& v, const ParamSpec& spec, ObjectParams::Value& out) {
    switch (spec.type) {
    case ParamType::Number:
    case ParamType::Integer: {
        if (!v.is_number()) return Check::WrongType;
        double d = v.get<double>();
        // Past these a float turns into infinity and the physics gives up on the level.
        if (!std::isfinite(d) || std::fabs(d) > spec.Limit()) return Check::OutOfRange;
        // Tests the value, not how it is written: 3.0 passes as a whole number, 2.5 does not.
        if (spec.type == ParamType::Integer && d != std::floor(d)) return Check::WrongType;
        // With AtLeast(0, true) a 0 is refused and 0.1 passes; with AtLeast(1) a 1 passes.
        if (spec.hasMin && (spec.minExclusive ? d <= spec.min : d < spec.min)) return Check::WrongType;
        if (spec.hasMax && d > spec.max) return Check::WrongType;
        // Whole numbers are stored as double too, the type ObjectParams::Integer looks for.
        out = d;
        return Check::Ok;
    }
    case ParamType::Bool:
        if (!v.is_boolean()) return Check::WrongType;
        out = v.get<bool>();
        return Check::Ok;
    case ParamType::Text:
        if (!v.is_string()) return Check::WrongType;
        out = v.get<std::string>();
        return Check::Ok;
    case ParamType::Choice:
        if (!v.is_string()) return Check::WrongType;
        for (const std::string& c : spec.choices)
            if (c == v.get<std::string>()) {
                out = c;
                return Check::Ok;
            }
        return Check::WrongType;
    }
    return Check::WrongType;
}

// Defaults do not go through CheckValue, so a spec must give one that meets its own range or
// choices.
ObjectParams::Value DefaultOf(const ParamSpec& spec) {
    switch (spec.type) {
    case ParamType::Number:
    case ParamType::Integer: return spec.number;
    case ParamType::Bool: return spec.flag;
    case ParamType::Text:
    case ParamType::Choice: return spec.text;
    }
    return spec.number;
}

std::string ParamNames(const std::vector<ParamSpec>& specs) {
    std::string out;
    for (const ParamSpec& p : specs) out += (out.empty() ? "" : ", ") + p.name;
    return out;
}

// Checks the members of `obj` against `specs`; `where` opens every message.
void CheckParams(const json& obj, const std::vector<ParamSpec>& specs, const std::string& where,
                 const std::string& owner, const std::vector<std::string>& alsoAllowed, ObjectParams& out,
                 std::vector<std::string>& problems) {
    // Two passes: this one finds missing and bad values, the next finds fields no spec names. A
    // misspelt required field is therefore reported twice, as missing and as unknown. `obj` must
    // be a JSON object, since key() throws for other types; both calls in ParseLevel check that
    // first.
    for (const ParamSpec& spec : specs) {
        auto it = obj.find(spec.name);
        if (it == obj.end()) {
            // A required field that is missing stays unset in `out`, as does one with a bad value;
            // the message is what makes the level invalid.
            if (spec.required)
                problems.push_back(where + ": \"" + spec.name + "\" is missing (" + spec.Describe() + ")");
            else
                out.Set(spec.name, DefaultOf(spec));
            continue;
        }
        ObjectParams::Value v;
        switch (CheckValue(*it, spec, v)) {
        case Check::Ok: out.Set(spec.name, std::move(v)); break;
        case Check::WrongType:
            problems.push_back(where + ": \"" + spec.name + "\" must be " + spec.Describe() + ", got " + Shown(*it));
            break;
        case Check::OutOfRange:
            problems.push_back(where + ": \"" + spec.name + "\" is out of range: " + spec.DescribeLimit() + ", got " +
                               Shown(*it));
            break;
        }
    }
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (const ParamSpec& spec : specs) known = known || spec.name == it.key();
        for (const std::string& a : alsoAllowed) known = known || a == it.key();
        if (!known)
            problems.push_back(where + ": unknown field \"" + it.key() + "\"; " + owner + " takes " +
                               ParamNames(specs));
    }
}

} // namespace

const std::vector<ParamSpec>& LevelHeaderParams() {
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const std::vector<ParamSpec> params = {
        ParamSpec::Text("title").OptionalText(""),       ParamSpec::Integer("worldValue").AtLeast(1).AtMost(3),
        ParamSpec::Integer("levelAreavalue").AtLeast(1), ParamSpec::Number("PosX").Optional(0.0),
        ParamSpec::Number("PosY").Optional(0.0),         ParamSpec::Bool("isPosY").Optional(false),
        ParamSpec::Number("templateY").Optional(0.0),
    };
    return params;
}

bool ParseLevel(const std::string& text, const std::string& displayPath, const KindRegistry& kinds, LevelFile& out,
                std::vector<std::string>& problems) {
    // The list may already hold messages of other levels, as LevelLibrary passes one list for all
    // files. With 2 messages on entry, this level is valid if there are still 2 at the end.
    size_t before = problems.size();
    // Clears what an earlier use left behind, so each early return below leaves isValid false with
    // the path set.
    out = LevelFile{};
    out.path = displayPath;
    json doc;
    std::string error;
    if (!jsonread::Parse(text, doc, error)) {
        problems.push_back(displayPath + ":" + error);
        return false;
    }
    if (!doc.is_object()) {
        problems.push_back(displayPath + " (level): must be a JSON object, got " + Shown(doc));
        return false;
    }

    // Parsing goes on after a bad header, so the objects' problems show up in the same run. A
    // field that failed its check is unset and reads as zero, false or empty here.
    ObjectParams header;
    CheckParams(doc, LevelHeaderParams(), displayPath + " (level)", "a level", {"objects", "comment"}, header,
                problems);
    out.title = header.Text("title");
    out.worldValue = header.Integer("worldValue");
    out.levelAreavalue = header.Integer("levelAreavalue");
    out.PosX = header.Number("PosX");
    out.PosY = header.Number("PosY");
    out.isPosY = header.Bool("isPosY");
    out.templateY = header.Number("templateY");

    auto objects = doc.find("objects");
    if (objects == doc.end()) {
        problems.push_back(displayPath + " (level): \"objects\" is missing (a list of objects)");
        return false;
    }
    if (!objects->is_array()) {
        problems.push_back(displayPath + " (level): \"objects\" must be a list of objects, got " + Shown(*objects));
        return false;
    }
    // Checked before the loop, so an oversized list adds one message and none of its entries are
    // looked at; exactly kMaxLevelObjects is still accepted.
    if (objects->size() > kMaxLevelObjects) {
        problems.push_back(displayPath + " (level): \"objects\" holds " + std::to_string(objects->size()) +
                           " objects; a level takes at most " + std::to_string(kMaxLevelObjects));
        return false;
    }
    int players = 0, coins = 0;
    for (size_t i = 0; i < objects->size(); ++i) {
        const json& o = (*objects)[i];
        std::string at = displayPath + " /objects/" + std::to_string(i);
        if (!o.is_object()) {
            problems.push_back(at + ": must be an object with a \"kind\", got " + Shown(o));
            continue;
        }
        auto kindIt = o.find("kind");
        if (kindIt == o.end() || !kindIt->is_string()) {
            problems.push_back(
                at + ": \"kind\" " +
                (kindIt == o.end() ? std::string("is missing") : "must be a text, got " + Shown(*kindIt)) +
                " (one of " + kinds.KnownKinds() + ")");
            continue;
        }
        std::string kind = kindIt->get<std::string>();
        const KindSpec* spec = kinds.Find(kind);
        // From here on messages carry the kind as well, such as "content/levels/level_03.json
        // /objects/4 (coin)".
        at += " (" + kind + ")";
        if (!spec) {
            problems.push_back(at + ": unknown kind \"" + kind + "\"; known kinds: " + kinds.KnownKinds());
            continue;
        }
        LevelObject lo;
        lo.kind = kind;
        // The index in the file, not in out.objects: if entry 1 is skipped above, entry 2 is
        // stored second but keeps index 2.
        lo.index = static_cast<int>(i);
        CheckParams(o, spec->params, at, kind, {"kind", "comment"}, lo.params, problems);
        // Counted even when the parameters had problems, so a player with a bad "x" does not also
        // raise the message about the number of players. Entries skipped above do not count.
        players += kind == "player";
        coins += kind == "coin";
        out.objects.push_back(std::move(lo));
    }
    // A level is played by one character and won at its last coin.
    if (kinds.Find("player") && players != 1)
        problems.push_back(displayPath + " (level): needs exactly one \"player\" object, found " +
                           std::to_string(players));
    // Like the player rule, this applies only if the registry has the kind, so a registry without
    // "coin" can accept a level that has none.
    if (kinds.Find("coin") && coins == 0)
        problems.push_back(displayPath + " (level): has no \"coin\" object, so it could never be won");
    out.isValid = problems.size() == before;
    return out.isValid;
}

bool LoadLevel(const std::string& path, const std::string& displayPath, const KindRegistry& kinds, LevelFile& out,
               std::vector<std::string>& problems) {
    std::string text, error;
    if (!platform::GetFiles().ReadText(path, text, error)) {
        // ParseLevel is not reached on this path, so the same reset is done here; the caller gets
        // an empty, invalid level that still names its file.
        out = LevelFile{};
        out.path = displayPath;
        problems.push_back(displayPath + ": " + error);
        return false;
    }
    return ParseLevel(text, displayPath, kinds, out, problems);
}

} // namespace content
