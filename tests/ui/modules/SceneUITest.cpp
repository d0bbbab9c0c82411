// A scene's whole UI as the game builds it: every shipped module layout in the
// pool under its type's name, the race's scene effects and show requests
// reaching the scene's players, and a second scene built after the first one
// went without the shared object pointing at the old scene's buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/GlWindow.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "race/scenes/RaceHooks.h"
#include "support/scene/SceneUIFixture.h"
#include "ui/modules/BGManager.h"
#include "ui/modules/GameUIManager.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/modules/UIManager.h"
#include "ui/scenes/SceneUI.h"
#include "ui/widgets/SceneParticleController.h"

namespace {
using M = UISceneModuleType;

// Adds an effect pool to the scene fixture. The pool has to be filled before the race scene is
// built and effects are asked for, as the particle test does.
class SceneUITest : public SceneUIFixture {
protected:
    // What the race's looks put in "SceneParticlePool": an effect with a child system.
    static void AddBlastPool() {
        SpawnPool* pool = PoolManager::Create(SceneParticleController::kPoolName);
        pool->AddTemplate("explosion", [](Transform* parent) {
            GameObject* go = GameObject::Create("explosion", parent);
            go->AddComponent<ParticleSystem>()->rateOverTime = 40;
            GameObject::Create("Sparks", go->transform())->AddComponent<ParticleSystem>()->rateOverTime = 40;
            return go;
        });
    }
};

// Compares the layout folder on disk with the pool, so a newly shipped module layout is covered
// without editing this test.
TEST_F(SceneUITest, EveryShippedModuleLayoutIsInThePoolUnderItsTypeName) {
    BuildSceneUI(false);
    SpawnPool* pool = PoolManager::Get("UIModulesPool");
    ASSERT_NE(pool, nullptr);
    int modules = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(MK_SHIPPED_RESOURCES) + "/UI/Layouts")) {
        // The stem is the file name without its extension, and it has to equal both the enum name
        // and the template name.
        const std::string stem = file.path().stem().string();
        if (EnumParse<M>(stem, false)) {
            ++modules;
            EXPECT_TRUE(pool->HasTemplate(stem)) << stem;
        }
    }
    // Without this check an empty folder, or names that no longer parse, would let the loop pass
    // without testing anything.
    EXPECT_GT(modules, 0);
    for (const char* own : {"TranslucentUIMask", "DialogBox", "MainBg"})
        EXPECT_TRUE(pool->HasTemplate(own)) << own;
    // Layouts that are not modules stay out.
    EXPECT_FALSE(pool->HasTemplate("Gallery"));
    EXPECT_FALSE(pool->HasTemplate("AndroidTVPoint"));
}

// Builds the menus and then the race in one test, and checks the manager's class, the background
// and the outcome for each type in the sequence.
TEST_F(SceneUITest, EachSceneGetsItsManagerAndTheMenuItsBackground) {
    struct Case {
        bool race;
        bool isRaceManager;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.race ? "race" : "menus");
        // The menu scene has to go first, or the lookup by path below could still find its
        // BGManager while the race is being checked.
        if (uiRoot) GameObject::DestroyImmediate(uiRoot);
        ModuleManager* m = BuildSceneUI(c.race);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(dynamic_cast<GameUIManager*>(m) != nullptr, c.isRaceManager);
        EXPECT_EQ(dynamic_cast<UIManager*>(m) != nullptr, !c.isRaceManager);
        EXPECT_EQ(GameObject::Find("UI Root/BGManager") != nullptr, !c.race);
        EXPECT_NE(GameObject::Find("UI Root/DialogCamera1"), nullptr);
        // Every type the sequence holds is either built with its controller or skipped.
        for (const auto& e : EnumTraits<M>::entries) {
            const bool inScene = c.race ? GameUIManager::Creates(e.value) : UIManager::Creates(e.value);
            if (!inScene) continue;
            const bool skipped =
                std::find(m->skipped().begin(), m->skipped().end(), e.value) != m->skipped().end();
            // Both sides are booleans, so being unequal means exactly one holds. A type that is
            // both skipped and present fails, and so does one that is neither.
            EXPECT_NE(skipped, m->Module(e.value) != nullptr) << EnumName(e.value);
        }
    }
}

// Asks for 20 effects at two quality levels. High shows all 20, while Low stops at 13 and drops
// the other seven requests.
TEST_F(SceneUITest, RaceEffectsPlayFromTheScenePoolAndStopAtTheCapOnLow) {
    struct Case {
        DeviceQualityLevel quality;
        int asked;
        int shown;
    };
    for (const Case c : {Case{DeviceQualityLevel::High, 20, 20}, Case{DeviceQualityLevel::Low, 20, 13}}) {
        SCOPED_TRACE(static_cast<int>(c.quality));
        // The scene, the controller and the pool of the previous case are removed separately, so
        // that neither effects nor counts carry over into the next one.
        if (uiRoot) GameObject::DestroyImmediate(uiRoot);
        if (GameObject* old = GameObject::Find("SceneParticleController")) GameObject::DestroyImmediate(old);
        if (SpawnPool* old = PoolManager::Get(SceneParticleController::kPoolName))
            GameObject::DestroyImmediate(old->gameObject());
        // The quality is set before the scene is built, so the controller starts out under the
        // level being tested.
        quality = c.quality;
        AddBlastPool();
        BuildSceneUI(true);
        ASSERT_NE(SceneParticleController::Instance, nullptr);
        for (int i = 0; i < c.asked; ++i)
            RaceHooks::PlaySceneParticle("explosion", {1.0f * i, 0, 5}, nullptr, 0);
        EXPECT_EQ(SceneParticleController::Instance->particleCount, c.shown);
        // The pool agrees with the controller's count, so a request dropped at the cap has not
        // taken an object out of the pool either.
        EXPECT_EQ(PoolManager::Get(SceneParticleController::kPoolName)->SpawnedCount("explosion"), c.shown);
        // Long enough for the effects to end. The count must then fall to 0, or later effects
        // would run into the cap.
        RunSeconds(2.5f);
        EXPECT_EQ(SceneParticleController::Instance->particleCount, 0) << "every effect back in its pool";
    }
}

TEST_F(SceneUITest, RaceShowRequestsReachTheRaceManager) {
    BuildSceneUI(true);
    // Building the race scene fills this hook. Asserting it first makes an unset hook fail here
    // and not in the call below.
    ASSERT_TRUE(RaceHooks::showModule);
    RaceHooks::showModule(M::GameRank);
    EXPECT_EQ(manager->curBoxType, M::GameRank);
}

// The shared object outlives a scene while holding lists of its buttons. After the rebuild, those
// lists may hold nothing outside the new root.
TEST_F(SceneUITest, ASecondSceneDoesNotReachTheFirstScenesButtons) {
    BuildSceneUI(false);
    // Gives the first scene time to register its buttons, so there is something that could be left
    // behind.
    RunSeconds(1.0f);
    PublicSceneObject* shared = PublicSceneObject::Instance();
    // The scene goes, as a scene load destroys it; the shared object stays.
    GameObject::DestroyImmediate(uiRoot);
    RunFrames(1);
    ModuleManager* next = BuildSceneUI(true);
    ASSERT_NE(next, nullptr);
    // Layer changes, cursor placement and key moves run over the new scene's buttons only.
    next->ShowModule(M::GamePause);
    next->HideModule(M::GamePause);
    RunSeconds(1.0f);
    // Moves the cursor through the shared object itself, which would touch a destroyed button if
    // one were still listed.
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::RightDown);
    RunFrames(2);
    // Looked up after the rebuild, so this is the new scene's root and a button of the old scene
    // cannot be its descendant.
    Transform* root = GameObject::Find("UI Root")->transform();
    for (UIButton* b : shared->curSelectBtnList)
        EXPECT_TRUE(b->transform()->IsChildOf(root)) << b->gameObject()->name();
    // The layer table is a second store of button pointers beside the current selection, so it is
    // checked on its own.
    for (const auto& [mask, buttons] : shared->layerBtnDic)
        for (UIButton* b : buttons) EXPECT_TRUE(b->transform()->IsChildOf(root)) << b->gameObject()->name();
}
TEST_F(SceneUITest, EnterClicksOnlyTheButtonTheCursorShows) {
    BuildSceneUI(false);
    std::vector<std::string> clicked;
    // Makes a clickable button at the given x. The name pointer is captured by value because the
    // parameter is gone by the time a click arrives; the names passed are literals, which live on.
    auto button = [&](const char* name, float x) {
        GameObject* go = GameObject::Create(name, uiRoot->transform());
        go->SetLayer(SceneUI::kUILayer);
        go->transform()->SetPosition({x, 0, 0});
        auto* b = go->AddComponent<UIButton>();
        b->AddEventListener([&clicked, name] { clicked.push_back(name); });
        return b;
    };
    UIButton* cursor = button("Cursor", -200);
    UIButton* other = button("Other", 200);
    RunFrames(1);
    // The toolkit's own navigator would have focused the other one on its keys.
    UISystem::Get()->focus().SetFocus(other);
    // The toolkit's focus was just put on the other button, so this call has to pull it back to
    // the cursor's one.
    PublicSceneObject::Instance()->focusPoint.SetCurrentFocusItem(cursor);
    EXPECT_EQ(UISystem::Get()->focus().focused(), cursor) << "the focus ring shows the cursor's button";
    PressKey(SDLK_RETURN);
    // The whole list is compared, so a click on Other or a second click on Cursor from the same
    // press would fail.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Cursor"}));
    // Arrow keys move only the cursor.
    PressKey(SDLK_RIGHT);
    // Compares the two focus holders and not a named button: whichever button the arrow picks, the
    // ring and the cursor have to agree.
    EXPECT_EQ(UISystem::Get()->focus().focused(), PublicSceneObject::Instance()->focusPoint.curFocusItem);
}
// Checks that a new window size reaches Screen, the root's canvas and a stretched rectangle within
// one frame.
TEST_F(SceneUITest, AResizedWindowLaysTheScreenOutAnew) {
    struct Size {
        int w, h;
    };
    // The window has to exist before the scene is built. Without a GL context the test is skipped,
    // not failed.
    if (!UseOffscreenWindow(1280, 720)) GTEST_SKIP() << "no offscreen GL context here";
    BuildSceneUI(false);
    ASSERT_NE(BGManager::Instance, nullptr);
    Transform* bg = BGManager::Instance->tranMainBg;
    ASSERT_NE(bg, nullptr);
    auto* rect = bg->gameObject()->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    auto* root = uiRoot->GetComponent<UIRoot>();
    // The sizes cover a narrow, a wide and the starting shape, with ratios of about 1.33, 2.4 and
    // 1.78. Each differs from the one before, so the first sync has a change to report.
    for (const Size s : {Size{800, 600}, Size{1920, 800}, Size{1280, 720}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        SDL_SetWindowSize(window()->sdlWindow(), s.w, s.h);
        // The sync returns true when it picks up a changed size and false when nothing has
        // changed, which the second call checks.
        ASSERT_TRUE(renderer()->SyncWindowSize());
        EXPECT_FALSE(renderer()->SyncWindowSize()) << "a second look finds the same size";
        EXPECT_EQ(Screen::width(), s.w);
        EXPECT_EQ(Screen::height(), s.h);
        // The layout is read after one frame has run with the new size.
        RunFrames(1);
        // The stretched backdrop covers the new screen, in design units of the new scale.
        const Vector2 canvas = root->canvasSize();
        EXPECT_NEAR(rect->rect().width, canvas.x, 0.5f);
        EXPECT_NEAR(rect->rect().height, canvas.y, 0.5f);
        // The canvas is in design units, so its size need not equal the window's, but its shape
        // must: 800 x 600 has to give a ratio of 1.333.
        EXPECT_NEAR(canvas.x / canvas.y, static_cast<float>(s.w) / s.h, 1e-3f);
    }
}
}  // namespace
