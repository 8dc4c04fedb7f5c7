#include "content/levels/level_loader.h"

#include "platform/files.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace content {

namespace {

using nlohmann::json;

// "true" for booleans, 5 for numbers, "abc" with quotes for texts; long values are cut.
std::string Shown(const json& v) {
    std::string s = v.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

bool CheckValue(const json& v, const ParamSpec& spec, ObjectParams::Value& out) {
    switch (spec.type) {
    case ParamType::Number:
    case ParamType::Integer: {
        if (!v.is_number()) return false;
        double d = v.get<double>();
        if (spec.type == ParamType::Integer && d != std::floor(d)) return false;
        if (spec.hasMin && (spec.minExclusive ? d <= spec.min : d < spec.min)) return false;
        if (spec.hasMax && d > spec.max) return false;
        out = d;
        return true;
    }
    case ParamType::Bool:
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
        return true;
    case ParamType::Text:
        if (!v.is_string()) return false;
        out = v.get<std::string>();
        return true;
    case ParamType::Choice:
        if (!v.is_string()) return false;
        for (const std::string& c : spec.choices)
            if (c == v.get<std::string>()) {
                out = c;
                return true;
            }
        return false;
    }
    return false;
}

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
    for (const ParamSpec& spec : specs) {
        auto it = obj.find(spec.name);
        if (it == obj.end()) {
            if (spec.required)
                problems.push_back(where + ": \"" + spec.name + "\" is missing (" + spec.Describe() + ")");
            else
                out.Set(spec.name, DefaultOf(spec));
            continue;
        }
        ObjectParams::Value v;
        if (CheckValue(*it, spec, v))
            out.Set(spec.name, std::move(v));
        else
            problems.push_back(where + ": \"" + spec.name + "\" must be " + spec.Describe() + ", got " + Shown(*it));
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

// Line and column (1-based) of byte `offset` in `text`.
std::string LineColumn(const std::string& text, size_t offset) {
    int line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

} // namespace

const std::vector<ParamSpec>& LevelHeaderParams() {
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
    size_t before = problems.size();
    out = LevelFile{};
    out.path = displayPath;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        problems.push_back(displayPath + ":" + LineColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": not valid JSON (" +
                           e.what() + ")");
        return false;
    }
    if (!doc.is_object()) {
        problems.push_back(displayPath + " (level): must be a JSON object, got " + Shown(doc));
        return false;
    }

    ObjectParams header;
    CheckParams(doc, LevelHeaderParams(), displayPath + " (level)", "a level", {"objects"}, header, problems);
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
        at += " (" + kind + ")";
        if (!spec) {
            problems.push_back(at + ": unknown kind \"" + kind + "\"; known kinds: " + kinds.KnownKinds());
            continue;
        }
        LevelObject lo;
        lo.kind = kind;
        lo.index = static_cast<int>(i);
        CheckParams(o, spec->params, at, kind, {"kind", "comment"}, lo.params, problems);
        players += kind == "player";
        coins += kind == "coin";
        out.objects.push_back(std::move(lo));
    }
    // A level is played by one character and won at its last coin.
    if (kinds.Find("player") && players != 1)
        problems.push_back(displayPath + " (level): needs exactly one \"player\" object, found " +
                           std::to_string(players));
    if (kinds.Find("coin") && coins == 0)
        problems.push_back(displayPath + " (level): has no \"coin\" object, so it could never be won");
    return problems.size() == before;
}

bool LoadLevel(const std::string& path, const std::string& displayPath, const KindRegistry& kinds, LevelFile& out,
               std::vector<std::string>& problems) {
    std::string text, error;
    if (!platform::GetFiles().ReadText(path, text, error)) {
        out = LevelFile{};
        out.path = displayPath;
        problems.push_back(displayPath + ": " + error);
        return false;
    }
    return ParseLevel(text, displayPath, kinds, out, problems);
}

} // namespace content
