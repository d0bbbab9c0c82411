/*
 * Holds JSON values, reads them from text and writes them back. Parse hands the text to a Reader,
 * which descends through nested values with one shared position and stops at the first failure;
 * Dump walks the finished tree and appends to one string. The two halves are tied together: the
 * reader decides by the presence of a "." whether a number is a float, so FormatFloat adds one
 * where the value would otherwise be lost. Both also pass strings through the same UTF-8 decoder,
 * so malformed bytes turn into the same characters either way.
 */
#include "profile/JsonValue.h"

#include <charconv>
#include <cmath>
#include <cstring>

// ---- JsonObject -------------------------------------------------------------

JsonObject::JsonObject() = default;
// Goes through Set, so a repeated key keeps its first place but takes its last value: a=1, b=2,
// a=3 gives a=3, b=2.
JsonObject::JsonObject(std::initializer_list<Member> members) {
    for (const auto& m : members) Set(m.first, m.second);
}
JsonObject::JsonObject(const JsonObject&) = default;
JsonObject::JsonObject(JsonObject&&) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject&) = default;
JsonObject& JsonObject::operator=(JsonObject&&) noexcept = default;
JsonObject::~JsonObject() = default;

// A linear scan in insertion order, so the cost of a lookup grows with the number of members.
const JsonValue* JsonObject::Find(std::string_view key) const {
    for (const auto& m : members_)
        if (m.first == key) return &m.second;
    return nullptr;
}

JsonValue* JsonObject::Find(std::string_view key) {
    for (auto& m : members_)
        if (m.first == key) return &m.second;
    return nullptr;
}

// Replacing a value leaves the member where it was; only a new key goes to the end. This keeps
// keys unique and the written order steady across saves.
JsonValue& JsonObject::Set(std::string_view key, JsonValue value) {
    if (JsonValue* existing = Find(key)) {
        *existing = std::move(value);
        return *existing;
    }
    members_.emplace_back(std::string(key), std::move(value));
    return members_.back().second;
}

bool JsonObject::operator==(const JsonObject& other) const {
    // Order counts: objects with the same members added in a different order are not equal.
    return members_ == other.members_;
}

// ---- text of scalars ----------------------------------------------------------

const char* JsonValue::TypeName(Type type) {
    switch (type) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "a boolean";
        case Type::Int:
            return "an integer";
        case Type::Float:
            return "a float";
        case Type::String:
            return "text";
        case Type::Array:
            return "a list";
        case Type::Object:
            return "an object";
    }
    return "?";
}

namespace {
// What the reader makes of a number token that has no ".".
std::optional<int32_t> ReadInteger(std::string_view token) {
    // The whole token must be used up. "1e5" stops at the "e" and 2147483648 does not fit 32 bits,
    // so both give nullopt.
    int32_t value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

// Applies the same rule as Reader::Number, so a change to how numbers are read must be made here
// too, or FormatFloat will judge its text by the wrong reader.
bool ReadsBackAs(std::string_view text, float value) {
    if (text.find('.') == std::string_view::npos) {
        auto i = ReadInteger(text);
        return i && static_cast<float>(*i) == value;
    }
    float back = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    return ec == std::errc() && end == text.data() + text.size() && back == value;
}

// The point goes before the exponent, where the number grammar wants it: "1e+20" becomes
// "1.0e+20".
std::string WithPoint(std::string text) {
    if (text.find('.') != std::string::npos) return text;
    size_t e = text.find('e');
    if (e == std::string::npos) return text + ".0";
    text.insert(e, ".0");
    return text;
}
}  // namespace

std::string JsonValue::FormatFloat(float value) {
    // JSON has no infinities or NaN; such a value cannot have come from a valid read.
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    // Without a format argument, to_chars gives the shortest text that reads back to the same
    // float, in plain or exponent form, whichever is shorter.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Exponent forms carry no ".", and would read back as integers; whole numbers
    // beyond the 32-bit range would read back as 0. Both get a ".".
    if (text.find('e') != std::string::npos) return WithPoint(text);
    if (ReadsBackAs(text, value)) return text;
    // Reached by whole numbers too large for an integer: 4294967296 prints in plain form without a
    // point, fails the check, and is written as 4.2949673e+09 instead.
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return WithPoint(std::string(buffer, result.ptr));
}

// Text for display or conversion, not JSON: booleans are capitalised here, while DumpTo writes
// them in lower case. Null, lists and objects have no such text and give nullopt.
std::optional<std::string> JsonValue::ToText() const {
    switch (type()) {
        case Type::Bool:
            return AsBool() ? "True" : "False";
        case Type::Int:
            return std::to_string(AsInt());
        case Type::Float:
            return FormatFloat(AsFloat());
        case Type::String:
            return AsString();
        default:
            return std::nullopt;
    }
}

// ---- reader -------------------------------------------------------------------

namespace {
// Value, ObjectValue and ArrayValue call each other, so nesting in the input uses up call stack;
// this bounds it. The outermost value is at depth 0 and depth 256 is still accepted.
constexpr int kMaxDepth = 256;

uint32_t NextCodePoint(std::string_view text, size_t& i);  // the writer's decoder, below
void AppendUtf8(std::string& out, uint32_t cp);

// Bytes that are not UTF-8 read as U+FFFD, as the writer writes them: what is read
// is what a save keeps (two keys differing only in such bytes are one key).
void MakeUtf8(std::string& text) {
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return;
    std::string valid;
    for (size_t i = 0; i < text.size();) AppendUtf8(valid, NextCodePoint(text, i));
    text = std::move(valid);
}

// Does no checking of its own: callers must replace surrogates first and stay at or below
// U+10FFFF.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A recursive-descent parser for a single document. Each method starts at `pos_`, leaves it just
// past what it consumed, and returns false once something has failed; callers must then return
// false at once. Half-built values are simply dropped, since Document gives out nothing on
// failure.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Document(std::string* error) {
        // A leading UTF-8 byte order mark is skipped; anywhere else outside a string it is an
        // unexpected character.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        JsonValue value;
        bool ok = Value(value, 0);
        if (ok) {
            // Value skips the space before a value but not after it, so trailing space has to be
            // passed here before testing for leftover text.
            SkipSpace();
            if (pos_ != text_.size()) ok = Fail("unexpected text after the value");
        }
        if (!ok) {
            if (error) *error = error_;
            return std::nullopt;
        }
        return value;
    }

private:
    bool Fail(const char* why) {
        // The first message is kept. The offset is in bytes and marks where reading had got to,
        // which may be just past the offending character.
        if (error_.empty()) error_ = std::string(why) + " at offset " + std::to_string(pos_);
        return false;
    }

    void SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    bool Literal(std::string_view word) {
        // Compares only the length of the word, so "nullx" passes here and the "x" is refused by
        // whoever reads on.
        if (text_.substr(pos_, word.size()) != word) return Fail("unknown word");
        pos_ += word.size();
        return true;
    }

    bool Value(JsonValue& out, int depth) {
        if (depth > kMaxDepth) return Fail("nesting too deep");
        SkipSpace();
        if (pos_ >= text_.size()) return Fail("unexpected end of text");
        char c = text_[pos_];
        switch (c) {
            case '{':
                return ObjectValue(out, depth);
            case '[':
                return ArrayValue(out, depth);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = JsonValue(std::move(s));
                return true;
            }
            case 't':
                out = JsonValue(true);
                return Literal("true");
            case 'f':
                out = JsonValue(false);
                return Literal("false");
            case 'n':
                out = JsonValue();
                return Literal("null");
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return Number(out);
                return Fail("unexpected character");
        }
    }

    // Entered with `pos_` on the "{". The empty object is handled apart, because after a comma the
    // loop insists on another key: {"a":1,} fails with "expected a key".
    bool ObjectValue(JsonValue& out, int depth) {
        ++pos_;
        JsonObject object;
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            out = JsonValue(std::move(object));
            return true;
        }
        for (;;) {
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a key");
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != ':') return Fail("expected ':'");
            ++pos_;
            JsonValue value;
            if (!Value(value, depth + 1)) return false;
            // Set makes a repeated key in the text overwrite the earlier value instead of adding a
            // second member.
            object.Set(key, std::move(value));
            SkipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == '}') {
                ++pos_;
                out = JsonValue(std::move(object));
                return true;
            }
            return Fail("expected ',' or '}'");
        }
    }

    // Follows the same pattern as ObjectValue. In [1,] the "]" after the comma reaches Value,
    // which refuses it as an unexpected character.
    bool ArrayValue(JsonValue& out, int depth) {
        ++pos_;
        JsonValue::Array array;
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            out = JsonValue(std::move(array));
            return true;
        }
        for (;;) {
            JsonValue value;
            if (!Value(value, depth + 1)) return false;
            array.push_back(std::move(value));
            SkipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == ']') {
                ++pos_;
                out = JsonValue(std::move(array));
                return true;
            }
            return Fail("expected ',' or ']'");
        }
    }

    // Reads exactly four hex digits, in either case, and leaves `pos_` after them: 00e9 builds up
    // 0, 0, 14, 233.
    bool Hex4(uint32_t& out) {
        if (pos_ + 4 > text_.size()) return Fail("short \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text_[pos_++];
            uint32_t d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return Fail("bad \\u escape");
            out = out * 16 + d;
        }
        return true;
    }

    // Expects `pos_` on the opening quote and `out` empty. Scanning by byte is enough, as neither
    // a quote nor a backslash byte can occur inside a multi-byte UTF-8 character.
    bool String(std::string& out) {
        ++pos_;  // opening quote
        for (;;) {
            if (pos_ >= text_.size()) return Fail("unterminated text");
            char c = text_[pos_++];
            if (c == '"') {
                // Run once on the finished string, so raw bytes are judged as whole sequences and
                // not one by one as they arrive.
                MakeUtf8(out);
                return true;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) return Fail("unterminated escape");
            char e = text_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t cp = 0;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
                        size_t save = pos_;
                        pos_ += 2;
                        uint32_t low = 0;
                        if (!Hex4(low)) return false;
                        if (low >= 0xDC00 && low <= 0xDFFF) {
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        } else {
                            // The second escape is not a low half, so it is left to be read again
                            // as a character of its own; only the first one turns into U+FFFD.
                            pos_ = save;
                            cp = 0xFFFD;
                        }
                    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
                        cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    return Fail("unknown escape");
            }
        }
    }

    // Checks the JSON number grammar by hand first, because from_chars alone would let through
    // forms such as "1." that JSON does not have.
    bool Number(JsonValue& out) {
        size_t start = pos_;
        bool point = false;
        auto digits = [&] {
            size_t from = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            return pos_ > from;
        };
        if (text_[pos_] == '-') ++pos_;
        // A leading zero stands alone: for "012" the token is "0", and the caller then fails on
        // the "1".
        if (pos_ < text_.size() && text_[pos_] == '0') {
            ++pos_;
        } else if (!digits()) {
            return Fail("bad number");
        }
        if (pos_ < text_.size() && text_[pos_] == '.') {
            point = true;
            ++pos_;
            if (!digits()) return Fail("bad number");
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            if (!digits()) return Fail("bad number");
        }
        std::string_view token = text_.substr(start, pos_ - start);
        if (!point) {
            // An integer that does not fit, or a token with an exponent but no point, becomes 0
            // and the parse carries on: 3000000000 and 1e5 both read as 0.
            out = JsonValue(ReadInteger(token).value_or(0));
            return true;
        }
        float value = 0;
        auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // A value outside the float range, such as 1.0e99, also becomes 0 and does not fail the
        // document.
        if (ec != std::errc() || end != token.data() + token.size()) value = 0;
        out = JsonValue(value);
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
};

// ---- writer -------------------------------------------------------------------

void AppendEscape(std::string& out, uint32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at text[i]; malformed bytes decode as U+FFFD, one at a time.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 1) {
        ++i;
        return lead;
    }
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (size_t k = 1; k < length; ++k) {
        // Only the lead byte is skipped, and the bytes after it are tried afresh. E4 B8 41
        // therefore gives two U+FFFD and then "A", where Utf8::Next gives one.
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return cp;
}

void DumpString(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = NextCodePoint(s, i);
        if (cp == '"') {
            out += "\\\"";
        } else if (cp == '\\') {
            out += "\\\\";
        } else if (cp >= 0x20 && cp <= 0x7E) {
            out += static_cast<char>(cp);
        } else if (cp > 0xFFFF) {
            // Splits into a surrogate pair, the reverse of the sum in Reader::String: U+1F600
            // leaves 0xF600, which gives d83d and de00.
            cp -= 0x10000;
            AppendEscape(out, 0xD800 + (cp >> 10));
            AppendEscape(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendEscape(out, cp);
        }
    }
    out += '"';
}
}  // namespace

// `error` may be null, and is written only when parsing fails, so a caller cannot use it alone to
// tell success.
std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    return Reader(text).Document(error);
}

// Members come out in stored order with no spaces, so equal objects give equal text. Nested values
// go through DumpTo, which calls back here for objects.
void DumpObjectTo(std::string& out, const JsonObject& object) {
    out += '{';
    bool first = true;
    for (const auto& [key, v] : object.members()) {
        if (!first) out += ',';
        first = false;
        DumpString(out, key);
        out += ':';
        v.DumpTo(out);
    }
    out += '}';
}

// Lets an object be written directly, without first wrapping it in a JsonValue.
std::string JsonValue::Dump(const JsonObject& object) {
    std::string out;
    DumpObjectTo(out, object);
    return out;
}

std::string JsonValue::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void JsonValue::DumpTo(std::string& out) const {
    switch (type()) {
        case Type::Null:
            out += "null";
            break;
        case Type::Bool:
            out += AsBool() ? "true" : "false";
            break;
        case Type::Int:
            out += std::to_string(AsInt());
            break;
        case Type::Float:
            // A whole float within the 32-bit range can come out without a point: 2.0 is written
            // as "2" and reads back as an integer, with the value kept but not the type.
            out += FormatFloat(AsFloat());
            break;
        case Type::String:
            DumpString(out, AsString());
            break;
        case Type::Array: {
            out += '[';
            bool first = true;
            for (const auto& v : AsArray()) {
                if (!first) out += ',';
                first = false;
                v.DumpTo(out);
            }
            out += ']';
            break;
        }
        case Type::Object:
            DumpObjectTo(out, AsObject());
            break;
    }
}
