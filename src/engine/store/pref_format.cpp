/*
 * Turns a map of preferences into checked text and back. EncodePrefs writes the header and the
 * entries, then an end line with the entry count and a CRC of everything before it. DecodePrefs
 * goes the other way round: it checks the header, the end line and the CRC before it parses any
 * entry, and hands over the result only when all of it has passed. Escaping keeps raw tabs and
 * newlines out of keys and strings, which is what lets the decoder split on them.
 */
#include "engine/store/pref_format.h"

#include "engine/parse_number.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace engine {
namespace {

constexpr std::string_view kMagic = "dorvel-prefs 1\n";
constexpr std::string_view kMagicName = "dorvel-prefs ";
constexpr std::string_view kEndTag = "end\t";

// CRC-32 (the zlib one), four bytes a step: the byte-at-a-time loop was most of an encode.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 4>;

// t[0] is the usual table for one byte, with the polynomial in reflected form: for i = 128, seven
// shifts leave 1 and the eighth step gives 0xEDB88320. t[k][i] is the effect of byte i followed by
// k zero bytes, which lets Crc32 look up four bytes independently and combine them with XOR.
constexpr CrcTables MakeCrcTables() {
    CrcTables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (std::uint32_t i = 0; i < 256; ++i)
        for (int k = 1; k < 4; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}

constexpr CrcTables kCrc = MakeCrcTables();

// The cases follow the order of the alternatives in PrefValue, so reordering that variant would
// mislabel entries. DecodeEntry compares against the same three words.
const char* TypeName(const PrefValue& value) {
    switch (value.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    std::optional<T> value = engine::ParseNumber<T>(text);
    if (value) out = *value;
    return value.has_value();
}

std::string LineError(int line, std::string_view what) {
    return "line " + std::to_string(line) + ": " + std::string(what);
}

// Splits "a<TAB>b<TAB>c" into exactly three fields.
bool SplitThree(std::string_view line, std::string_view (&fields)[3]) {
    for (int i = 0; i < 2; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return false;
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    // Escaped text holds no raw tab, so a third one means a malformed line. Empty fields pass: an
    // empty string value is simply nothing after the second tab.
    if (line.find('\t') != std::string_view::npos) return false;
    fields[2] = line;
    return true;
}

bool DecodeEntry(std::string_view line, int lineNo, PrefMap& out, std::string& error) {
    std::string_view f[3];
    if (!SplitThree(line, f)) {
        error = LineError(lineNo, "not a KEY<TAB>TYPE<TAB>VALUE entry");
        return false;
    }
    std::string key;
    if (!Unescape(f[0], key)) {
        error = LineError(lineNo, "bad escape in the key");
        return false;
    }
    PrefValue value;
    if (f[1] == "int") {
        int v = 0;
        if (!ParseNumber(f[2], v)) {
            error = LineError(lineNo, "bad int value");
            return false;
        }
        value = v;
    } else if (f[1] == "float") {
        float v = 0;
        if (!ParseNumber(f[2], v)) {
            error = LineError(lineNo, "bad float value");
            return false;
        }
        value = v;
    } else if (f[1] == "string") {
        std::string v;
        if (!Unescape(f[2], v)) {
            error = LineError(lineNo, "bad escape in the string value");
            return false;
        }
        value = std::move(v);
    } else {
        error = LineError(lineNo, "unknown type");
        return false;
    }
    // Keys are compared after unescaping, so "a" and "\x61" count as the same key.
    if (!out.emplace(std::move(key), std::move(value)).second) {
        error = LineError(lineNo, "key given twice");
        return false;
    }
    return true;
}

} // namespace

// The bytes are combined by shifts, so the result does not depend on the machine's byte order.
// Seven bytes take one step of four and three single steps; empty input gives 0.
std::uint32_t Crc32(std::string_view data) {
    std::uint32_t c = 0xFFFFFFFFu;
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    std::size_t n = data.size();
    for (; n >= 4; n -= 4, p += 4) {
        c ^= static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
             static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
        // The lowest byte came first in the data and has three more after it in this step, hence
        // table 3; the last byte has none and uses table 0.
        c = kCrc[3][c & 0xFF] ^ kCrc[2][(c >> 8) & 0xFF] ^ kCrc[1][(c >> 16) & 0xFF] ^ kCrc[0][c >> 24];
    }
    for (; n > 0; --n, ++p) c = kCrc[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Copies runs of plain bytes in one go; `plainFrom` is where the current run starts. For a, tab, b
// the tab at index 1 flushes "a", sets `plainFrom` to 2 and adds its escape, and the last append
// adds "b".
void AppendEscaped(std::string& out, std::string_view text) {
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative values and escaped
        // as control bytes.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != 0x7f && c != '\\') continue;
        out.append(text, plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: {
            static const char kHex[] = "0123456789abcdef";
            const char escaped[4] = {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
            out.append(escaped, 4);
        }
        }
    }
    out.append(text, plainFrom);
}

// On failure `out` keeps the part decoded so far. `text` must not point into `out`, which is
// cleared first.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 'x': {
            // `i` is at the x, and both digits must lie inside the text. "\x41" has size 4 and i =
            // 1, so 3 < 4 passes and gives 4 * 16 + 1 = 65, an "A"; "\x4" has size 3 and fails.
            if (i + 2 >= text.size()) return false;
            const int hi = HexDigit(text[i + 1]);
            const int lo = HexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

void AppendFloat(std::string& out, float value) {
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec; // 32 bytes hold the longest float
    out.append(buf, ptr);
}

// Adds no line break; the caller ends the line.
void AppendEntry(std::string& out, std::string_view key, const PrefValue& value) {
    AppendEscaped(out, key);
    out += '\t';
    out += TypeName(value);
    out += '\t';
    if (const int* i = std::get_if<int>(&value)) {
        out += std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&value)) {
        AppendFloat(out, *f);
    } else {
        AppendEscaped(out, std::get<std::string>(value));
    }
}

std::string EncodePrefs(const PrefMap& values) {
    std::string out;
    out.reserve(kMagic.size() + values.size() * 32 + 32);
    out += kMagic;
    for (const auto& [key, value] : values) {
        AppendEntry(out, key, value);
        out += '\n';
    }
    char end[48];
    // The CRC is taken while `out` holds just the header and the entries, the same bytes
    // DecodePrefs checks as `body`. The longest end line, with a 20-digit count, is 34 characters
    // and fits the buffer.
    std::snprintf(end, sizeof end, "end\t%zu\t%08x\n", values.size(), static_cast<unsigned>(Crc32(out)));
    out += end;
    return out;
}

bool DecodePrefs(std::string_view data, PrefMap& out, std::string& error) {
    if (data.empty()) {
        error = "the file is empty";
        return false;
    }
    if (data.substr(0, kMagicName.size()) != kMagicName) {
        error = "not a preference file";
        return false;
    }
    // The name alone matched above, so a file with another version number is told apart from a
    // foreign one.
    if (data.substr(0, kMagic.size()) != kMagic) {
        error = "unknown format version";
        return false;
    }
    // The end line is the last line, so a file cut anywhere has lost it or part of it.
    if (data.back() != '\n') {
        error = "truncated: the last line is cut";
        return false;
    }
    // The search starts before the final newline, to find the one that ends the previous line. A
    // file with nothing but the header finds none: npos + 1 wraps to 0, which the next check
    // rejects.
    const std::size_t lastStart = data.find_last_of('\n', data.size() - 2) + 1;
    const std::string_view endLine = data.substr(lastStart, data.size() - 1 - lastStart);
    if (lastStart < kMagic.size() || endLine.substr(0, kEndTag.size()) != kEndTag) {
        error = "truncated: the end marker is missing";
        return false;
    }
    const std::string_view endFields = endLine.substr(kEndTag.size());
    const std::size_t tab = endFields.find('\t');
    std::size_t count = 0;
    std::uint32_t crc = 0;
    // After the tab come exactly eight digits: for a count of 12 the tab is at index 2 and the
    // fields are 2 + 9 = 11 characters long.
    if (tab == std::string_view::npos || tab + 9 != endFields.size() || !ParseNumber(endFields.substr(0, tab), count)) {
        error = "bad end marker";
        return false;
    }
    {
        // Lowercase only, as written: otherwise a flipped case bit would go unseen.
        const std::string_view hex = endFields.substr(tab + 1);
        if (hex.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
            error = "bad end marker";
            return false;
        }
        const char* end = hex.data() + hex.size();
        auto [ptr, ec] = std::from_chars(hex.data(), end, crc, 16);
        if (ec != std::errc() || ptr != end) {
            error = "bad end marker";
            return false;
        }
    }
    const std::string_view body = data.substr(0, lastStart);
    const std::uint32_t actual = Crc32(body);
    if (actual != crc) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "checksum mismatch: the file says %08x, its contents give %08x",
                      static_cast<unsigned>(crc), static_cast<unsigned>(actual));
        error = buf;
        return false;
    }

    PrefMap values;
    std::string_view rest = body.substr(kMagic.size());
    int lineNo = 1;
    while (!rest.empty()) {
        ++lineNo;
        const std::size_t nl = rest.find('\n');
        if (!DecodeEntry(rest.substr(0, nl), lineNo, values, error)) return false;
        // `body` ends in a newline, so `nl` is always found here; with npos, nl + 1 would be 0 and
        // the loop would not advance.
        rest.remove_prefix(nl + 1);
    }
    // Repeated keys have already been refused, so the map's size equals the number of entry lines.
    if (values.size() != count) {
        error = "the end marker counts " + std::to_string(count) + " entries, the file holds " +
                std::to_string(values.size());
        return false;
    }
    // `out` is first touched here, after the last check, so a failed decode leaves the caller's
    // map as it was.
    out = std::move(values);
    return true;
}

} // namespace engine
