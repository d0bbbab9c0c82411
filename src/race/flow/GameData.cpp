/*
 * Fills the race state from the saved profile and the data tables. Init takes the character and
 * coin multiplier from the profile, then runs InitDropProps for the fruit counts and
 * InitPlayerSelfSkill for the prop figures. The character fields must be set before
 * InitPlayerSelfSkill, which reads them to pick and size the bonus.
 */
#include "race/flow/GameData.h"

#include "data/LevelData.h"
#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "data/RewardData.h"
#include "foundation/IDTool.h"
#include "platform/core/Random.h"
#include "profile/PlayerData.h"

namespace {
// Prop table rows (the prop type values).
constexpr int kSpeedUp = 11, kShield = 13, kMissile = 15, kMushroom = 17, kFireBall = 18, kMine = 19,
              kGloves = 20, kCuttleFish = 21, kGreenTurtleShell = 22, kLighting = 24, kSpeedAdd = 25;
}  // namespace

void GameData::Init() {
    PlayerData& profile = PlayerData::Instance();
    selectedModelId = profile.GetSelectedModel();
    selectedModelLevel = IDTool::GetModelLevel(selectedModelId);
    selectedModelType = IDTool::GetModelType(selectedModelId);
    // With a stored value of 0 coins count once; with 1 they count twice.
    curMulti = 1 + profile.GetForeverDoubleCoin();
    InitDropProps();
    InitPlayerSelfSkill();
}

void GameData::InitDropProps() {
    // The listed fruits start at 0, so one the level does not drop still has an entry, even when
    // the early return below is taken.
    RewardDic.clear();
    for (ItemType fruit : {ItemType::Apple, ItemType::Banana, ItemType::Ganoderma, ItemType::Ginseng,
                           ItemType::Pear, ItemType::Grape})
        RewardDic[fruit] = 0;
    PlayerData& profile = PlayerData::Instance();
    const int level = profile.GetSelectedLevel();
    auto ids = LevelData::Instance().GetDropItemRewardIdList(level);
    auto bounds = LevelData::Instance().GetDropItemRewardIdListCount(level);
    if (!ids || !bounds) return;
    // Stops at the shorter list, so an id without a bound is left out. If two ids give the same
    // item type, the later draw replaces the earlier one.
    for (size_t i = 0; i < ids->size() && i < bounds->size(); ++i) {
        ItemType type = RewardData::Instance().GetItemType((*ids)[i]);
        RewardDic[type] = Random::Range(1, (*bounds)[i]);
    }
}

// Each figure is written afresh from its base value before a bonus is applied, so a second call
// does not stack bonuses.
void GameData::InitPlayerSelfSkill() {
    auto& props = PropConfigData::Instance();
    SpeedUpTime = props.GetSkillTime(kSpeedUp);
    SpeedAddTime = props.GetSkillTime(kSpeedAdd);
    AddCoinPecent = 1.0f;
    ShieldTime = props.GetSkillTime(kShield);
    const int model = ModelData::GetValidId(selectedModelId);
    ShapeTime = ModelData::Instance().GetShapeTime(model);
    MissileVertigoTime = props.GetVertigoTime(kMissile);
    MushroomVertigoTime = props.GetVertigoTime(kMushroom);
    GlovesVertigoTime = props.GetVertigoTime(kGloves);
    LightingVertigoTime = props.GetVertigoTime(kLighting);
    SpeedUpLightingVertigoTime = props.GetVertigoTime(kSpeedUp);
    TurtleShellVertigoTime = props.GetVertigoTime(kGreenTurtleShell);
    MineVertigoTime = props.GetVertigoTime(kMine);
    MushroomTime = props.GetSkillTime(kMushroom);
    FireBallTime = props.GetSkillTime(kFireBall);
    GloveTime = props.GetSkillTime(kGloves);
    CuttleFishTime = props.GetSkillTime(kCuttleFish);
    // Below the character's skill level the base figures stand; reaching that level exactly
    // already earns the bonus.
    if (selectedModelLevel < ModelData::Instance().GetSkillLevel(model)) return;
    // One figure is improved per character type: a shape time of 10 s becomes 12 s for type 4,
    // while a shield of 5 s becomes 6 s for type 3.
    switch (selectedModelType) {
        case 1:
            SpeedUpTime *= 1.1f;
            break;
        case 2:
            AddCoinPecent *= 1.1f;
            break;
        case 3:
            ShieldTime += 1;
            break;
        case 4:
            ShapeTime *= 1.2f;
            break;
        case 5:
            MissileVertigoTime += 1;
            break;
        default:
            break;
    }
}
