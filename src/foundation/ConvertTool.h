#pragma once
// Delimited text to and from arrays and lists. "No array" (the null of the
// tables and the profile) is an empty optional, distinct from an empty array.
// Numbers use "." as the decimal point and no group separators.
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/Vector3.h"

// A piece of text that does not convert; ends the calling operation.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConvertTool {
public:
    // Decimal integer with optional sign and surrounding white space.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<long long> ParseInt64(std::string_view text);
    // Decimal fraction (exponent allowed) with optional sign and surrounding white space.
    static std::optional<float> ParseFloat(std::string_view text);
    // "true" or "false" in any letter case, surrounding white space allowed.
    static std::optional<bool> ParseBool(std::string_view text);

    // One piece converted to T (int, float or std::string); throws ConvertError.
    template <class T>
    static T Parse(std::string_view piece) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(piece);
        } else if constexpr (std::is_same_v<T, int>) {
            if (auto v = ParseInt(piece)) return *v;
            throw ConvertError("'" + std::string(piece) + "' is not an integer");
        } else if constexpr (std::is_same_v<T, float>) {
            if (auto v = ParseFloat(piece)) return *v;
            throw ConvertError("'" + std::string(piece) + "' is not a number");
        } else {
            static_assert(sizeof(T) == 0, "ConvertTool converts int, float and std::string");
        }
    }

    // Empty text gives no array; otherwise one element per piece, empty pieces included.
    template <class T>
    static std::optional<std::vector<T>> StringToAnyTypeArray(std::string_view str, char split) {
        if (str.empty()) return std::nullopt;
        std::vector<T> out;
        size_t start = 0;
        while (true) {
            size_t at = str.find(split, start);
            out.push_back(Parse<T>(
                str.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
            if (at == std::string_view::npos) break;
            start = at + 1;
        }
        return out;
    }
    // Lists and arrays are the same growable sequence here; both names stay for callers.
    template <class T>
    static std::optional<std::vector<T>> StringToAnyTypeList(std::string_view str, char split) {
        return StringToAnyTypeArray<T>(str, split);
    }

    // No array gives no text; an empty array gives "".
    template <class T>
    static std::optional<std::string> AnyTypeArrayToString(const std::optional<std::vector<T>>& tArray,
                                                           std::string_view split) {
        if (!tArray) return std::nullopt;
        return Join(*tArray, split);
    }
    template <class T>
    static std::optional<std::string> AnyTypeListToString(const std::optional<std::vector<T>>& tList,
                                                          std::string_view split) {
        return AnyTypeArrayToString(tList, split);
    }
    template <class T>
    static std::string Join(const std::vector<T>& items, std::string_view split) {
        std::string out;
        for (size_t i = 0; i < items.size(); ++i) {
            if (i) out += split;
            out += ToText(items[i]);
        }
        return out;
    }

    // A new array: the old elements, then `newItem`; no array gives {newItem}.
    template <class T>
    static std::vector<T> AnyTypeArrayAddItem(const std::optional<std::vector<T>>& array, T newItem) {
        std::vector<T> out = array ? *array : std::vector<T>{};
        out.push_back(std::move(newItem));
        return out;
    }

    // With `haveBrackets` the first and last characters are dropped; the first three
    // pieces are x, y, z. Fewer than three pieces throws ConvertError.
    static Vector3 StringToVector3(std::string_view str, char split, bool haveBrackets);

    // Plain decimal for integers, the shortest round-trip form for floats.
    static std::string ToText(int value) { return std::to_string(value); }
    static std::string ToText(long long value) { return std::to_string(value); }
    static std::string ToText(float value);
    static std::string ToText(const std::string& value) { return value; }
};
