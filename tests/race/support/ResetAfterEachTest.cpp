// After every test of the race binary, whatever fixture it used (or none): the
// game's process-wide state back to its start values through the session owner.
// A test that fails half-way, or one built on the bare engine fixture that
// registers look templates or sets a race hook, leaves nothing for the next.
#include <gtest/gtest.h>

#include <memory>

#include "race/scenes/GameSession.h"

namespace {
class ResetAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { GameSession::ResetGlobals(); }
};

// gtest takes ownership of listeners it is given.
const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<ResetAfterEachTest>().release());
    return true;
}();
}  // namespace
