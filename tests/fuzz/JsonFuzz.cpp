// The profile's JSON reader: any bytes either parse or give an error, and what
// parses writes out as text that reads back as the same value and then writes
// out unchanged. Two changes are the writer's design: a whole float comes back
// as an integer (".0" is dropped) and bytes that are not UTF-8 come back as
// U+FFFD, so texts are compared in their written form.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "profile/JsonValue.h"

namespace {
bool IsNumber(const JsonValue& v) { return v.IsInt() || v.IsFloat(); }
double Number(const JsonValue& v) { return v.IsInt() ? v.AsInt() : v.AsFloat(); }

bool SameText(const std::string& a, const std::string& b) { return JsonValue(a).Dump() == JsonValue(b).Dump(); }

bool SameValue(const JsonValue& a, const JsonValue& b) {
    if (IsNumber(a) && IsNumber(b)) return Number(a) == Number(b);
    if (a.type() != b.type()) return false;
    if (a.IsArray()) {
        if (a.AsArray().size() != b.AsArray().size()) return false;
        for (size_t i = 0; i < a.AsArray().size(); ++i)
            if (!SameValue(a.AsArray()[i], b.AsArray()[i])) return false;
        return true;
    }
    if (a.IsObject()) {
        const auto& am = a.AsObject().members();
        const auto& bm = b.AsObject().members();
        if (am.size() != bm.size()) return false;
        for (size_t i = 0; i < am.size(); ++i)
            if (!SameText(am[i].first, bm[i].first) || !SameValue(am[i].second, bm[i].second)) return false;
        return true;
    }
    if (a.IsString()) return SameText(a.AsString(), b.AsString());
    return a == b;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto value = JsonValue::Parse(fuzz::Text(data, size), &error);
    if (!value) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string text = value->Dump();
    auto again = JsonValue::Parse(text, &error);
    if (!again || !SameValue(*value, *again)) std::abort();
    if (again->Dump() != JsonValue::Parse(again->Dump())->Dump()) std::abort();
    return 0;
}
