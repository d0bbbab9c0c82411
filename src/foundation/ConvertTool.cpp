/*
 * Parses text into numbers, booleans and vectors, and writes floats back as text. The
 * optional-returning parsers report bad text as an empty result, while StringToVector3 goes
 * through Parse<float> and throws ConvertError. Numbers use std::from_chars and std::to_chars, so
 * the locale has no effect.
 */
#include "foundation/ConvertTool.h"

#include <cctype>
#include <cmath>

namespace {
std::string_view TrimSpace(std::string_view s) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    std::string_view t = TrimSpace(text);
    // from_chars takes "-" but not "+"; a sign must be followed by a digit or ".".
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5.
        if (!t.empty() && (t.front() == '-' || t.front() == '+')) return std::nullopt;
    }
    if (t.empty()) return std::nullopt;
    N value{};
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<N>)
        r = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    else
        r = std::from_chars(t.data(), t.data() + t.size(), value, 10);
    // The whole text must be used up: "12a" stops at the "a" and is refused, as is a value too
    // large for N.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    // The general format also accepts "inf" and "nan", which are refused here.
    if constexpr (std::is_floating_point_v<N>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int> ConvertTool::ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<long long> ConvertTool::ParseInt64(std::string_view text) {
    return ParseNumber<long long>(text);
}
std::optional<float> ConvertTool::ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<bool> ConvertTool::ParseBool(std::string_view text) {
    std::string_view t = TrimSpace(text);
    // Only a is lowered, so b must be given in lower case. The cast keeps negative char values out
    // of std::tolower, which is not defined for them.
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        return true;
    };
    if (same(t, "true")) return true;
    if (same(t, "false")) return false;
    return std::nullopt;
}

Vector3 ConvertTool::StringToVector3(std::string_view str, char split, bool haveBrackets) {
    if (haveBrackets) {
        if (str.size() < 2)
            throw ConvertError("'" + std::string(str) + "' is too short for a bracketed vector");
        str = str.substr(1, str.size() - 2);
    }
    auto pieces = StringToAnyTypeArray<std::string>(str, split);
    if (!pieces || pieces->size() < 3)
        throw ConvertError("'" + std::string(str) + "' has fewer than three numbers");
    // Pieces after the third are ignored: "1*2*3*x" split at "*" gives (1, 2, 3).
    return {Parse<float>((*pieces)[0]), Parse<float>((*pieces)[1]), Parse<float>((*pieces)[2])};
}

std::string ConvertTool::ToText(float value) {
    // The shortest form of a float fits well within 32 characters, so the conversion cannot run
    // out of room.
    char buffer[32];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}
