// The feature records of the profile: rewards, activities, shop, gifts and the
// platform settings the profile keeps. No operation here saves.
#include <algorithm>
#include <climits>
#include <type_traits>

#include "platform/core/Log.h"
#include "profile/PlayerData.h"

namespace {
constexpr const char* kTag = "PlayerData";

// Tick counts are 64-bit, but a profile number without "." reads as a 32-bit integer, or as 0 when
// it does not fit. Kept as decimal text, 3000000000 survives as "3000000000"; as a JSON number it
// would come back as 0. The matching getters therefore use ReadParsedInt64.
JsonValue Ticks(int64_t ticks) {
    return JsonValue(std::to_string(ticks));
}
}  // namespace

// ---- simple records -----------------------------------------------------------------

int PlayerData::GetForeverDoubleCoin() {
    // 0 or 1: the race multiplies coins by one more than this.
    return ReadParsedIntIn("ForeverDoubleCoin", 0, 1);
}
// The value is not checked here, but GetForeverDoubleCoin accepts only 0 and 1, so another number
// is replaced by the default profile's value on the next read. The hook runs after the store so
// that whatever it refreshes can read the new value.
void PlayerData::SetForeverDoubleCoin(int state) {
    SetProperty("ForeverDoubleCoin", JsonValue(state));
    if (Hooks::RefreshDoubleCoinShow) Hooks::RefreshDoubleCoinShow();
}
// A negative stored distance reads as 0, which means no run has been recorded yet.
int PlayerData::GetWuJinBestDistance() {
    return std::max(0, ReadTypedInt("WuJinBestDistance"));
}
// Only a strictly longer run counts. With a best of 500, another 500 returns false and leaves the
// profile alone, while 501 is stored and returns true. A run of 0 metres is never a new best, even
// on a fresh profile.
bool PlayerData::RecordWuJinDistance(int metres) {
    if (metres <= GetWuJinBestDistance()) return false;
    SetProperty("WuJinBestDistance", JsonValue(metres));
    return true;
}
int PlayerData::GetFreeRebornTimes() {
    return ReadTypedInt("FreeRebornTimes");
}
void PlayerData::SetFreeRebornTimes(int times) {
    SetProperty("FreeRebornTimes", JsonValue(times));
}
void PlayerData::AddFreeRebornTimes() {
    const int times = GetFreeRebornTimes();
    // At INT_MAX the count stays where it is, because adding one would overflow a signed int,
    // which is undefined behaviour.
    if (times < INT_MAX) SetFreeRebornTimes(times + 1);
}
int PlayerData::GetSignInTimes() {
    return ReadTypedInt("SignInTimes");
}
void PlayerData::SetSignInTimes(int times) {
    SetProperty("SignInTimes", JsonValue(times));
}
std::string PlayerData::GetLastSignInDate() {
    return ReadText("LastSignInDate");
}
// The caller supplies the text and it is kept without a format check, unlike the smash and
// turnplate dates, which are stamped from the clock. JsonValue copies the view into its own
// string, so the caller's buffer need not outlive the call.
void PlayerData::SetLastSignInDate(std::string_view date) {
    SetProperty("LastSignInDate", JsonValue(date));
}
void PlayerData::SetStrengthRecoverLT(int64_t time) {
    SetProperty("StrengthRecoverLT", Ticks(time));
}
int64_t PlayerData::GetStrengthRecoverLT() {
    return ReadParsedInt64("StrengthRecoverLT");
}
// Stamps the current local time as "yyyy-MM-dd HH:mm:ss" text. The recovery tick is a separate key
// and is not touched, so a caller that needs both must set both.
void PlayerData::SetLastSmashDate() {
    SetProperty("LastSmashDate", JsonValue(DateTimeText(Now())));
}
std::string PlayerData::GetLastSmashDate() {
    return ReadText("LastSmashDate");
}
// The stored key is "SmashRecoverTick", not the method's name. Existing profiles hold that
// spelling, so the setter and getter must keep sharing it.
void PlayerData::SetLastSmashRecoverLT(int64_t ticks) {
    SetProperty("SmashRecoverTick", Ticks(ticks));
}
int64_t PlayerData::GetLastSmashRecoverLT() {
    return ReadParsedInt64("SmashRecoverTick");
}
// A parsed read goes through the value's text form, so it takes an integer as SetUseSmashTime
// writes it as well as the same digits held as a string.
int PlayerData::GetUseSmashTime() {
    return ReadParsedInt("UseSmashTime");
}
void PlayerData::SetUseSmashTime(int useTimes) {
    SetProperty("UseSmashTime", JsonValue(useTimes));
}
void PlayerData::SetLastTurnplateDate() {
    SetProperty("LastTurnplateDate", JsonValue(DateTimeText(Now())));
}
std::string PlayerData::GetLastTurnplateDate() {
    return ReadText("LastTurnplateDate");
}
// Follows the same scheme as the smash ticks: decimal text under a key that differs from the
// method's name.
void PlayerData::SetLastTurnplateRecoverLT(int64_t ticks) {
    SetProperty("TurnplateRecoverTick", Ticks(ticks));
}
int64_t PlayerData::GetLastTurnplateRecoverLT() {
    return ReadParsedInt64("TurnplateRecoverTick");
}
int PlayerData::GetUseTurnplateTime() {
    return ReadParsedInt("UseTurnplateTime");
}
void PlayerData::SetUseTurnplateTime(int useTimes) {
    SetProperty("UseTurnplateTime", JsonValue(useTimes));
}
// The read has to be a parsed one. The writer emits 5.0 as 5, which loads again as an integer
// rather than a float, and a typed check for a float would then refuse the profile's own output.
float PlayerData::GetHuaFeiAmount() {
    return ReadParsedFloat("HuaFeiAmount");
}
void PlayerData::SetHuaFeiAmount(float huaFei) {
    SetProperty("HuaFeiAmount", JsonValue(huaFei));
}
float PlayerData::GetHistoricHuaFeiAmount() {
    return ReadParsedFloat("HistoricHuaFeiAmount");
}
void PlayerData::SetHistoricHuaFeiAmount(float huaFei) {
    SetProperty("HistoricHuaFeiAmount", JsonValue(huaFei));
}
std::string PlayerData::GetPhoneNumber() {
    return ReadText("PhoneNumber");
}
// Kept as text because digits alone would not survive as a number: leading zeros would vanish, and
// an 11-digit value exceeds 2147483647 and would read as 0.
void PlayerData::SetPhoneNumber(std::string_view num) {
    SetProperty("PhoneNumber", JsonValue(num));
}
std::string PlayerData::GetPlatformType() {
    return ReadText("PlatformType");
}
void PlayerData::SetPlatformType(std::string_view var) {
    SetProperty("PlatformType", JsonValue(var));
}
std::string PlayerData::GetChannelType() {
    return ReadText("ChannelType");
}
void PlayerData::SetChannelType(std::string_view var) {
    SetProperty("ChannelType", JsonValue(var));
}
std::string PlayerData::GetPayVersionType() {
    return ReadText("PayVersionType");
}
// Changes only the text in the profile. The numeric pay version supplied by Hooks::PayVersionType
// is a separate value and does not follow it.
void PlayerData::SetPayVersionType(std::string_view ver) {
    SetProperty("PayVersionType", JsonValue(ver));
}
void PlayerData::SetPayVersionEnable(bool isEnable) {
    SetProperty("PayVersionEnable", JsonValue(isEnable));
}
// The parsed style works on the text of the value, where a JSON boolean appears as "True" or
// "False". The boolean the setter stores therefore reads back through the same path as a flag held
// as text.
bool PlayerData::GetIsATypeBagState() {
    return ReadParsedBool("IsATypeBag");
}
void PlayerData::SetIsATypeBagState(bool var) {
    SetProperty("IsATypeBag", JsonValue(var));
}
bool PlayerData::GetIsBTypeBagState() {
    return ReadParsedBool("IsBTypeBag");
}
void PlayerData::SetIsBTypeBagState(bool var) {
    SetProperty("IsBTypeBag", JsonValue(var));
}
bool PlayerData::GetIsCTypeBagState() {
    return ReadParsedBool("IsCTypeBag");
}
void PlayerData::SetIsCTypeBagState(bool var) {
    SetProperty("IsCTypeBag", JsonValue(var));
}
// "CTypeBagState" and "IsCTypeBag" are two independent keys; setting one leaves the other as it
// was.
bool PlayerData::GetCTypeBagState() {
    return ReadParsedBool("CTypeBagState");
}
void PlayerData::SetCTypeBagState(bool var) {
    SetProperty("CTypeBagState", JsonValue(var));
}
bool PlayerData::GetPlayBreathingEffectState() {
    return ReadParsedBool("PlayBreathingEffect");
}
void PlayerData::SetPlayBreathingEffectState(bool state) {
    SetProperty("PlayBreathingEffect", JsonValue(state));
}
bool PlayerData::GetPlayFingerGuideState() {
    return ReadParsedBool("PlayFingerGuide");
}
void PlayerData::SetPlayFingerGuideState(bool state) {
    SetProperty("PlayFingerGuide", JsonValue(state));
}
bool PlayerData::GetIsShowedMonthCardGift() {
    return ReadParsedBool("IsShowedMonthCardGift");
}
void PlayerData::SetIsShowedMonthCardGift(bool var) {
    SetProperty("IsShowedMonthCardGift", JsonValue(var));
}
// From here on the flags are read in the typed style: the stored value must be a real JSON
// boolean. A text such as "True" counts as the wrong type and is replaced by the default profile's
// value, so the setters must keep writing booleans.
bool PlayerData::GetMonthCardGiftState() {
    return ReadTypedBool("MonthCardGiftState");
}
void PlayerData::SetMonthCardGiftState(bool state) {
    SetProperty("MonthCardGiftState", JsonValue(state));
}
int PlayerData::GetBuyMonthCardDate() {
    return ReadTypedInt("BuyMonthCardDate");
}
void PlayerData::SetBuyMonthCardDate(int month) {
    SetProperty("BuyMonthCardDate", JsonValue(month));
}
bool PlayerData::GetMonthCardGiftAutoRenewState() {
    return ReadTypedBool("MonthCardGiftAutoRenewState");
}
void PlayerData::SetMonthCardGiftAutoRenewState(bool state) {
    SetProperty("MonthCardGiftAutoRenewState", JsonValue(state));
}
bool PlayerData::GetMonthCardGiftRewardsState() {
    return ReadTypedBool("MonthCardGiftRewardsState");
}
void PlayerData::SetMonthCardGiftRewardsState(bool state) {
    SetProperty("MonthCardGiftRewardsState", JsonValue(state));
}
bool PlayerData::GetHuiKuiMiniGiftState() {
    return ReadTypedBool("HuiKuiMiniGiftState");
}
void PlayerData::SetHuiKuiMiniGiftState(bool state) {
    SetProperty("HuiKuiMiniGiftState", JsonValue(state));
}
bool PlayerData::GetZorvBrotherState() {
    return ReadTypedBool("ZorvBrotherState");
}
void PlayerData::SetZorvBrotherState(bool state) {
    SetProperty("ZorvBrotherState", JsonValue(state));
}
// The stored key is the shorter "OneKeyToFullLevelState"; both accessors must use it for existing
// profiles to keep their flag.
bool PlayerData::GetOneKeyToFullLevelGetedState() {
    return ReadTypedBool("OneKeyToFullLevelState");
}
void PlayerData::SetOneKeyToFullLevelGetedState(bool state) {
    SetProperty("OneKeyToFullLevelState", JsonValue(state));
}
void PlayerData::SetRemoveAds(bool var) {
    SetProperty("RemoveAds", JsonValue(var));
}

// Stored by name; a number naming a known kind is accepted too, as older writers stored one.
void PlayerData::SetCommonGiftType(PayType type) {
    // Writes the enumerator's name into the "CommonGift" object beside "IsBuy". Renaming an
    // enumerator therefore changes what stored profiles mean, while renumbering does not affect a
    // stored name.
    SetProperty("CommonGift", "GiftType", JsonValue(EnumName(type)));
}
bool PlayerData::GetCommonGiftIsBuy() {
    return ReadTypedBool("CommonGift", "IsBuy");
}
void PlayerData::SetCommonGiftIsBuy(bool state) {
    SetProperty("CommonGift", "IsBuy", JsonValue(state));
}

// The lucky number flags share the "LuckyNumbersActivity" object, and each is read and written by
// itself under its own second key.
bool PlayerData::GetLuckyNumbersOneState() {
    return ReadTypedBool("LuckyNumbersActivity", "NumberOneState");
}
void PlayerData::SetLuckyNumbersOneState(bool state) {
    SetProperty("LuckyNumbersActivity", "NumberOneState", JsonValue(state));
}
bool PlayerData::GetLuckyNumbersSixState() {
    return ReadTypedBool("LuckyNumbersActivity", "NumberSixState");
}
void PlayerData::SetLuckyNumbersSixState(bool state) {
    SetProperty("LuckyNumbersActivity", "NumberSixState", JsonValue(state));
}
bool PlayerData::GetLuckyNumbersEightState() {
    return ReadTypedBool("LuckyNumbersActivity", "NumberEightState");
}
void PlayerData::SetLuckyNumbersEightState(bool state) {
    SetProperty("LuckyNumbersActivity", "NumberEightState", JsonValue(state));
}
bool PlayerData::GetLuckyNumbersOneSixEightState() {
    return ReadTypedBool("LuckyNumbersActivity", "NumberOneSixEightState");
}
// The combined flag is stored, not derived: setting the flags for one, six and eight does not turn
// it on, and setting it leaves those three unchanged.
void PlayerData::SetLuckyNumbersOneSixEightState(bool state) {
    SetProperty("LuckyNumbersActivity", "NumberOneSixEightState", JsonValue(state));
}

bool PlayerData::GetGamePlayingActivityInit() {
    return ReadTypedBool("GamePlayingActivity", "Init");
}
void PlayerData::SetGamePlayingActivityInit(bool state) {
    SetProperty("GamePlayingActivity", "Init", JsonValue(state));
}
int PlayerData::GetGamePlayingActivityScore() {
    return ReadTypedInt("GamePlayingActivity", "Score");
}
// Stores the score and nothing else. Stage and the achieved flags do not follow from it, so the
// caller advances them through their own setters.
void PlayerData::SetGamePlayingActivityScore(int value) {
    SetProperty("GamePlayingActivity", "Score", JsonValue(value));
}
int PlayerData::GetGamePlayingActivityStage() {
    return ReadTypedInt("GamePlayingActivity", "Stage");
}
void PlayerData::SetGamePlayingActivityStage(int stage) {
    SetProperty("GamePlayingActivity", "Stage", JsonValue(stage));
}
bool PlayerData::GetGamePlayingActivityAchievie() {
    return ReadTypedBool("GamePlayingActivity", "Achievie");
}
// The spelling "Achievie" is part of the stored key and has to match the getter and the default
// profile; correcting it on one side would lose the link to saved values.
void PlayerData::SetGamePlayingActivityAchievie(bool state) {
    SetProperty("GamePlayingActivity", "Achievie", JsonValue(state));
}
bool PlayerData::GetGamePlayingActivityAllAchievie() {
    return ReadTypedBool("GamePlayingActivity", "AllAchievie");
}
void PlayerData::SetGamePlayingActivityAllAchievie(bool state) {
    SetProperty("GamePlayingActivity", "AllAchievie", JsonValue(state));
}
bool PlayerData::GetClearanceRedInit() {
    return ReadTypedBool("ClearanceRedPaper", "IsInit");
}
void PlayerData::SetClearanceRedInit(bool state) {
    SetProperty("ClearanceRedPaper", "IsInit", JsonValue(state));
}
std::string PlayerData::GetDailyMissionDateTime() {
    return ReadText("DailyMission", "DateTime");
}
// The text is stored as given, with no check of its format, inside the same "DailyMission" object
// that holds the mission lists.
void PlayerData::SetDailyMissionDateTime(std::string_view dateTime) {
    SetProperty("DailyMission", "DateTime", JsonValue(dateTime));
}

// ---- list records -------------------------------------------------------------------

StringList PlayerData::GetExchangeCode() {
    return ReadStringList("ExchangeCode");
}
// Rewrites the whole list with the code at the end: "A1|B2" plus C3 becomes "A1|B2|C3". An empty
// stored text is no list, so value_or starts a new one for the first code. Duplicates are not
// filtered; a caller that wants each code once checks GetExchangeCode first.
void PlayerData::AddExchangeCode(std::string_view code) {
    std::vector<std::string> codes = GetExchangeCode().value_or(std::vector<std::string>{});
    codes.emplace_back(code);
    WriteList("ExchangeCode", {}, codes);
}

IntList PlayerData::GetHuiKuiBigGiftState() {
    return ReadIntList("HuiKuiBigGiftState");
}
// This list holds gift ids rather than per-level flags, so the test is membership, not a position.
// With no list stored the answer is false.
bool PlayerData::CheckHasGetedHuiKuiBigGiftState(int huiKuiID) {
    auto ids = GetHuiKuiBigGiftState();
    return ids && std::find(ids->begin(), ids->end(), huiKuiID) != ids->end();
}

// Level n sits at position n-1, so levels start at 1. A missing list, a level below 1 or one
// beyond the end reads as false without a log line, which lets a short list stand for levels not
// reached yet. Any non-zero entry counts as true.
bool PlayerData::GetLevelFlag(std::string_view key, int level) {
    auto list = ReadIntList(key);
    if (!list || level < 1 || static_cast<size_t>(level) > list->size()) return false;
    return (*list)[level - 1] != 0;
}

// Sets one level's flag, growing the list when needed. For level 4 on "1|0", the padding loop
// first makes it "1|0|0", then the flag is appended to give "1|0|0|1". The loop pads the other
// gift list as well, so that one also ends up with at least three entries.
void PlayerData::SetLevelFlag(std::string_view key, int level, bool state) {
    if (level < 1) {
        Log::Error(kTag, "profile key \"" + std::string(key) + "\": level " + std::to_string(level) +
                             " does not exist");
        return;
    }
    // Each call appends at most one zero per list, so the loop must climb from 1: after step i
    // both lists hold at least i entries. A single call with level - 1 could leave a gap and put
    // the flag at the wrong position.
    for (int i = 1; i <= level - 1; ++i) AddZhiBaoMiZangDataItem(i);
    // Read only after the padding, which writes to this same key; a copy taken earlier would lack
    // the added zeros and overwrite them.
    std::vector<int> list = ReadIntList(key).value_or(std::vector<int>{});
    // After padding the list has at least level - 1 entries, so it either already has this
    // position or the next append lands exactly on it.
    if (list.size() >= static_cast<size_t>(level))
        list[level - 1] = state ? 1 : 0;
    else
        list.push_back(state ? 1 : 0);
    WriteList(key, {}, list);
}

// Appends a single 0 to each gift list that has fewer than `level` entries, treating a missing
// list as empty. It does not fill up to `level` by itself: a list of 2 called with 5 becomes 3.
// Lists already long enough are not rewritten.
void PlayerData::AddZhiBaoMiZangDataItem(int level) {
    for (std::string_view key : {"YizeGiftGetedState", "PassGameGiftGetedState"}) {
        std::vector<int> list = ReadIntList(key).value_or(std::vector<int>{});
        // A negative level is raised to 0 before the cast, since as a size_t it would become a
        // huge number and every list would look too short.
        if (list.size() < static_cast<size_t>(std::max(level, 0))) {
            list.push_back(0);
            WriteList(key, {}, list);
        }
    }
}

IntList PlayerData::GetYizeGiftGetedStateArr() {
    return ReadIntList("YizeGiftGetedState");
}
bool PlayerData::GetYizeGiftGetedState(int level) {
    return GetLevelFlag("YizeGiftGetedState", level);
}
void PlayerData::SetYizeGiftGetedState(int level, bool state) {
    SetLevelFlag("YizeGiftGetedState", level, state);
}
IntList PlayerData::GetPassGameGiftGetedStateArr() {
    return ReadIntList("PassGameGiftGetedState");
}
bool PlayerData::GetPassGameGiftGetedState(int level) {
    return GetLevelFlag("PassGameGiftGetedState", level);
}
void PlayerData::SetPassGameGiftGetedState(int level, bool state) {
    SetLevelFlag("PassGameGiftGetedState", level, state);
}

// Indexed access: an index outside the list, or a missing list, changes nothing
// and logs `message`; getters then give 0.
template <class T>
T PlayerData::ReadIndexed(std::string_view key, std::string_view second, int index, const char* message) {
    std::optional<std::vector<T>> list;
    // The branch is chosen at compile time because the two readers return different optional
    // types, and the one not matching T could not be assigned to `list`. T is float or int
    // accordingly.
    if constexpr (std::is_same_v<T, float>)
        list = ReadFloatList(key, second);
    else
        list = ReadIntList(key, second);
    // The missing list is tested first because the size check dereferences the optional. Indexes
    // here count from 0, unlike the levels of the flag lists.
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) {
        Log::Error(kTag, message);
        // A caller cannot tell this 0 from a stored 0; only the log line shows the difference.
        return T{};
    }
    return (*list)[index];
}

// Reads the whole list, replaces one entry and writes the list back; it never extends it. The list
// is read as integers whatever T is, and the write goes straight to the store, so no hook or
// change handler runs.
template <class T>
void PlayerData::WriteIndexed(std::string_view key, std::string_view second, int index, T value,
                              const char* message) {
    auto list = ReadIntList(key, second);
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) {
        Log::Error(kTag, message);
        return;
    }
    (*list)[index] = value;
    WriteList(key, second, *list);
}

IntList PlayerData::GetAchievementIds() {
    return ReadIntList("Achievement", "Ids");
}
// The hook receives the list after it is stored, so the achievement checker and the profile hold
// the same ids.
void PlayerData::SetAchievementIds(const std::vector<int>& ids) {
    WriteList("Achievement", "Ids", ids);
    if (Hooks::AchievementIds) Hooks::AchievementIds(ids);
}
void PlayerData::SetAchievementIds(int checkIndex, int value) {
    auto ids = GetAchievementIds();
    if (!ids || checkIndex < 0 || static_cast<size_t>(checkIndex) >= ids->size()) {
        Log::Error(kTag, "Error Index !");
        return;
    }
    (*ids)[checkIndex] = value;
    // Goes through the list overload rather than writing directly, so the hook also hears about a
    // change to a single id.
    SetAchievementIds(*ids);
}

FloatList PlayerData::GetAchievementCurrentNum() {
    return ReadFloatList("Achievement", "CurrentNum");
}
void PlayerData::SetAchievementCurrentNum(const std::vector<float>& currentNum) {
    WriteList("Achievement", "CurrentNum", currentNum);
}
float PlayerData::GetAchievementCurrentNum(int checkIndex) {
    return ReadIndexed<float>("Achievement", "CurrentNum", checkIndex, "Error Index !");
}
// Uses the float list from end to end, keeping fractions such as 2.5 that an integer list could
// not hold. A bad index is logged and nothing is written.
void PlayerData::SetAchievementCurrentNum(int checkIndex, float value) {
    auto list = GetAchievementCurrentNum();
    if (!list || checkIndex < 0 || static_cast<size_t>(checkIndex) >= list->size()) {
        Log::Error(kTag, "Error Index !");
        return;
    }
    (*list)[checkIndex] = value;
    SetAchievementCurrentNum(*list);
}

void PlayerData::SetAchievementState(const std::vector<int>& state) {
    WriteList("Achievement", "State", state);
}

IntList PlayerData::GetAchievementAreadyIsGet() {
    return ReadIntList("Achievement", "AlreadyIsGet");
}
// Stores the list first, then passes the same list to the hook so the achievement checker can
// refresh what is already done.
void PlayerData::SetAchievementAreadyIsGet(const std::vector<int>& areadyIsGet) {
    WriteList("Achievement", "AlreadyIsGet", areadyIsGet);
    if (Hooks::AchievementRefreshAlreadyDone) Hooks::AchievementRefreshAlreadyDone(areadyIsGet);
}
int PlayerData::GetAchievementAreadyIsGet(int checkIndex) {
    return ReadIndexed<int>("Achievement", "AlreadyIsGet", checkIndex, "Error Index !");
}
void PlayerData::SetAchievementAreadyIsGet(int checkIndex, int value) {
    auto list = GetAchievementAreadyIsGet();
    if (!list || checkIndex < 0 || static_cast<size_t>(checkIndex) >= list->size()) {
        Log::Error(kTag, "Error Index !");
        return;
    }
    (*list)[checkIndex] = value;
    // The list overload is what runs the refresh hook; a direct WriteList here would leave the
    // checker with the old list.
    SetAchievementAreadyIsGet(*list);
}

IntList PlayerData::GetDailyMissionCurNum() {
    return ReadIntList("DailyMission", "CurNum");
}
void PlayerData::SetDailyMissionCurNum(const std::vector<int>& state) {
    // A list with fewer than two entries is dropped silently: the stored progress stays and the
    // handler is not called.
    if (state.size() < 2) return;
    WriteList("DailyMission", "CurNum", state);
    // The handler is shared with SetDailyMissionState and receives whichever list was just
    // written, here the progress numbers. It runs after the write, so reading the profile from
    // inside it gives the new values.
    if (DailyMissionStateChangeEvent) DailyMissionStateChangeEvent(state);
}
IntList PlayerData::GetDailyMissionState() {
    return ReadIntList("DailyMission", "State");
}
// Has no minimum length, unlike SetDailyMissionCurNum: an empty list is stored too, which later
// reads back as no list, and the handler is still told.
void PlayerData::SetDailyMissionState(const std::vector<int>& state) {
    WriteList("DailyMission", "State", state);
    if (DailyMissionStateChangeEvent) DailyMissionStateChangeEvent(state);
}
IntList PlayerData::GetDailMissionCurMissionId() {
    return ReadIntList("DailyMission", "CurMissionId");
}
// Changing the mission ids does not call the change handler; only the progress and state setters
// do.
void PlayerData::SetDailyMissionCurMissionId(const std::vector<int>& id) {
    WriteList("DailyMission", "CurMissionId", id);
}

IntList PlayerData::GetClearanceRedIds() {
    return ReadIntList("ClearanceRedPaper", "Ids");
}
// Ids, State and AlreadyIsGet are separate lists in one object. Replacing one does not resize the
// others, so a caller that changes the number of entries writes all three.
void PlayerData::SetClearanceRedIds(const std::vector<int>& ids) {
    WriteList("ClearanceRedPaper", "Ids", ids);
}

IntList PlayerData::GetClearanceRedState() {
    return ReadIntList("ClearanceRedPaper", "State");
}
void PlayerData::SetClearanceRedState(const std::vector<int>& state) {
    WriteList("ClearanceRedPaper", "State", state);
}
// Takes a position counted from 0, not an id from the Ids list. A position outside the list is
// logged and gives 0.
int PlayerData::GetClearanceRedState(int index) {
    return ReadIndexed<int>("ClearanceRedPaper", "State", index, "GetClearanceRedState index is error");
}
void PlayerData::SetClearanceRedState(int index, int value) {
    WriteIndexed<int>("ClearanceRedPaper", "State", index, value, "SetClearanceRedState index is error");
}

IntList PlayerData::GetClearanceRedAlreadyIsGet() {
    return ReadIntList("ClearanceRedPaper", "AlreadyIsGet");
}
void PlayerData::SetClearanceRedAlreadyIsGet(const std::vector<int>& state) {
    WriteList("ClearanceRedPaper", "AlreadyIsGet", state);
}
int PlayerData::GetClearanceRedAlreadyIsGet(int index) {
    return ReadIndexed<int>("ClearanceRedPaper", "AlreadyIsGet", index,
                            "GetClearanceRedState index is error");
}
// Changes an existing entry only. The list must first have been stored whole through the other
// overload, or the call logs its message and leaves the profile as it was.
void PlayerData::SetClearanceRedAlreadyIsGet(int index, int value) {
    WriteIndexed<int>("ClearanceRedPaper", "AlreadyIsGet", index, value,
                      "SetClearanceRedAlreadyIsGet index is error");
}
