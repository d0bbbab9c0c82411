#pragma once
// Name <-> value tables for the game's enumerations. Each enumeration lists its
// names once by specialising EnumTraits:
//
//   template <> struct EnumTraits<ItemType> {
//       static constexpr EnumEntry<ItemType> entries[] = {{ItemType::Coin, "Coin"}, ...};
//   };
//
// Parsing is case-sensitive, as the tables and the profile write the names.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumTraits;

// The name of a value, or its decimal number when it has no name.
template <class E>
std::string EnumName(E value) {
    for (const auto& e : EnumTraits<E>::entries)
        if (e.value == value) return std::string(e.name);
    return std::to_string(static_cast<long long>(value));
}

template <class E>
bool EnumIsDefined(E value) {
    for (const auto& e : EnumTraits<E>::entries)
        if (e.value == value) return true;
    return false;
}

// By exact name; with allowNumber, a decimal integer text is taken as the value
// (defined or not, as the engine's enum parser does).
template <class E>
std::optional<E> EnumParse(std::string_view text, bool allowNumber = true) {
    for (const auto& e : EnumTraits<E>::entries)
        if (e.name == text) return e.value;
    if (allowNumber) {
        std::string_view t = text;
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        long long n = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (ec == std::errc() && end == t.data() + t.size() && !t.empty()) return static_cast<E>(n);
    }
    return std::nullopt;
}
