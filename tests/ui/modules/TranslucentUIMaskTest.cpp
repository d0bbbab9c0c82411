/*
 * Checks the backdrop drawn behind modules: which sheets are visible, on which layer and sorting
 * order, in which colour, and whether the picture is mirrored. A table holds the expected result
 * for each module type, and one parameterised test runs through it, first showing a known backdrop
 * and then the row's own. Separate tests cover the aspect correction and the fade, which takes
 * time at High quality and none at Middle. The mask comes from the fixture's pool and needs Init
 * before Show.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "ModulesFixture.h"
#include "foundation/QualitySetting.h"
#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "platform/ui/UISprite.h"
#include "ui/modules/TranslucentUIMaskManager.h"

namespace {
using M = UISceneModuleType;
using K = MaskType;

// The backdrop of every module type as the screens are tuned: mask kind, tier
// (0 = clear, 11..14 = layer 11/20 .. 14/80), mirrored picture; -1 = unchanged.
struct Row {
    M type;
    K mask;
    int tier;
    bool mirrored = false;
};
// Gives GoogleTest a readable name for the row in its messages.
void PrintTo(const Row& r, std::ostream* os) { *os << EnumName(r.type); }

constexpr K I = K::ImageBG, B = K::BlackBG, X = K::Both;
const Row kRows[] = {
    {M::MainInterface, I, 0},      {M::LevelSelect, I, 0},         {M::PropertyDisplay, I, 0},
    {M::Activity, I, 11},          {M::CharacterDetail, I, 12, true}, {M::Shop, I, 13},
    {M::Strength, I, 13},          {M::LevelInfo, I, 11, true},    {M::DoubleCoin, B, 11},
    {M::Setting, I, 11},           {M::ZorvanZhaohuan, I, 13},     {M::ExitGame, I, 11},
    {M::LockTip, I, 11},           {M::OneKeyToFullLevel, X, 13},  {M::Complain, I, 11},
    {M::Turnplate, I, 12},         {M::SmashEgg, I, 12},           {M::ConvertCenter, I, 12},
    {M::ExchangeActivity, I, 12},  {M::SignIn, I, 11},             {M::ZorvanFamily, B, 11},
    {M::ExchangeCode, I, 12},      {M::Achievement, I, 12},        {M::DayTask, I, -1},
    {M::DailyMission, I, 11},      {M::ShopSecondSure, X, 14},     {M::PlayerLevel, I, 14},
    {M::LuckyNumbers, I, 12},      {M::GamePlayingActivity, I, 12}, {M::ClearanceRedPaper, I, 12},
    {M::HuaFeiDisplay, I, 13},     {M::HistoricHuaFeiDisplay, I, 13}, {M::PhoneNumberInput, I, 13},
    {M::GiftPackage, X, 14},       {M::SignInReward, X, 12},       {M::ExchangeCodeReward, X, 13},
    {M::TurnplateAward, X, 13},    {M::DailyMissionReward, X, 13}, {M::AwardItemBox, X, 13},
    {M::CommonGift, X, 13},        {M::CommonGiftAward, X, 13},    {M::NewPlayerGift, X, 13},
    {M::ThreeStar, B, 11},         {M::FourStar, B, 11},           {M::PassGift, B, 11},
    {M::PassReward, I, -1},        {M::DiscountGift, X, 13},       {M::LevelGift, B, 11},
    {M::ProtectShield, B, 11},     {M::MonthCardGift, X, 13},      {M::MonthCardGiftReward, X, 13},
    {M::GamePlayerUI, I, 0},       {M::GamePause, B, 11},          {M::GameRank, B, 11},
    {M::GameReborn, B, 11},        {M::GameEndingScore, I, 11},    {M::GamePassedGfit, X, 13},
    {M::HintInGame, I, -1},        {M::GameResume, I, 0},          {M::GameSkill, I, 0},
    {M::UIGuide, X, 14},           {M::RemoveAds, X, 13},
};

// Compares just the number of rows, so a new module type needs a row above and a higher count
// here.
TEST(BackdropTableTest, CoversEveryModuleType) { EXPECT_EQ(std::size(kRows), 62u); }

class BackdropTierTest : public ModulesFixture, public ::testing::WithParamInterface<Row> {
protected:
    TranslucentUIMaskManager* MakeMask() {
        Transform* t = pool->Spawn("TranslucentUIMask");
        auto* mask = t->gameObject()->GetComponent<TranslucentUIMaskManager>();
        mask->Init();
        return mask;
    }
};

TEST_P(BackdropTierTest, ShowSetsTheSheetTierAndMirror) {
    const Row& row = GetParam();
    // The quality is set to High so that the fade really runs; the lower level tested below sets
    // the final colour at once.
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::High;
    TranslucentUIMaskManager* mask = MakeMask();
    ASSERT_TRUE(mask->blackBg && mask->imgBG && mask->blackRenderer && mask->imgRenderer);
    // Start from a distinct tier, so that "unchanged" is seen.
    mask->Show(M::DailyMissionReward, 0.3f);
    // Half a second outlasts the 0.3 s fade, so the first backdrop has settled before the next one
    // starts.
    RunSeconds(0.5f);
    mask->Show(row.type, 0.3f);
    RunSeconds(0.5f);
    // An unchanged row must keep what DailyMissionReward left behind: both sheets, layer 13 and
    // order (13 - 10) * 20 = 60.
    if (row.tier < 0) {
        EXPECT_EQ(mask->maskType, K::Both);
        EXPECT_EQ(mask->layer, 13);
        EXPECT_EQ(mask->sortingOrder, 60);
        return;
    }
    EXPECT_EQ(mask->maskType, row.mask);
    const bool dark = row.mask != K::ImageBG, picture = row.mask != K::BlackBG;
    EXPECT_EQ(mask->blackBg->activeSelf(), dark);
    EXPECT_EQ(mask->imgBG->activeSelf(), picture);
    // The colour is checked on one sheet: the picture when it stands alone, otherwise the black
    // sheet, also when both are visible.
    UISprite* faded = row.mask == K::ImageBG ? mask->imgRenderer : mask->blackRenderer;
    GameObject* fadedObject = row.mask == K::ImageBG ? mask->imgBG : mask->blackBg;
    // Tier 0 clears the backdrop: the order drops to 0 and the colour to hideColor, but the layer
    // remains the 13 set by the first Show.
    if (row.tier == 0) {
        EXPECT_EQ(mask->sortingOrder, 0);
        EXPECT_EQ(mask->layer, 13);  // the layer stays
        EXPECT_EQ(faded->color, mask->hideColor);
    } else {
        EXPECT_EQ(mask->layer, row.tier);
        // Tier 11 gives order 20 and tier 14 gives 80, so each tier has a band of 20 orders.
        EXPECT_EQ(mask->sortingOrder, (row.tier - 10) * 20);
        EXPECT_EQ(faded->color, mask->showColor);
        EXPECT_EQ(faded->sortingOrder, mask->sortingOrder);
        EXPECT_EQ(fadedObject->layer(), row.tier);
    }
    const float sx = mask->imgBG->transform()->localScale().x;
    // Mirroring is a negative x scale, so the sign is tested apart from the size, which must equal
    // the aspect correction either way.
    EXPECT_EQ(sx < 0, row.mirrored);
    EXPECT_FLOAT_EQ(std::abs(sx), mask->diffScreenScale);
}

INSTANTIATE_TEST_SUITE_P(EveryModule, BackdropTierTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return EnumName(info.param.type); });

// The factor is the larger aspect over the smaller, so it does not fall below 1 here: 1920x1080
// gives 1.7778 / 1.6667 = 1.0667, 1024x768 gives 1.6667 / 1.3333 = 1.25, and 1000x600 is 5:3
// itself.
TEST(BackdropScaleTest, CorrectsForTheAspectAgainstFiveToThree) {
    EXPECT_NEAR(TranslucentUIMaskManager::DiffScreenScale(1920, 1080), 1.0666667f, 1e-5f);
    EXPECT_NEAR(TranslucentUIMaskManager::DiffScreenScale(1024, 768), 1.25f, 1e-5f);
    EXPECT_NEAR(TranslucentUIMaskManager::DiffScreenScale(1000, 600), 1.0f, 1e-5f);
}

using BackdropFadeTest = ModulesFixture;

TEST_F(BackdropFadeTest, FadesOverTheShowTimeOnHighAndAtOnceBelow) {
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::High;
    Transform* t = pool->Spawn("TranslucentUIMask");
    auto* mask = t->gameObject()->GetComponent<TranslucentUIMaskManager>();
    mask->Init();
    mask->Show(M::Shop, 0.3f);
    RunFrames(6);  // 0.1 s
    // A third of the fade has passed. The wide bounds ask just that the alpha is between its ends,
    // whatever the easing curve.
    EXPECT_GT(mask->imgRenderer->color.a, 0.05f);
    EXPECT_LT(mask->imgRenderer->color.a, 0.95f);
    RunSeconds(0.3f);
    EXPECT_EQ(mask->imgRenderer->color, mask->showColor);

    QualitySetting::deviceQualityLevel = DeviceQualityLevel::Middle;
    mask->Show(M::MainInterface, 0.3f);
    // No frame runs between Show and this check, so at Middle the colour must be set inside the
    // call.
    EXPECT_EQ(mask->imgRenderer->color, mask->hideColor);
}
}  // namespace
