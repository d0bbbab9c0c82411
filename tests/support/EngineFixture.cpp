#include "support/EngineFixture.h"

#include "platform/core/Random.h"

void EngineFixture::SetUp() {
    Engine::Get().Reset();
    Random::InitState(12345);
    oldSink_ = Log::SetSink([this](const LogRecord& r) { logs.push_back(r); });
}

void EngineFixture::TearDown() {
    Engine::Get().Reset();
    Log::SetSink(std::move(oldSink_));
}

void EngineFixture::RunFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) Engine::Get().Frame(dt);
}

bool EngineFixture::LogContains(std::string_view text) const {
    for (auto& r : logs)
        if (r.message.find(text) != std::string::npos) return true;
    return false;
}

std::string FixturePath(const std::string& relative) { return std::string(MK_TEST_FIXTURES) + "/" + relative; }
