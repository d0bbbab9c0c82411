// The policy of GL tests without a context: a skip on a developer's machine, a
// failure in CI, so that a broken driver set-up can never pass CI by skipping.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/GlContextRequirement.h"

namespace {
// Sets CI for one scope and puts the old value back.
class ScopedCi {
public:
    explicit ScopedCi(const char* value) {
        if (const char* old = std::getenv("CI")) old_ = old;
        if (value) setenv("CI", value, 1); else unsetenv("CI");
    }
    ~ScopedCi() {
        if (old_) setenv("CI", old_->c_str(), 1); else unsetenv("CI");
    }

private:
    std::optional<std::string> old_;
};

void RequireWithoutAWindow() {
    const void* window = nullptr;
    MK_REQUIRE_GL_CONTEXT(window, "no display");
}
}  // namespace

TEST(GlContextRequirementTest, OnlyACiValueThatMeansYesRequiresAContext) {
    const struct {
        const char* ci;
        bool required;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"false", false},
                 {"true", true},   {"1", true}, {"yes", true}};
    for (const auto& c : cases) {
        ScopedCi ci(c.ci);
        EXPECT_EQ(GlContextRequired(), c.required) << "CI=" << (c.ci ? c.ci : "(unset)");
    }
}

TEST(GlContextRequirementTest, AMissingContextFailsInCi) {
    ScopedCi ci("true");
    EXPECT_FATAL_FAILURE(RequireWithoutAWindow(), "no GL context (required in CI): no display");
}
