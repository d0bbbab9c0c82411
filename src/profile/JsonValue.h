#pragma once
// The profile's JSON value. Its number rules are the profile's own, not
// general JSON's: a number written without "." reads as a 32-bit integer (0 when
// it does not fit), one with "." as a 32-bit float. The writer emits compact
// JSON, objects in the order their keys were first added, floats in their
// shortest round-trip form (1.0 is written 1) and every character outside
// printable ASCII as a lower-case \uXXXX escape.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class JsonValue;

// An object that keeps its keys in first-added order.
class JsonObject {
public:
    using Member = std::pair<std::string, JsonValue>;

    JsonObject();
    JsonObject(std::initializer_list<Member> members);
    JsonObject(const JsonObject&);
    JsonObject(JsonObject&&) noexcept;
    JsonObject& operator=(const JsonObject&);
    JsonObject& operator=(JsonObject&&) noexcept;
    ~JsonObject();

    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Replaces the value of an existing key in place, or appends the key.
    JsonValue& Set(std::string_view key, JsonValue value);
    // Defined below JsonValue: the member type must be complete first (clang).
    size_t size() const;
    bool empty() const;
    const std::vector<Member>& members() const { return members_; }

    bool operator==(const JsonObject& other) const;

private:
    std::vector<Member> members_;
};

class JsonValue {
public:
    enum class Type { Null, Bool, Int, Float, String, Array, Object };
    using Array = std::vector<JsonValue>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : data_(value) {}
    JsonValue(int32_t value) : data_(value) {}
    JsonValue(float value) : data_(value) {}
    JsonValue(const char* value) : data_(std::string(value)) {}
    JsonValue(std::string value) : data_(std::move(value)) {}
    JsonValue(std::string_view value) : data_(std::string(value)) {}
    JsonValue(Array value) : data_(std::move(value)) {}
    JsonValue(JsonObject value) : data_(std::move(value)) {}
    // Doubles and wider integers would silently change type or range.
    JsonValue(double) = delete;
    JsonValue(int64_t) = delete;

    Type type() const { return static_cast<Type>(data_.index()); }
    bool IsNull() const { return type() == Type::Null; }
    bool IsBool() const { return type() == Type::Bool; }
    bool IsInt() const { return type() == Type::Int; }
    bool IsFloat() const { return type() == Type::Float; }
    bool IsString() const { return type() == Type::String; }
    bool IsArray() const { return type() == Type::Array; }
    bool IsObject() const { return type() == Type::Object; }

    // Checked accessors: the caller has tested the type.
    bool AsBool() const { return std::get<bool>(data_); }
    int32_t AsInt() const { return std::get<int32_t>(data_); }
    float AsFloat() const { return std::get<float>(data_); }
    const std::string& AsString() const { return std::get<std::string>(data_); }
    const Array& AsArray() const { return std::get<Array>(data_); }
    Array& AsArray() { return std::get<Array>(data_); }
    const JsonObject& AsObject() const { return std::get<JsonObject>(data_); }
    JsonObject& AsObject() { return std::get<JsonObject>(data_); }

    // The text of a scalar as the profile's parsed reads see it: strings as they
    // are, integers in decimal, floats in their written form, booleans as
    // "True"/"False". Null, lists and objects have no text.
    std::optional<std::string> ToText() const;
    static const char* TypeName(Type type);

    bool operator==(const JsonValue& other) const { return data_ == other.data_; }

    // Parses a whole document; on failure returns nothing and, when asked, says
    // where and why.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);
    std::string Dump() const;
    // The same as Dump of a value holding the object, without copying it.
    static std::string Dump(const JsonObject& object);
    // The writer's form of a float (shortest round trip; always reads back as the
    // same value under the profile's rules).
    static std::string FormatFloat(float value);

private:
    friend void DumpObjectTo(std::string& out, const JsonObject& object);
    void DumpTo(std::string& out) const;

    std::variant<std::monostate, bool, int32_t, float, std::string, Array, JsonObject> data_;
};

inline size_t JsonObject::size() const { return members_.size(); }
inline bool JsonObject::empty() const { return members_.empty(); }
