/*
 * Each test gets its own engine session and log capture; TearDown ends the session before
 * restoring the old sink, so messages logged while it closes still reach logs.
 */
#include "support/EngineFixture.h"

void EngineFixture::SetUp() {
    session_.emplace();
    oldSink_ = Log::SetSink([this](const LogRecord& r) { logs.push_back(r); });
    sinkSet_ = true;
}

void EngineFixture::TearDown() {
    session_.reset();
    // The flag stops a TearDown after an unfinished SetUp from installing an empty sink.
    if (sinkSet_) Log::SetSink(std::move(oldSink_));
    sinkSet_ = false;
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
