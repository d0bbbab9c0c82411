/*
 * Checks the framework's own UI layouts in two ways: built directly from their files with the
 * shipped atlas active, where each sprite must find its frame, and spawned from the pool, where
 * the objects must carry their controllers and named children.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModulesFixture.h"
#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "ui/modules/DialogBox.h"
#include "ui/modules/TranslucentUIMaskManager.h"

namespace {
using ModuleLayoutsTest = ModulesFixture;

// The framework's own layouts build without a problem, with every frame in the shipped art.
TEST_F(ModuleLayoutsTest, BuildCleanlyWithShippedArt) {
    SpriteAtlasLibrary atlas;
    atlas.LoadShipped(1);
    // The atlas is made active before the builds so that the sprites' frames can be looked up in
    // it.
    SpriteAtlasLibrary::SetActive(&atlas);
    for (const char* name : {"TranslucentUIMask", "DialogBox", "MainBg", "AndroidTVPoint"}) {
        UILayout::Result r = UILayout::Build(std::string("UI/Layouts/") + name);
        ASSERT_NE(r.root, nullptr) << name;
        // Each layout error is reported as a failure of its own without ending the test, so one
        // run lists them together.
        for (const std::string& e : r.errors) ADD_FAILURE() << e;
        for (UISprite* s : r.root->GetComponentsInChildren<UISprite>(true))
            EXPECT_NE(s->frame(), nullptr) << name << ": " << s->spriteName();
        GameObject::DestroyImmediate(r.root);
    }
    SpriteAtlasLibrary::SetActive(nullptr);
}

TEST_F(ModuleLayoutsTest, ThePoolHoldsTheFrameworkObjectsWithTheirControllers) {
    for (const char* name : {"TranslucentUIMask", "DialogBox", "MainBg"}) EXPECT_TRUE(pool->HasTemplate(name)) << name;
    GameObject* mask = pool->Spawn("TranslucentUIMask")->gameObject();
    EXPECT_NE(mask->GetComponent<TranslucentUIMaskManager>(), nullptr);
    GameObject* dialog = pool->Spawn("DialogBox")->gameObject();
    EXPECT_NE(dialog->GetComponent<DialogBox>(), nullptr);
    // BgImage and Text are found by name, so renaming either child in the layout breaks these
    // lookups.
    EXPECT_NE(dialog->transform()->Find("BgImage")->gameObject()->GetComponent<UIButton>(), nullptr);
    EXPECT_NE(dialog->transform()->Find("Text")->gameObject()->GetComponent<UILabel>(), nullptr);
}
}  // namespace
