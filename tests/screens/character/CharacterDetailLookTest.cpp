// The character screen drawn with the heroes' models: each of the five heroes
// at level 1 and at its maximum level (MK_SCREENSHOT_DIR keeps the pictures).
// Checked by colour: the model stands in its slot (each hero's picture there
// differs from the others'), and the maximum level swaps the upgrade button
// for the gold mark.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/ModelData.h"
#include "platform/ui/UIButton.h"
#include "profile/PlayerData.h"
#include "race/scenes/RaceScenes.h"
#include "screens/character/CharacterDetailControllor.h"
#include "screens/character/ZorvanZhaohuanControllor.h"
#include "support/scene/SceneUIFixture.h"

namespace {
using M = UISceneModuleType;

class CharacterDetailLookTest : public SceneUIFixture {
protected:
    void TearDown() override {
        RaceScenes::withLooks = false;
        SceneUIFixture::TearDown();
    }
    // Pixels of a design-unit rectangle centred at (x, y) from the screen centre.
    std::vector<uint8_t> Region(const std::vector<uint8_t>& px, float x, float y, float w, float h) const {
        const float s = screenHeight / 720.0f;
        std::vector<uint8_t> out;
        const int x0 = static_cast<int>(screenWidth / 2 + (x - w / 2) * s), x1 = static_cast<int>(screenWidth / 2 + (x + w / 2) * s);
        const int y0 = static_cast<int>(screenHeight / 2 + (y - h / 2) * s), y1 = static_cast<int>(screenHeight / 2 + (y + h / 2) * s);
        for (int row = y0; row < y1; row += 3)
            for (int col = x0; col < x1; col += 3) {
                const size_t i = (static_cast<size_t>(row) * screenWidth + col) * 4;  // bottom row first
                out.insert(out.end(), px.begin() + i, px.begin() + i + 3);
            }
        return out;
    }
    static double Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int n = 0;
        for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
            n += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 40;
        return a.empty() ? 0 : 3.0 * n / a.size();
    }
    // The gold of the maximum-level mark against the green of the upgrade button.
    static double GoldShare(const std::vector<uint8_t>& region) {
        int gold = 0;
        for (size_t i = 0; i + 2 < region.size(); i += 3)
            gold += region[i] > 200 && region[i + 1] > 140 && region[i + 2] < 120;
        return region.empty() ? 0 : 3.0 * gold / region.size();
    }
};

TEST_F(CharacterDetailLookTest, EveryHeroAtLevelOneAndAtTheTop) {
    if (!UseOffscreenWindow(1280, 720)) GTEST_SKIP() << "no offscreen GL context";
    RaceScenes::withLooks = true;
    PlayerData& profile = PlayerData::Instance();
    profile.SetModelState({101, 201, 301, 401, 501});
    profile.SetSelectedModel(101);
    profile.SetItemNum(ItemType::Coin, 1000000);
    profile.SetItemNum(ItemType::Jewel, 100000);
    BuildSceneUI(false);
    auto* screen = Controller<CharacterDetailControllor>(M::CharacterDetail);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->modelCount, 5);
    std::vector<std::vector<uint8_t>> models;
    for (int index = 0; index < 5; ++index) {
        const std::string name = ModelData::Instance().GetName(index * 100 + 101);
        SCOPED_TRACE(name);
        screen->SetModelIndex(index);
        Show(M::CharacterDetail);
        RunSeconds(1.0f);
        const std::vector<uint8_t> low = Shot("character_" + name + "_lvl1");
        // The model's slot: left half, above the stage. The button row: right half.
        const auto slot = Region(low, -235, 20, 300, 300);
        const auto buttonsLow = Region(low, 210, -185, 200, 70);
        for (const auto& other : models) EXPECT_GT(Changed(slot, other), 0.05) << "the model looks like another hero's";
        models.push_back(slot);
        // Up to the top level, then the picture again.
        while (screen->goZaohuanButton->gameObject()->activeSelf()) {
            screen->ZaohuanOnClick();
            RunFrames(1);
        }
        RunSeconds(1.0f);
        EXPECT_EQ(profile.GetSelectedModel(), index * 100 + 105);
        const std::vector<uint8_t> top = Shot("character_" + name + "_max");
        const auto buttonsTop = Region(top, 210, -185, 200, 70);
        EXPECT_GT(GoldShare(buttonsTop), GoldShare(buttonsLow) + 0.2) << "no gold mark at the top level";
        screen->Hide();
        RunSeconds(0.6f);
    }
}

// Opened over the revive offer in a race, the arrows are greyed: their icons
// are darker than in the menus.
TEST_F(CharacterDetailLookTest, InARaceTheArrowsAreGrey) {
    double brightness[2] = {0, 0};
    for (int race = 0; race < 2; ++race) {
        if (race) {
            TearDown();
            SetUp();
        }
        if (!UseOffscreenWindow(1280, 720)) GTEST_SKIP() << "no offscreen GL context";
        PlayerData::Instance().SetModelState({101});
        BuildSceneUI(race == 1);
        ASSERT_NE(Controller<CharacterDetailControllor>(M::CharacterDetail), nullptr);
        Show(M::CharacterDetail);
        RunSeconds(1.0f);
        // The right arrow's icon: LeftContent at -185, the button 146 to its right.
        const auto icon = Region(Shot(race ? "character_in_race" : "character_in_menu"), -185 + 146, 6, 30, 30);
        double sum = 0;
        for (uint8_t v : icon) sum += v;
        brightness[race] = icon.empty() ? 0 : sum / icon.size();
    }
    EXPECT_LT(brightness[1], brightness[0] * 0.8) << "the arrows are not greyed in a race";
}

TEST_F(CharacterDetailLookTest, TheSummonOffer) {
    if (!UseOffscreenWindow(1280, 720)) GTEST_SKIP() << "no offscreen GL context";
    PlayerData::Instance().SetModelState({101});
    BuildSceneUI(false);
    auto* offer = Controller<ZorvanZhaohuanControllor>(M::ZorvanZhaohuan);
    ASSERT_NE(offer, nullptr);
    const auto before = Region(Shot("summon_before"), 0, 0, 520, 440);
    offer->InitData(200);
    Show(M::ZorvanZhaohuan);
    RunSeconds(0.6f);
    const auto shown = Region(Shot("summon_Borel"), 0, 0, 520, 440);
    EXPECT_GT(Changed(before, shown), 0.5) << "the offer's panel is not drawn";
}
}  // namespace
