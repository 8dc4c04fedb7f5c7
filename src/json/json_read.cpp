#include "json/json_read.h"

#include <stdexcept>

namespace jsonread {

namespace {

using nlohmann::json;

struct TooDeep : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string LineColumn(const std::string& text, std::size_t offset) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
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

bool Parse(const std::string& text, json& out, std::string& error) {
    // The callback sees each value as it opens; the position of the one that went too deep is not
    // known there, so the message names the depth instead.
    auto limit = [](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= kMaxDepth)
            throw TooDeep("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return true;
    };
    try {
        out = json::parse(text, limit);
        return true;
    } catch (const json::parse_error& e) {
        error = LineColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": not valid JSON (" + e.what() + ")";
    } catch (const json::exception& e) {
        // out_of_range: a number that does not fit a double ("6e511").
        error = "1:1: not readable JSON (" + std::string(e.what()) + ")";
    } catch (const TooDeep& e) {
        error = "1:1: " + std::string(e.what());
    }
    out = json();
    return false;
}

std::string Shown(const json& v, std::size_t maxChars) {
    if (v.is_array()) return "a list of " + std::to_string(v.size()) + (v.size() == 1 ? " item" : " items");
    if (v.is_object()) return "an object with " + std::to_string(v.size()) + (v.size() == 1 ? " field" : " fields");
    // Replace, not throw, on a text that is not UTF-8.
    auto dump = [](const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); };
    std::string s = v.is_string() ? dump(json(v.get_ref<const std::string&>().substr(0, maxChars))) : dump(v);
    if (s.size() > maxChars) s = s.substr(0, maxChars > 3 ? maxChars - 3 : 0) + "...";
    return s;
}

} // namespace jsonread
