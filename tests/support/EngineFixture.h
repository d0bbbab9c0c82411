#pragma once
// A clean engine per test: every object destroyed, time at zero, seed fixed, a
// private data folder of its own. Everything is put back in TearDown (and by the
// session's destructor), so a test that fails half-way leaves nothing behind.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineSession.h"
#include "platform/core/Log.h"

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs n frames of dt seconds each.
    void RunFrames(int n, float dt = 1.0f / 60.0f);
    // Log records captured since SetUp.
    std::vector<LogRecord> logs;
    bool LogContains(std::string_view text) const;

private:
    std::optional<EngineSession> session_;
    Log::Sink oldSink_;
    bool sinkSet_ = false;
};

// Path of a file under tests/fixtures.
std::string FixturePath(const std::string& relative);
