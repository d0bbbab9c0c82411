#pragma once
// A text context on the system's DejaVu Sans and WenQuanYi Micro Hei, set up by
// hand (not from the shipped list) so that the tests know their faces.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/text/TextContext.h"

class TextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        context = std::make_unique<TextContext>();
        FontLibrary& fonts = context->fonts();
        fonts.AddSearchFolder("/usr/share/fonts");
        ASSERT_TRUE(fonts.AddFace("Body", {"dejavu/DejaVuSans.ttf"})) << "install fonts-dejavu-core";
        ASSERT_TRUE(fonts.AddFace("CJK", {"wqy/wqy-microhei.ttc"})) << "install fonts-wqy-microhei";
        fonts.SetGlyphFallback({"CJK"});
    }
    FontFace* body() { return context->fonts().Find("Body"); }
    FontFace* cjk() { return context->fonts().Find("CJK"); }

    std::unique_ptr<TextContext> context;
};
