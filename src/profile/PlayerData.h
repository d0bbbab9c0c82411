#pragma once
// The player's profile: everything owned and done, kept in memory as one ordered
// JSON object and written whole, enciphered, to the file "PlayerData" at a few
// fixed moments. The shipped default profile "Data/PlayerData" supplies the first
// profile and any key a stored profile lacks.
//
// Keys are read in one of four styles (typed integer, typed boolean, parsed,
// text). A stored value of the wrong JSON type for its style, or out of its
// key's range, is replaced by the default profile's value (logged); when the
// default cannot stand in, or the key is missing from both profiles, the read
// throws ProfileError, which ends the calling operation.
// Lists are "|"-joined texts; an empty text is no list (an empty optional).
// Per-level lists hold level n at position n-1. Main thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SingletonBase.h"
#include "data/ItemType.h"
#include "profile/JsonValue.h"
#include "profile/PayType.h"
#include "profile/PlayerDataChangeHandler.h"
#include "profile/UIGuideType.h"

// A profile value that cannot be read the way its key is read.
class ProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using IntList = std::optional<std::vector<int>>;
using FloatList = std::optional<std::vector<float>>;
using StringList = std::optional<std::vector<std::string>>;

class PlayerData : public SingletonBase<PlayerData> {
public:
    // Calls into features built later (achievements, shop, platform settings) and
    // the clock. Each is optional: an empty hook is skipped.
    struct Hooks {
        // AchievementCheckManager.Check(type, num).
        static inline std::function<void(int achievementType, int num)> AchievementCheck;
        // AchievementCheckManager.AchievementIds = ids.
        static inline std::function<void(const std::vector<int>&)> AchievementIds;
        // AchievementCheckManager.RefreshAlreadyDone(alreadyIsGet).
        static inline std::function<void(const std::vector<int>&)> AchievementRefreshAlreadyDone;
        // ShopControllor.RefreshDoubleCoinShow().
        static inline std::function<void()> RefreshDoubleCoinShow;
        // PlatformSetting.payVersionType as its number (GuangDian = 6).
        static inline std::function<int()> PayVersionType;
        // The local clock behind the date texts.
        static inline std::function<std::chrono::system_clock::time_point()> Now;
        static void Reset();
    };

    // Achievement kinds this store reports.
    static constexpr int kCollectCoinTotal = 1;
    static constexpr int kCollectJewelTotal = 2;
    static constexpr int kRoleCountTotal = 4;
    static constexpr int kAnyRoleLevel = 5;
    static constexpr int kGuangDianPayVersion = 6;
    // In that pay version the currencies never stay below this.
    static constexpr int kGuangDianCurrencyFloor = 10000;
    static constexpr int kGuangDianCurrencyFill = 9999999;

    std::string DataFileName;
    JsonObject miniJsonData;              // the live profile
    JsonObject miniOriginalFileJsonData;  // the shipped default

    // Subscribable notifications; detached at every scene load.
    PlayerDataChangeEvent<int> CoinChangeEvent, JewelChangeEvent, StrengthChangeEvent, UpdateModelChangeEvent,
        ShieldChangeEvent, FlyBombChangeEvent, SpeedUpChangeEvent;
    // Assignable handlers; kept across scene loads.
    PlayerDataChangeHandler<int> MagnetChangeEvent, EggChangeEvent;
    PlayerDataChangeHandler<const std::vector<int>&> DailyMissionStateChangeEvent;

    // ---- store core ----
    // Loads the profile, or creates it from the default. An unreadable stored
    // profile is moved aside (kept as "<file>.unreadable-<time>") before the
    // default replaces it.
    void InitData(const std::string& fileName);
    // Writes the whole live profile atomically; false (and a log line) when it
    // could not be written, the previous file then being intact.
    bool SaveData();
    std::string FilePath() const;

    // The stored value, a missing key being copied in from the default. The
    // reference is valid until the profile next changes.
    const JsonValue& GetProperty(std::string_view keyName);
    const JsonValue& GetProperty(std::string_view keyName, std::string_view secondKeyName);
    void SetProperty(std::string_view keyName, JsonValue value);
    void SetProperty(std::string_view keyName, std::string_view secondKeyName, JsonValue value);

    // The four read styles; `second` names a key inside the object `key` when not empty.
    int ReadTypedInt(std::string_view key, std::string_view second = {});
    bool ReadTypedBool(std::string_view key, std::string_view second = {});
    bool ReadParsedBool(std::string_view key, std::string_view second = {});
    int ReadParsedInt(std::string_view key, std::string_view second = {});
    float ReadParsedFloat(std::string_view key, std::string_view second = {});
    int64_t ReadParsedInt64(std::string_view key, std::string_view second = {});
    std::string ReadText(std::string_view key, std::string_view second = {});
    IntList ReadIntList(std::string_view key, std::string_view second = {});
    FloatList ReadFloatList(std::string_view key, std::string_view second = {});
    StringList ReadStringList(std::string_view key, std::string_view second = {});
    void WriteList(std::string_view key, std::string_view second, const std::vector<int>& list);
    void WriteList(std::string_view key, std::string_view second, const std::vector<float>& list);
    void WriteList(std::string_view key, std::string_view second, const std::vector<std::string>& list);

    // The date texts of the records: local time as "yyyy-MM-dd HH:mm:ss".
    static std::string DateTimeText(std::chrono::system_clock::time_point moment);
    static std::chrono::system_clock::time_point Now();

    // ---- inventory ----
    int GetItemNum(ItemType itemType);
    void SetItemNum(ItemType itemType, int num);
    void AddItemNum(ItemType itemType, int num);
    // By the item's name (exact case) or its number.
    void AddItemNum(std::string_view itemTypeStr, int num);
    void ReduceItemNum(ItemType itemType, int num);
    void ClearPlayerDataChangeEvent();

    // ---- mode, first run, settings ----
    std::string GetGameMode();
    void SetGameMode(std::string_view gameMode);
    bool IsWuJinGameMode();
    bool GetNewPlayerState();
    void SetNewPlayerToFalse();
    bool GetUIGuideState(UIGuideType guideType);
    void SetUIGuideToFalse(UIGuideType guideType);
    bool GetIsUIGuideEnd();
    void SetIsUIGuideEndToTrue();
    bool GetSoundState();
    bool GetMusicState();
    float GetSoundVolume();
    float GetMusicVolume();
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

    // ---- characters ----
    int GetSelectedModel();
    void SetSelectedModel(int modelId);
    IntList GetModelState();
    void SetModelState(const std::vector<int>& modelState);
    void UpdateModelState(int modelId);
    void SetSelectModelIsTestDrive(bool flag);

    // ---- levels ----
    int GetSelectedLevel();
    void SetSelectedLevel(int levelId);
    int GetCurrentChallengeLevel();
    void SetCurrentChallengeLevel(int levelId);
    IntList GetLevelStarState();
    int GetLevelStarState(int level);
    void SetLevelStarState(const std::vector<int>& state);
    void SetLevelStarState(int level, int starNum);
    std::string GetLevelMissionState();
    bool GetLevelMissionState(int level, int missionId);
    void SetLevelMissionState(const std::vector<std::string>& state);
    void SetLevelMissionState(int level, const std::vector<int>& missionIds);
    int GetLevePlayCount();
    int GetEachLevelFailCount();
    void SetEachLevelFailCount(int count);

    // ---- simple records ----
    int GetForeverDoubleCoin();
    void SetForeverDoubleCoin(int state);
    // The longest endless run in whole metres (0: none yet).
    int GetWuJinBestDistance();
    // Keeps `metres` when it beats the stored best; true for a new best. Does not save.
    bool RecordWuJinDistance(int metres);
    int GetFreeRebornTimes();
    void SetFreeRebornTimes(int times);
    void AddFreeRebornTimes();
    int GetSignInTimes();
    void SetSignInTimes(int times);
    std::string GetLastSignInDate();
    void SetLastSignInDate(std::string_view date);
    void SetStrengthRecoverLT(int64_t time);
    int64_t GetStrengthRecoverLT();
    void SetLastSmashDate();
    std::string GetLastSmashDate();
    void SetLastSmashRecoverLT(int64_t ticks);
    int64_t GetLastSmashRecoverLT();
    int GetUseSmashTime();
    void SetUseSmashTime(int useTimes);
    void SetLastTurnplateDate();
    std::string GetLastTurnplateDate();
    void SetLastTurnplateRecoverLT(int64_t ticks);
    int64_t GetLastTurnplateRecoverLT();
    int GetUseTurnplateTime();
    void SetUseTurnplateTime(int useTimes);
    float GetHuaFeiAmount();
    void SetHuaFeiAmount(float huaFei);
    float GetHistoricHuaFeiAmount();
    void SetHistoricHuaFeiAmount(float huaFei);
    std::string GetPhoneNumber();
    void SetPhoneNumber(std::string_view num);
    std::string GetPlatformType();
    void SetPlatformType(std::string_view var);
    std::string GetChannelType();
    void SetChannelType(std::string_view var);
    std::string GetPayVersionType();
    void SetPayVersionType(std::string_view ver);
    void SetPayVersionEnable(bool isEnable);
    bool GetIsATypeBagState();
    void SetIsATypeBagState(bool var);
    bool GetIsBTypeBagState();
    void SetIsBTypeBagState(bool var);
    bool GetIsCTypeBagState();
    void SetIsCTypeBagState(bool var);
    bool GetCTypeBagState();
    void SetCTypeBagState(bool var);
    bool GetPlayBreathingEffectState();
    void SetPlayBreathingEffectState(bool state);
    bool GetPlayFingerGuideState();
    void SetPlayFingerGuideState(bool state);
    bool GetIsShowedMonthCardGift();
    void SetIsShowedMonthCardGift(bool var);
    bool GetMonthCardGiftState();
    void SetMonthCardGiftState(bool state);
    int GetBuyMonthCardDate();
    void SetBuyMonthCardDate(int month);
    bool GetMonthCardGiftAutoRenewState();
    void SetMonthCardGiftAutoRenewState(bool state);
    bool GetMonthCardGiftRewardsState();
    void SetMonthCardGiftRewardsState(bool state);
    bool GetHuiKuiMiniGiftState();
    void SetHuiKuiMiniGiftState(bool state);
    bool GetZorvBrotherState();
    void SetZorvBrotherState(bool state);
    bool GetOneKeyToFullLevelGetedState();
    void SetOneKeyToFullLevelGetedState(bool state);
    void SetRemoveAds(bool var);
    PayType GetCommonGiftType();
    void SetCommonGiftType(PayType type);
    bool GetCommonGiftIsBuy();
    void SetCommonGiftIsBuy(bool state);
    bool GetLuckyNumbersOneState();
    void SetLuckyNumbersOneState(bool state);
    bool GetLuckyNumbersSixState();
    void SetLuckyNumbersSixState(bool state);
    bool GetLuckyNumbersEightState();
    void SetLuckyNumbersEightState(bool state);
    bool GetLuckyNumbersOneSixEightState();
    void SetLuckyNumbersOneSixEightState(bool state);
    bool GetGamePlayingActivityInit();
    void SetGamePlayingActivityInit(bool state);
    int GetGamePlayingActivityScore();
    void SetGamePlayingActivityScore(int value);
    int GetGamePlayingActivityStage();
    void SetGamePlayingActivityStage(int stage);
    bool GetGamePlayingActivityAchievie();
    void SetGamePlayingActivityAchievie(bool state);
    bool GetGamePlayingActivityAllAchievie();
    void SetGamePlayingActivityAllAchievie(bool state);
    bool GetClearanceRedInit();
    void SetClearanceRedInit(bool state);
    std::string GetDailyMissionDateTime();
    void SetDailyMissionDateTime(std::string_view dateTime);

    // ---- list records ----
    StringList GetExchangeCode();
    void AddExchangeCode(std::string_view code);
    IntList GetHuiKuiBigGiftState();
    bool CheckHasGetedHuiKuiBigGiftState(int huiKuiID);
    IntList GetYizeGiftGetedStateArr();
    bool GetYizeGiftGetedState(int level);
    void SetYizeGiftGetedState(int level, bool state);
    IntList GetPassGameGiftGetedStateArr();
    bool GetPassGameGiftGetedState(int level);
    void SetPassGameGiftGetedState(int level, bool state);
    void AddZhiBaoMiZangDataItem(int level);

    IntList GetAchievementIds();
    void SetAchievementIds(const std::vector<int>& ids);
    void SetAchievementIds(int checkIndex, int value);
    FloatList GetAchievementCurrentNum();
    void SetAchievementCurrentNum(const std::vector<float>& currentNum);
    float GetAchievementCurrentNum(int checkIndex);
    void SetAchievementCurrentNum(int checkIndex, float value);
    void SetAchievementState(const std::vector<int>& state);
    IntList GetAchievementAreadyIsGet();
    void SetAchievementAreadyIsGet(const std::vector<int>& areadyIsGet);
    int GetAchievementAreadyIsGet(int checkIndex);
    void SetAchievementAreadyIsGet(int checkIndex, int value);

    IntList GetDailyMissionCurNum();
    void SetDailyMissionCurNum(const std::vector<int>& state);
    IntList GetDailyMissionState();
    void SetDailyMissionState(const std::vector<int>& state);
    IntList GetDailMissionCurMissionId();
    void SetDailyMissionCurMissionId(const std::vector<int>& id);

    IntList GetClearanceRedIds();
    void SetClearanceRedIds(const std::vector<int>& ids);
    IntList GetClearanceRedState();
    void SetClearanceRedState(const std::vector<int>& state);
    int GetClearanceRedState(int index);
    void SetClearanceRedState(int index, int value);
    IntList GetClearanceRedAlreadyIsGet();
    void SetClearanceRedAlreadyIsGet(const std::vector<int>& state);
    int GetClearanceRedAlreadyIsGet(int index);
    void SetClearanceRedAlreadyIsGet(int index, int value);

private:
    friend class SingletonBase<PlayerData>;
    PlayerData();

    bool LoadDefault();
    void ResetToDefault(const std::string& why);
    bool KeepUnreadableFile(const std::string& why);
    void CopyMissingObjects();
    JsonObject& LiveObject(std::string_view keyName);
    const JsonValue& Value(std::string_view key, std::string_view second);
    [[noreturn]] void Mismatch(std::string_view key, std::string_view second, const char* expected,
                               const JsonValue& found);
    const JsonValue* DefaultValue(std::string_view key, std::string_view second) const;
    // The stored value through `read` (an optional of T: empty when the value has
    // the wrong type or range); a refused value is replaced by the default's.
    // `expected` is a text or a callable giving it (built only on a failure).
    template <class T, class Read, class Expected>
    T ReadOrRepair(std::string_view key, std::string_view second, const Expected& expected, Read read);
    // Read styles with a range (both ends included) on a top-level key.
    int ReadTypedIntIn(std::string_view key, int lo, int hi);
    int ReadParsedIntIn(std::string_view key, int lo, int hi);
    float ReadParsedFloatIn(std::string_view key, float lo, float hi);

    bool IsGuangDian() const;
    void Report(int achievementType, int num) const;
    int ReadPerLevel(std::string_view key, int level);
    void WritePerLevel(std::string_view key, int level, int value, bool add);
    bool GetLevelFlag(std::string_view key, int level);
    void SetLevelFlag(std::string_view key, int level, bool state);
    template <class T>
    T ReadIndexed(std::string_view key, std::string_view second, int index, const char* message);
    template <class T>
    void WriteIndexed(std::string_view key, std::string_view second, int index, T value, const char* message);

    // Set when an unreadable stored profile could not be moved aside: saving
    // would then destroy it, so saving is refused for this run.
    bool saveBlocked_ = false;
};
