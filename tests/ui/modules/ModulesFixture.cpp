/*
 * Sets up the game session, log capture, input and module pool for a test, and steps the engine
 * with chosen SDL events. Module templates go into the pool first; MakeManager then runs frames
 * until its sequence has built them. All the stepping helpers end in Frame, so input and engine
 * advance together.
 */
#include "ModulesFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/pools/SpawnPool.h"
#include "platform/ui/UISprite.h"
#include "ui/modules/UIModuleGlobals.h"
#include "ui/modules/UIModuleTypes.h"

void ModulesFixture::SetUp() {
    GameSessionOptions options;
    options.resourcesPath = MK_SHIPPED_RESOURCES;
    options.profileKey = "modules-test-key";
    session_.emplace(options);
    UIModuleGlobals::Reset();
    // Installed before the pool is made, so later setup messages are captured too. The sink holds
    // this fixture's pointer, so TearDown must put the old one back.
    oldSink_ = Log::SetSink([this](const LogRecord& r) { logs.push_back(r); });
    Input::Reset();
    UIModuleTypes::RegisterAll();
    pool = PoolManager::Create("UIModulesPool");
    // Only the framework's own layouts: the shipped screens arrive one by one,
    // and these tests decide which module types exist.
    for (const char* own : {"TranslucentUIMask", "DialogBox", "MainBg"})
        pool->AddTemplate(own, std::string("UI/Layouts/") + own);
}

void ModulesFixture::TearDown() {
    Input::Reset();
    session_.reset();
    UIModuleGlobals::Reset();
    Log::SetSink(std::move(oldSink_));
}

void ModulesFixture::Frame(std::initializer_list<SDL_Event> events, float dt) {
    // The new input frame is opened before the events are fed in, and the engine runs last so that
    // it sees them.
    Input::NewFrame();
    for (const SDL_Event& e : events) Input::ProcessEvent(e);
    Engine::Get().Frame(dt);
}

void ModulesFixture::RunFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame({}, dt);
}

void ModulesFixture::RunSeconds(float seconds, float dt) {
    // Adding 0.5 rounds to the nearest frame: 0.4 s at 1/60 s is 24 frames, even if the division
    // lands just below 24.
    RunFrames(static_cast<int>(seconds / dt + 0.5f), dt);
}

SDL_Event ModulesFixture::Key(uint32_t type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

void ModulesFixture::AddTestModule(const std::string& name, bool withController) {
    // The name is captured by copy because the pool can call this after the caller's string is
    // gone.
    pool->AddTemplate(name, [name, withController](Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(11);
        go->AddComponent<UISprite>();
        if (withController) go->AddComponent<TestBox>();
        return go;
    });
}

TestManager* ModulesFixture::MakeManager(std::initializer_list<TestManager::Item> items) {
    auto* m = GameObject::Create("Manager")->AddComponent<TestManager>();
    m->Create(items);
    for (int i = 0; i < 200 && !m->created(); ++i) RunFrames(1);
    EXPECT_TRUE(m->created());
    return m;
}

TestBox* ModulesFixture::Box(TestManager* m, UISceneModuleType type) {
    return dynamic_cast<TestBox*>(m->Controller(type));
}

bool ModulesFixture::LogContains(std::string_view text) const {
    for (const auto& r : logs)
        if (r.message.find(text) != std::string::npos) return true;
    return false;
}
