#pragma once
// A game session on the shipped resources with the module framework's layouts
// registered, a "UIModulesPool" holding the framework's own layouts, and test
// modules the test adds by type. Frames run with the keys given.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <SDL_events.h>

#include "platform/core/Log.h"
#include "race/scenes/GameSession.h"
#include "ui/modules/ModuleManager.h"
#include "ui/modules/UIBoxBase.h"

class SpawnPool;

// A module that counts its calls; Back and Hide pop it as most modules do.
class TestBox : public UIBoxBase {
public:
    int inits = 0, shows = 0, hides = 0, backs = 0;
    void Init() override {
        UIBoxBase::Init();
        ++inits;
    }
    void Show() override {
        UIBoxBase::Show();
        ++shows;
    }
    void Hide() override {
        ++hides;
        HideAndPop();
    }
    void Back() override {
        ++backs;
        Hide();
    }
};

// A manager running a creation sequence the test gives.
class TestManager : public ModuleManager {
public:
    struct Item {
        UISceneModuleType type;
        bool displayOnly = false;
        bool readyAfter = false;
    };
    void Create(std::initializer_list<Item> items) {
        std::vector<Step> steps;
        for (const Item& i : items) steps.push_back(Step{{Entry{i.type, Canvas::First, i.displayOnly}}, i.readyAfter});
        StartCreation(UISceneModuleType::MainInterface, std::move(steps), false);
    }
};

class ModulesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // One frame (1/60 s unless given) with these key events.
    void Frame(std::initializer_list<SDL_Event> events = {}, float dt = 1.0f / 60.0f);
    void RunFrames(int n, float dt = 1.0f / 60.0f);
    void RunSeconds(float seconds, float dt = 1.0f / 60.0f);
    static SDL_Event Key(uint32_t type, SDL_Keycode sym);
    // A pool template `name` whose object carries a TestBox (or only a sprite).
    void AddTestModule(const std::string& name, bool withController = true);
    // A manager under a fresh object, with its creation sequence run to the end.
    TestManager* MakeManager(std::initializer_list<TestManager::Item> items);
    TestBox* Box(TestManager* m, UISceneModuleType type);
    bool LogContains(std::string_view text) const;

    SpawnPool* pool = nullptr;
    std::vector<LogRecord> logs;

private:
    std::optional<GameSession> session_;
    Log::Sink oldSink_;
};
