/*
 * Loads, repairs, reads, changes and saves the player's profile, which is held as two JSON
 * objects: the live one and the default one from the resources. InitData must load the default
 * first, because first runs, resets and missing keys are all filled from it. Typed getters go
 * through ReadOrRepair, which fetches a value, checks it and puts the default's value in place of
 * one it refuses. Setters change only the live object in memory, and SaveData enciphers it and
 * writes it to disk. Once an unreadable file could not be set aside, saveBlocked_ stops saving
 * until the next InitData.
 */
#include "profile/PlayerData.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <type_traits>

#include "data/DataError.h"
#include "data/ModelData.h"
#include "foundation/ConvertTool.h"
#include "foundation/GlobalConst.h"
#include "foundation/FileTool.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "profile/DesCode.h"

namespace {
constexpr const char* kTag = "PlayerData";

// Builds the key's name for log and error messages: "Item" and "Coin" give "Item" -> "Coin", and
// an empty second key leaves just the first.
std::string KeyPath(std::string_view key, std::string_view second) {
    std::string path = "\"" + std::string(key) + "\"";
    if (!second.empty()) path += " -> \"" + std::string(second) + "\"";
    return path;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from `b` as `a`
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char above ASCII may
               // have, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string TimestampForFileName() {
    std::time_t now = std::chrono::system_clock::to_time_t(PlayerData::Now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // Local time without colons or spaces, so that the text can be part of a file name.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

// The number of levels when the level table can say, else no upper limit: a
// table that cannot be read reports its own error where the race uses it.
int LevelLimit() {
    if (!GlobalConst::seams.levelCount) return INT_MAX;
    try {
        const int count = GlobalConst::seams.levelCount();
        // A count below 1 would make the range 1 to count empty, and then even the default's level
        // would be refused; it is treated as no limit instead.
        return count >= 1 ? count : INT_MAX;
    } catch (const DataError&) {
        return INT_MAX;
    }
}

// Whether the character table has the row of `modelId` (a level-0 id reads as
// level 1). Without the table nothing can be judged, and the id is taken.
bool IsKnownCharacter(int modelId) {
    try {
        return ModelData::Instance().HasRow(ModelData::GetValidId(modelId));
    } catch (const DataError&) {
        return true;
    }
}

// The sum is formed in 64 bits and then clamped, so INT_MAX plus 1 stays 2147483647. Callers pass
// amounts that come from an int, so the 64-bit sum itself cannot overflow.
int SaturatingAdd(int a, long long b) {
    return static_cast<int>(std::clamp(static_cast<long long>(a) + b, static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}
}  // namespace

// With the hooks cleared, Now returns the system clock again, Report does nothing and IsGuangDian
// is false.
void PlayerData::Hooks::Reset() {
    AchievementCheck = nullptr;
    AchievementIds = nullptr;
    AchievementRefreshAlreadyDone = nullptr;
    RefreshDoubleCoinShow = nullptr;
    PayVersionType = nullptr;
    Now = nullptr;
}

// Constructing the object already reads the disk and may write to it: a first run saves the
// default profile, and an unreadable file is renamed.
PlayerData::PlayerData() {
    InitData("PlayerData");
}

std::chrono::system_clock::time_point PlayerData::Now() {
    return Hooks::Now ? Hooks::Now() : std::chrono::system_clock::now();
}

std::string PlayerData::DateTimeText(std::chrono::system_clock::time_point moment) {
    std::time_t t = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // Four-digit years give 19 characters and the terminator, which fits the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// ---- loading and saving ---------------------------------------------------------

std::string PlayerData::FilePath() const {
    // The full path is for direct file system calls and messages; the FileTool calls here take the
    // bare DataFileName.
    return FileTool::RootPath() + DataFileName;
}

// Returns whether a usable default was read. On failure the default becomes an empty object, so
// nothing from an earlier load stays behind as a fallback, and InitData uses the result to decide
// whether a first profile may be saved.
bool PlayerData::LoadDefault() {
    std::string resource = "Data/" + DataFileName;
    auto text = Resources::LoadText(resource);
    if (!text) {
        Log::Error(kTag, "the default profile " + resource + " is missing from the resources");
        miniOriginalFileJsonData = JsonObject();
        return false;
    }
    std::string error;
    auto parsed = JsonValue::Parse(*text, &error);
    // Valid JSON of another type, such as a list, is refused as well; `error` is then empty and
    // the message goes without a reason.
    if (!parsed || !parsed->IsObject()) {
        Log::Error(kTag, "the default profile " + resource + " is not a JSON object" +
                             (error.empty() ? std::string() : ": " + error));
        miniOriginalFileJsonData = JsonObject();
        return false;
    }
    miniOriginalFileJsonData = std::move(parsed->AsObject());
    return true;
}

void PlayerData::InitData(const std::string& fileName) {
    DataFileName = fileName;
    // The block belongs to the previously loaded file, so a new load starts without it.
    saveBlocked_ = false;
    // This has to come before the stored file is looked at, since every path below takes something
    // from the default.
    bool defaultOk = LoadDefault();
    if (!FileTool::IsFileExists(DataFileName)) {
        miniJsonData = miniOriginalFileJsonData;
        // A broken build must not leave an empty profile behind as if it were the player's.
        if (defaultOk) SaveData();
        return;
    }

    // The steps run in order: read, decipher, parse, check for an object. The first one that fails
    // leaves its reason in `why` and falls through to the reset; only full success returns early.
    // A variable declared in one condition stays in scope for the later branches, which is how
    // `plain` reaches the parser.
    auto line = FileTool::ReadFile(DataFileName, true);
    std::string why;
    if (!line) {
        why = "the file cannot be read";
    } else if (line->empty() || EqualsIgnoreCase(*line, "null")) {
        why = "the file is empty";
    } else if (auto plain = DesCode::DecryptDES(*line, DesCode::PassWord()); !plain) {
        // The key comes from the device, so a profile that was enciphered under another key ends
        // here.
        why = "it does not decipher under this device's key";
    } else if (auto parsed = JsonValue::Parse(*plain, &why); !parsed) {
        why = "its JSON is malformed (" + why + ")";
    } else if (!parsed->IsObject()) {
        why = std::string("it holds ") + JsonValue::TypeName(parsed->type()) + " instead of an object";
    } else {
        miniJsonData = std::move(parsed->AsObject());
        // Runs after the live object is in place, because it compares that object with the
        // default. What it adds is in memory only until the next save.
        CopyMissingObjects();
        return;
    }
    ResetToDefault(why);
}

// Sets the bad file aside before anything is saved, because SaveData writes to the same path. If
// that fails, saving is blocked and the player continues on the default in memory.
void PlayerData::ResetToDefault(const std::string& why) {
    if (!KeepUnreadableFile(why)) saveBlocked_ = true;
    miniJsonData = miniOriginalFileJsonData;
    // An empty default means that the resource failed to load, and an empty profile must not be
    // written as the player's.
    if (!saveBlocked_ && !miniOriginalFileJsonData.empty()) SaveData();
}

// Moves the file away under a new name and returns false only when it could be neither renamed nor
// copied.
bool PlayerData::KeepUnreadableFile(const std::string& why) {
    namespace fs = std::filesystem;
    const std::string path = FilePath();
    std::string kept = path + ".unreadable-" + TimestampForFileName();
    std::error_code ec;
    // The time has a resolution of one second, so a second bad file within it would get the same
    // name; the suffixes -2, -3 and so on keep the earlier copy from being replaced.
    for (int n = 2; fs::exists(kept, ec); ++n)
        kept = path + ".unreadable-" + TimestampForFileName() + "-" + std::to_string(n);
    fs::rename(path, kept, ec);
    // When renaming fails, a copy is enough: the original stays at its path, and a later save may
    // replace it because its content has been kept.
    if (ec) {
        std::error_code copyError;
        fs::copy_file(path, kept, copyError);
        if (copyError) {
            Log::Error(kTag,
                       "the stored profile " + path + " cannot be read (" + why +
                           ") and cannot be set aside (" + ec.message() +
                           "); playing on the default profile without saving, so that it stays untouched");
            return false;
        }
    }
    Log::Warning(kTag, "the stored profile " + path + " cannot be read (" + why + "); it was kept as " +
                           kept + " and a fresh profile was started");
    return true;
}

// Makes sure that the top-level objects of the default exist in the live profile. One missing key
// inside an object that is present is not added here; GetProperty fills it when it is first read.
void PlayerData::CopyMissingObjects() {
    for (const auto& [key, value] : miniOriginalFileJsonData.members()) {
        // Plain values are skipped, as they too are filled in or repaired when they are read.
        if (!value.IsObject()) continue;
        const JsonValue* live = miniJsonData.Find(key);
        if (live && live->IsObject()) continue;
        // `live` is set here only when the key exists with another type, so the two messages tell
        // a wrong value from a missing one.
        if (live) {
            Log::Warning(kTag, "profile key \"" + key + "\" held " + live->Dump() +
                                   " instead of an object; replaced by the default's");
        } else {
            Log::Info(kTag, "profile key \"" + key + "\" was missing; taken from the default profile");
        }
        miniJsonData.Set(key, value);
    }
}

// Writes the live object as one enciphered text. Failures to encipher and file errors are logged
// and returned as false, so a caller has to look at the result to know whether the profile reached
// the disk.
bool PlayerData::SaveData() {
    const std::string path = FilePath();
    // Saving now would overwrite the only copy of a profile that could not be read.
    if (saveBlocked_) {
        Log::Error(kTag, "not saving: the unreadable profile " + path + " could not be set aside");
        return false;
    }
    auto cipher = DesCode::EncryptDES(JsonValue::Dump(miniJsonData), DesCode::PassWord());
    if (!cipher) {
        Log::Error(kTag, "cannot save the profile: the device key cannot encipher it");
        return false;
    }
    try {
        // Written through a temporary file and renamed over the old one, so a
        // crash or a full disk mid-save leaves the previous profile whole.
        FileTool::createORwriteFile(DataFileName, *cipher);
    } catch (const FileError& e) {
        Log::Error(kTag, std::string("cannot save the profile, the previous one is kept: ") + e.what());
        return false;
    }
    return true;
}

// ---- reading with merge -----------------------------------------------------------

const JsonValue& PlayerData::GetProperty(std::string_view keyName) {
    // The reference points into the object's vector of members. Adding a key may move them, so it
    // should be used before the next call that can add one.
    if (const JsonValue* live = miniJsonData.Find(keyName)) return *live;
    const JsonValue* fallback = miniOriginalFileJsonData.Find(keyName);
    if (!fallback)
        throw ProfileError("profile key " + KeyPath(keyName, {}) +
                           " is in neither the stored nor the default profile");
    // The default is copied into the live profile, so later reads find it there and the next save
    // stores it.
    return miniJsonData.Set(keyName, *fallback);
}

// Gives the live object under a key for reading or changing. If the key is missing or holds
// another type, the default's whole object is put in its place first, and the call throws when the
// default has no object there either.
JsonObject& PlayerData::LiveObject(std::string_view keyName) {
    JsonValue* live = miniJsonData.Find(keyName);
    if (live && live->IsObject()) return live->AsObject();
    const JsonValue* fallback = miniOriginalFileJsonData.Find(keyName);
    if (!fallback || !fallback->IsObject())
        throw ProfileError("profile key " + KeyPath(keyName, {}) +
                           " is not an object in the stored or the default profile");
    return miniJsonData.Set(keyName, *fallback).AsObject();
}

const JsonValue& PlayerData::GetProperty(std::string_view keyName, std::string_view secondKeyName) {
    // This may replace the outer value, so it comes before the lookup of the second key.
    JsonObject& object = LiveObject(keyName);
    if (const JsonValue* live = object.Find(secondKeyName)) return *live;
    const JsonValue* defaults = miniOriginalFileJsonData.Find(keyName);
    const JsonValue* fallback =
        defaults && defaults->IsObject() ? defaults->AsObject().Find(secondKeyName) : nullptr;
    if (!fallback)
        throw ProfileError("profile key " + KeyPath(keyName, secondKeyName) +
                           " is in neither the stored nor the default profile");
    // Only the one missing key is copied; its neighbours in the live object keep the player's
    // values.
    return object.Set(secondKeyName, *fallback);
}

void PlayerData::SetProperty(std::string_view keyName, JsonValue value) {
    miniJsonData.Set(keyName, std::move(value));
}

void PlayerData::SetProperty(std::string_view keyName, std::string_view secondKeyName, JsonValue value) {
    // The outer object must exist in the live or the default profile, or LiveObject throws. The
    // second key may be new and is then appended.
    LiveObject(keyName).Set(secondKeyName, std::move(value));
}

// ---- read styles --------------------------------------------------------------------

const JsonValue& PlayerData::Value(std::string_view key, std::string_view second) {
    // An empty second key means a top-level value throughout the read and write methods, so a key
    // that is itself empty cannot be reached inside an object.
    return second.empty() ? GetProperty(key) : GetProperty(key, second);
}

void PlayerData::Mismatch(std::string_view key, std::string_view second, const char* expected,
                          const JsonValue& found) {
    // Always throws. ReadOrRepair depends on that, since it goes on to use the repaired value
    // without another test.
    throw ProfileError("profile key " + KeyPath(key, second) + ": expected " + expected + ", found " +
                       found.Dump());
}

// Looks only at the default and changes nothing; it returns null when the key is absent or the
// outer value is not an object.
const JsonValue* PlayerData::DefaultValue(std::string_view key, std::string_view second) const {
    const JsonValue* top = miniOriginalFileJsonData.Find(key);
    if (!top || second.empty()) return top;
    return top->IsObject() ? top->AsObject().Find(second) : nullptr;
}

// A stored value that `read` refuses (wrong JSON type or out of range) is replaced
// by the default profile's value with a log line, so that one bad key does not
// stop every operation that reads it; the rest of the profile is kept. Only when
// the default cannot stand in either does the read end the operation.
namespace {
// What a read expects, as text only when a value fails (reads run every step).
template <class E>
std::string Describe(const E& expected) {
    // `expected` is either a fixed text or a function that builds one, so a range is put into
    // words only when a message needs it.
    if constexpr (std::is_invocable_v<const E&>)
        return expected();
    else
        return std::string(expected);
}
}  // namespace

// `read` returns a T when it accepts the value and nothing when it refuses. T may itself be an
// optional, as with the lists: an accepted "no list" is then a present outer value and does not
// trigger a repair.
template <class T, class Read, class Expected>
T PlayerData::ReadOrRepair(std::string_view key, std::string_view second, const Expected& expected, Read read) {
    const JsonValue& stored = Value(key, second);
    if (std::optional<T> value = read(stored)) return *value;
    const JsonValue* fallback = DefaultValue(key, second);
    // The default must pass the same check. If it is refused as well, the read throws and the
    // stored value stays as it was.
    std::optional<T> repaired = fallback ? read(*fallback) : std::nullopt;
    if (!repaired) Mismatch(key, second, Describe(expected).c_str(), stored);
    // Logged before the replacement, while `stored` still refers to the refused value.
    Log::Warning(kTag, "profile key " + KeyPath(key, second) + ": expected " + Describe(expected) + ", found " +
                           stored.Dump() + "; the default's " + fallback->Dump() + " takes its place");
    JsonValue copy = *fallback;  // `stored` is replaced below
    second.empty() ? SetProperty(key, std::move(copy)) : SetProperty(key, second, std::move(copy));
    return *repaired;
}

namespace {
// Both bounds are included. The JSON type must be an integer: the text "5" is refused here, though
// the parsed reads accept it.
std::optional<int> TypedInt(const JsonValue& v, int lo, int hi) {
    if (!v.IsInt() || v.AsInt() < lo || v.AsInt() > hi) return std::nullopt;
    return v.AsInt();
}

// Turns a scalar into text and parses that, so a number and its quoted form give the same result.
// A stored 1.0 has the text 1 and can therefore pass as an integer. Null, lists and objects are
// refused before `parse` is called.
template <class Parse>
auto Parsed(const JsonValue& v, Parse parse) -> decltype(parse(std::string_view())) {
    auto text = v.ToText();
    if (!text) return std::nullopt;
    return parse(*text);
}

std::string RangeText(const char* what, long long lo, long long hi) {
    return std::string(what) + " from " + std::to_string(lo) + " to " + std::to_string(hi);
}
}  // namespace

int PlayerData::ReadTypedInt(std::string_view key, std::string_view second) {
    // The bounds cover the whole int range, so only a wrong JSON type can be refused.
    return ReadOrRepair<int>(key, second, "an integer",
                             [](const JsonValue& v) { return TypedInt(v, INT_MIN, INT_MAX); });
}

int PlayerData::ReadTypedIntIn(std::string_view key, int lo, int hi) {
    // The captures by reference are sound because both functions are called only while
    // ReadOrRepair runs.
    return ReadOrRepair<int>(key, {}, [&] { return RangeText("an integer", lo, hi); },
                             [&](const JsonValue& v) { return TypedInt(v, lo, hi); });
}

bool PlayerData::ReadTypedBool(std::string_view key, std::string_view second) {
    return ReadOrRepair<bool>(key, second, "true or false", [](const JsonValue& v) -> std::optional<bool> {
        if (!v.IsBool()) return std::nullopt;
        return v.AsBool();
    });
}

bool PlayerData::ReadParsedBool(std::string_view key, std::string_view second) {
    // A stored boolean goes through the parser as "True" or "False", so both forms take one path.
    return ReadOrRepair<bool>(key, second, "a boolean or its text", [](const JsonValue& v) {
        return Parsed(v, [](std::string_view t) { return ConvertTool::ParseBool(t); });
    });
}

int PlayerData::ReadParsedInt(std::string_view key, std::string_view second) {
    return ReadOrRepair<int>(key, second, "an integer or its text", [](const JsonValue& v) {
        return Parsed(v, [](std::string_view t) { return ConvertTool::ParseInt(t); });
    });
}

int PlayerData::ReadParsedIntIn(std::string_view key, int lo, int hi) {
    return ReadOrRepair<int>(key, {}, [&] { return RangeText("an integer or its text", lo, hi); },
                             [&](const JsonValue& v) -> std::optional<int> {
        auto n = Parsed(v, [](std::string_view t) { return ConvertTool::ParseInt(t); });
        // A number outside the range counts as refused, just like text that does not parse, so it
        // is replaced by the default and not clamped.
        if (!n || *n < lo || *n > hi) return std::nullopt;
        return n;
    });
}

float PlayerData::ReadParsedFloat(std::string_view key, std::string_view second) {
    return ReadOrRepair<float>(key, second, "a number or its text", [](const JsonValue& v) {
        return Parsed(v, [](std::string_view t) { return ConvertTool::ParseFloat(t); });
    });
}

float PlayerData::ReadParsedFloatIn(std::string_view key, float lo, float hi) {
    const auto expected = [&] {
        return "a number or its text from " + ConvertTool::ToText(lo) + " to " + ConvertTool::ToText(hi);
    };
    return ReadOrRepair<float>(key, {}, expected, [&](const JsonValue& v) -> std::optional<float> {
        auto x = Parsed(v, [](std::string_view t) { return ConvertTool::ParseFloat(t); });
        if (!x || !(*x >= lo && *x <= hi)) return std::nullopt;  // NaN fails too
        return x;
    });
}

int64_t PlayerData::ReadParsedInt64(std::string_view key, std::string_view second) {
    return ReadOrRepair<int64_t>(key, second, "a 64-bit integer or its text", [](const JsonValue& v) {
        return Parsed(v, [](std::string_view t) -> std::optional<int64_t> { return ConvertTool::ParseInt64(t); });
    });
}

std::string PlayerData::ReadText(std::string_view key, std::string_view second) {
    return ReadOrRepair<std::string>(key, second, "text", [](const JsonValue& v) -> std::optional<std::string> {
        // Null reads as an empty text and is not repaired. Numbers and booleans come back in their
        // text form, so only lists and objects are refused.
        if (v.IsNull()) return std::string();
        return v.ToText();
    });
}

// Kept with the read styles: it is one of them, with the offer names as its range.
PayType PlayerData::GetCommonGiftType() {
    return ReadOrRepair<PayType>("CommonGift", "GiftType", "the name or number of an offer kind",
                                 [](const JsonValue& v) -> std::optional<PayType> {
                                     auto text = v.ToText();
                                     auto type = text ? EnumParse<PayType>(*text) : std::nullopt;
                                     // Parsing alone is not enough for a number: 22 lies between
                                     // the last regular kind and RemoveAds and names no offer, so
                                     // it is refused and the default's kind is used.
                                     if (!type || !EnumIsDefined(*type)) return std::nullopt;
                                     return type;
                                 });
}
namespace {
// A "|" list as its read style gives it: nothing (no list) for null or an empty
// text; empty (refused) when an entry does not parse.
template <class T>
std::optional<std::optional<std::vector<T>>> ListFrom(const JsonValue& v) {
    // The outer value is present and the inner one is not: the read succeeded and there is no
    // list. Returning std::nullopt here would make ReadOrRepair replace the null.
    if (v.IsNull()) return std::optional<std::vector<T>>();
    auto text = v.ToText();
    if (!text) return std::nullopt;
    try {
        return ConvertTool::StringToAnyTypeArray<T>(*text, '|');
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}
}  // namespace

IntList PlayerData::ReadIntList(std::string_view key, std::string_view second) {
    // A single stored number such as 7 is accepted too, because it is split in its text form.
    return ReadOrRepair<IntList>(key, second, "a \"|\" list of integers", ListFrom<int>);
}
FloatList PlayerData::ReadFloatList(std::string_view key, std::string_view second) {
    return ReadOrRepair<FloatList>(key, second, "a \"|\" list of numbers", ListFrom<float>);
}
StringList PlayerData::ReadStringList(std::string_view key, std::string_view second) {
    return ReadOrRepair<StringList>(key, second, "a \"|\" list of texts", ListFrom<std::string>);
}

namespace {
// Lists are stored as one text, not as a JSON array: 1, 2 and 3 become "1|2|3", the form that
// ListFrom splits again.
template <class T>
JsonValue Joined(const std::vector<T>& list) {
    return JsonValue(ConvertTool::Join(list, "|"));
}
}  // namespace

void PlayerData::WriteList(std::string_view key, std::string_view second, const std::vector<int>& list) {
    second.empty() ? SetProperty(key, Joined(list)) : SetProperty(key, second, Joined(list));
}
void PlayerData::WriteList(std::string_view key, std::string_view second, const std::vector<float>& list) {
    second.empty() ? SetProperty(key, Joined(list)) : SetProperty(key, second, Joined(list));
}
void PlayerData::WriteList(std::string_view key, std::string_view second,
                           const std::vector<std::string>& list) {
    second.empty() ? SetProperty(key, Joined(list)) : SetProperty(key, second, Joined(list));
}

// ---- inventory ------------------------------------------------------------------------

bool PlayerData::IsGuangDian() const {
    // Without the hook the answer is false, and SetItemNum then stores amounts unchanged.
    return Hooks::PayVersionType && Hooks::PayVersionType() == kGuangDianPayVersion;
}

void PlayerData::Report(int achievementType, int num) const {
    if (Hooks::AchievementCheck) Hooks::AchievementCheck(achievementType, num);
}

int PlayerData::GetItemNum(ItemType itemType) {
    if (!EnumIsDefined(itemType)) {
        Log::Error(kTag, "Error Type : " + EnumName(itemType));
        return 0;
    }
    // Items are stored under their enumerator names inside "Item". A defined item that is in
    // neither profile makes this throw, while an undefined one is logged and counts as 0.
    return ReadTypedInt("Item", EnumName(itemType));
}

void PlayerData::SetItemNum(ItemType itemType, int num) {
    if (!EnumIsDefined(itemType)) {
        Log::Error(kTag, "Error Type : " + EnumName(itemType));
        return;
    }
    int stored = num;
    // The hook is asked last, so it is called only for a coin or jewel amount below the floor.
    if ((itemType == ItemType::Coin || itemType == ItemType::Jewel) && num < kGuangDianCurrencyFloor &&
        IsGuangDian())
        stored = kGuangDianCurrencyFill;
    SetProperty("Item", EnumName(itemType), JsonValue(stored));
    // The value is stored before the listeners run, so one that reads the count back gets the new
    // amount.
    switch (itemType) {
        case ItemType::Coin:
            CoinChangeEvent.Invoke(num);
            break;
        case ItemType::Jewel:
            JewelChangeEvent.Invoke(num);
            break;
        case ItemType::Strength:
            StrengthChangeEvent.Invoke(num);
            break;
        case ItemType::FlyBomb:
            FlyBombChangeEvent.Invoke(num);
            break;
        case ItemType::ProtectShield:
            ShieldChangeEvent.Invoke(num);
            break;
        case ItemType::SpeedUp:
            SpeedUpChangeEvent.Invoke(num);
            break;
        case ItemType::Magnet:
            // Magnet and ColorEgg have a plain callback that may be unset, so it is tested before
            // the call.
            if (MagnetChangeEvent) MagnetChangeEvent(num);
            break;
        case ItemType::ColorEgg:
            if (EggChangeEvent) EggChangeEvent(num);
            break;
        // Other items are stored without notifying anyone.
        default:
            break;
    }
}

void PlayerData::AddItemNum(ItemType itemType, int num) {
    // Counts saturate instead of wrapping round.
    SetItemNum(itemType, SaturatingAdd(GetItemNum(itemType), num));
    // The hook receives the amount passed in, not the new count: adding 50 coins to 200 reports
    // 50.
    if (itemType == ItemType::Coin) Report(kCollectCoinTotal, num);
    if (itemType == ItemType::Jewel) Report(kCollectJewelTotal, num);
}

void PlayerData::AddItemNum(std::string_view itemTypeStr, int num) {
    auto type = EnumParse<ItemType>(itemTypeStr);
    // An unknown name throws before any count has changed.
    if (!type) throw ProfileError("'" + std::string(itemTypeStr) + "' is not an item name");
    AddItemNum(*type, num);
}

void PlayerData::ReduceItemNum(ItemType itemType, int num) {
    // The amount is widened before its sign is changed, because the negative of INT_MIN does not
    // fit an int.
    SetItemNum(itemType, SaturatingAdd(GetItemNum(itemType), -static_cast<long long>(num)));
}

void PlayerData::ClearPlayerDataChangeEvent() {
    CoinChangeEvent.Clear();
    JewelChangeEvent.Clear();
    FlyBombChangeEvent.Clear();
    SpeedUpChangeEvent.Clear();
    UpdateModelChangeEvent.Clear();
    ShieldChangeEvent.Clear();
    StrengthChangeEvent.Clear();
}

// ---- mode, first run, settings -------------------------------------------------------

std::string PlayerData::GetGameMode() {
    return ReadOrRepair<std::string>("GameMode", {}, "\"WuJin\" or \"Level\"",
                                     [](const JsonValue& v) -> std::optional<std::string> {
                                         // The comparison is exact, so "level" is refused and
                                         // replaced by the default's mode.
                                         if (!v.IsString() || (v.AsString() != "WuJin" && v.AsString() != "Level"))
                                             return std::nullopt;
                                         return v.AsString();
                                     });
}

void PlayerData::SetGameMode(std::string_view gameMode) {
    // Any other text is ignored and the previous mode stays, so this setter cannot store a mode
    // that GetGameMode would refuse.
    if (gameMode == "WuJin" || gameMode == "Level") SetProperty("GameMode", JsonValue(gameMode));
}

bool PlayerData::IsWuJinGameMode() {
    return GetGameMode() == "WuJin";
}
bool PlayerData::GetNewPlayerState() {
    return ReadTypedBool("IsNewPlayer");
}
void PlayerData::SetNewPlayerToFalse() {
    SetProperty("IsNewPlayer", JsonValue(false));
}
bool PlayerData::GetUIGuideState(UIGuideType guideType) {
    // The guides are stored under their enumerator names inside "UIGuide".
    return ReadTypedBool("UIGuide", EnumName(guideType));
}
void PlayerData::SetUIGuideToFalse(UIGuideType guideType) {
    SetProperty("UIGuide", EnumName(guideType), JsonValue(false));
}
bool PlayerData::GetIsUIGuideEnd() {
    return ReadTypedBool("IsUIGuideEnd");
}
void PlayerData::SetIsUIGuideEndToTrue() {
    SetProperty("IsUIGuideEnd", JsonValue(true));
}
bool PlayerData::GetSoundState() {
    // Read in the parsed style, so the texts of a boolean are accepted here, unlike in
    // GetNewPlayerState.
    return ReadParsedBool("SoundState");
}
bool PlayerData::GetMusicState() {
    return ReadParsedBool("MusicState");
}
float PlayerData::GetSoundVolume() {
    return ReadParsedFloatIn("SoundVolume", 0, 1);
}
float PlayerData::GetMusicVolume() {
    return ReadParsedFloatIn("MusicVolume", 0, 1);
}
void PlayerData::SetSoundVolume(float volume) {
    // The volume should lie from 0 to 1. A value such as 1.5 is stored as it is, but the next
    // GetSoundVolume refuses it and puts the default's volume in its place.
    SetProperty("SoundVolume", JsonValue(volume));
}
void PlayerData::SetMusicVolume(float volume) {
    SetProperty("MusicVolume", JsonValue(volume));
}

// ---- characters ---------------------------------------------------------------------

int PlayerData::GetSelectedModel() {
    return ReadOrRepair<int>("SelectedModel", {}, "the id of a character", [](const JsonValue& v) -> std::optional<int> {
        // GetValidId serves only the lookup: an id of level 0 is accepted and returned as stored,
        // not as its level-1 form.
        if (!v.IsInt() || !IsKnownCharacter(v.AsInt())) return std::nullopt;
        return v.AsInt();
    });
}
void PlayerData::SetSelectedModel(int modelId) {
    // The id is not checked here. One that the character table lacks is replaced by the default's
    // at the next GetSelectedModel.
    SetProperty("SelectedModel", JsonValue(modelId));
}
IntList PlayerData::GetModelState() {
    return ReadIntList("ModelState");
}

void PlayerData::SetModelState(const std::vector<int>& modelState) {
    WriteList("ModelState", {}, modelState);
    // Reports how many characters are owned; an empty list is stored without a report.
    if (!modelState.empty()) Report(kRoleCountTotal, static_cast<int>(modelState.size()));
}

// An id is the character's type times 100 plus its level, and one id is kept per type. With 101
// and 203 owned, 204 replaces 203 because both give type 2, while 301 is appended.
void PlayerData::UpdateModelState(int modelId) {
    std::vector<int> owned = GetModelState().value_or(std::vector<int>{});
    auto sameType =
        std::find_if(owned.begin(), owned.end(), [&](int id) { return id / 100 == modelId / 100; });
    if (sameType != owned.end())
        *sameType = modelId;
    else
        owned.push_back(modelId);
    SetModelState(owned);
    // The list is stored first, so listeners that read it see the new id.
    UpdateModelChangeEvent.Invoke(modelId);
    // The remainder is the level: 204 reports 4.
    Report(kAnyRoleLevel, modelId % 100);
}

void PlayerData::SetSelectModelIsTestDrive(bool flag) {
    SetProperty("SelectModelIsTestDrive", JsonValue(flag));
}

// ---- levels -------------------------------------------------------------------------

int PlayerData::GetSelectedLevel() {
    // Levels count from 1. When the level table cannot give a count, only the lower bound is
    // checked.
    return ReadTypedIntIn("SelectedLevel", 1, LevelLimit());
}
void PlayerData::SetSelectedLevel(int levelId) {
    SetProperty("SelectedLevel", JsonValue(levelId));
}
int PlayerData::GetCurrentChallengeLevel() {
    return ReadTypedIntIn("CurrentChallengeLevel", 1, LevelLimit());
}
void PlayerData::SetCurrentChallengeLevel(int levelId) {
    SetProperty("CurrentChallengeLevel", JsonValue(levelId));
}

// Level 1 is at position 0. A missing list, a level below 1 and a level past the end all give 0,
// so a level without an entry reads the same as one with a stored 0.
int PlayerData::ReadPerLevel(std::string_view key, int level) {
    auto list = ReadIntList(key);
    // `level < 1` has to be tested before the cast, which would turn a negative level into a huge
    // size.
    if (!list || level < 1 || static_cast<size_t>(level) > list->size()) return 0;
    return (*list)[level - 1];
}

// A short list is padded with zeros up to the level before the value goes in, so
// that a level's entry always sits at position level-1 (appending alone would put
// a level-5 failure at position 0 of an empty list).
void PlayerData::WritePerLevel(std::string_view key, int level, int value, bool add) {
    if (level < 1) {
        Log::Error(
            kTag, "profile key " + KeyPath(key, {}) + ": level " + std::to_string(level) + " does not exist");
        return;
    }
    std::vector<int> list = ReadIntList(key).value_or(std::vector<int>{});
    if (list.size() < static_cast<size_t>(level)) list.resize(level, 0);
    // The reference is taken after the resize, which may move the elements.
    int& entry = list[level - 1];
    // With `add`, the list "2|0", level 4 and value 1 give "2|0|0|1"; a second such call makes the
    // last entry 2.
    entry = add ? SaturatingAdd(entry, value) : value;
    WriteList(key, {}, list);
}

IntList PlayerData::GetLevelStarState() {
    return ReadIntList("LevelStarState");
}
int PlayerData::GetLevelStarState(int level) {
    return ReadPerLevel("LevelStarState", level);
}
void PlayerData::SetLevelStarState(const std::vector<int>& state) {
    WriteList("LevelStarState", {}, state);
}
void PlayerData::SetLevelStarState(int level, int starNum) {
    // The new number replaces the old one even when it is lower: 3 stars followed by 1 leaves 1.
    WritePerLevel("LevelStarState", level, starNum, false);
}

std::string PlayerData::GetLevelMissionState() {
    // Gives the whole text for all levels, without splitting or checking it.
    return ReadText("LevelMissionState");
}

// Levels are separated by "|" and the mission ids within a level by "*". In "1*3||2", level 1 has
// missions 1 and 3, level 2 has none and level 3 has mission 2. A level past the end has no
// missions, so the answer is false.
bool PlayerData::GetLevelMissionState(int level, int missionId) {
    auto entries = ReadStringList("LevelMissionState");
    if (!entries || level < 1 || static_cast<size_t>(level) > entries->size()) return false;
    IntList ids;
    try {
        ids = ConvertTool::StringToAnyTypeArray<int>((*entries)[level - 1], '*');
    } catch (const ConvertError& e) {
        // ReadStringList splits only at "|", so a bad id inside an entry first shows up here. It
        // ends the call with an error and is not repaired from the default.
        throw ProfileError("profile key \"LevelMissionState\" level " + std::to_string(level) + ": " +
                           e.what());
    }
    return ids && std::find(ids->begin(), ids->end(), missionId) != ids->end();
}

void PlayerData::SetLevelMissionState(const std::vector<std::string>& state) {
    WriteList("LevelMissionState", {}, state);
}

// Adds missions to a level and never removes any: the entry "1*3" with 3 and 2 becomes "1*3*2". To
// replace entries, use the overload that takes the whole list.
void PlayerData::SetLevelMissionState(int level, const std::vector<int>& missionIds) {
    if (level < 1) {
        Log::Error(kTag,
                   "profile key \"LevelMissionState\": level " + std::to_string(level) + " does not exist");
        return;
    }
    std::vector<std::string> entries =
        ReadStringList("LevelMissionState").value_or(std::vector<std::string>{});
    if (entries.size() < static_cast<size_t>(level)) {
        // Empty entries keep the new one at position level-1.
        entries.resize(level - 1);
        // With one entry stored and level 4, the resize leaves three entries and this one becomes
        // the fourth.
        entries.push_back(ConvertTool::Join(missionIds, "*"));
    } else {
        std::string& entry = entries[level - 1];
        std::vector<int> ids;
        try {
            // An entry without ids gives no list, and the merge then starts from an empty one.
            ids = ConvertTool::StringToAnyTypeArray<int>(entry, '*').value_or(std::vector<int>{});
        } catch (const ConvertError& e) {
            throw ProfileError("profile key \"LevelMissionState\" level " + std::to_string(level) + ": " +
                               e.what());
        }
        for (int id : missionIds)
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        entry = ConvertTool::Join(ids, "*");
    }
    // Reached only after the old entry has parsed, so a bad entry leaves the stored text
    // unchanged.
    SetLevelMissionState(entries);
}

int PlayerData::GetLevePlayCount() {
    // The count is that of the selected level, so the result changes with SetSelectedLevel.
    return ReadPerLevel("LevelCount", GetSelectedLevel());
}
int PlayerData::GetEachLevelFailCount() {
    return ReadPerLevel("EachLevelFailCount", GetSelectedLevel());
}
void PlayerData::SetEachLevelFailCount(int count) {
    // Adds to the stored count instead of replacing it: with 2 failures stored, passing 1 gives 3.
    // The selected level must still be the one that was played.
    WritePerLevel("EachLevelFailCount", GetSelectedLevel(), count, true);
}
