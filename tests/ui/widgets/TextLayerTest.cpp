/*
 * Checks how TextLayer wraps its label's text and sets its drawing order, and how ChangeSortLayer
 * raises a whole subtree. WarpWord and WarpRichWord turn a string and a width into wrapped text.
 * ApplyWordEffect runs the one that IsRichText selects on the label beside it and then also sets
 * the order.
 */
#include "ui/widgets/TextLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "ui/widgets/ChangeSortLayer.h"

namespace {
class TextLayerTest : public WidgetFixture {};

TEST_F(TextLayerTest, TheWrapRuleCountsWideCharactersTwice) {
    struct Case {
        const char* name;
        std::string text;
        int width;
        bool rich;
        std::string want;
    };
    const std::string twelve = "一二三四五六七八九十百千";
    // An ideograph counts 2, so a width of 10 holds five and twelve split 5, 5, 2. In the comma
    // case 1 + 1 + 2 fills the width of 4 exactly, and "cd" moves on.
    const Case cases[] = {
        {"twelve ideographs at 10", twelve, 10, false, "一二三四五\n六七八九十\n百千"},
        {"a full-width comma counts 2", "ab，cd", 4, false, "ab，\ncd"},
        {"width below 1 leaves the text", "abcdef", 0, false, "abcdef"},
        {"plain text at 3", "abcdefg", 3, false, "abc\ndef\ng"},
        {"a colour tag takes no width", "<color=#ff0000>abcd</color>ef", 4, true,
         "<color=#ff0000>abcd</color>\nef"},
        {"the plain rule counts the tag", "<b>ab</b>", 4, false, "<b>a\nb</b\n>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rich ? TextLayer::WarpRichWord(c.text, c.width) : TextLayer::WarpWord(c.text, c.width), c.want);
    }
}

TEST_F(TextLayerTest, ApplyWordEffectRewrapsTheLabelAndSetsItsOrder) {
    GameObject* go = Node("Tip");
    auto* label = go->AddComponent<UILabel>();
    label->SetText("ab\ncd\nef");
    auto* layer = go->AddComponent<TextLayer>();
    layer->lineWidth = 4;
    layer->orderInLayer = 7;
    layer->ApplyWordEffect();
    // The old line breaks are removed before wrapping; otherwise the text would keep its three
    // short lines.
    EXPECT_EQ(label->text(), "abcd\nef");
    EXPECT_EQ(label->sortingOrder, 7);

    label->SetText("<color=#00ff00>abcdef</color>");
    layer->IsRichText = true;
    layer->lineWidth = 3;
    layer->ApplyWordEffect();
    EXPECT_EQ(label->text(), "<color=#00ff00>abc\ndef</color>");

    // ApplySortingOrder leaves the text as it is.
    label->SetText("a\nb");
    layer->orderInLayer = 2;
    layer->ApplySortingOrder();
    EXPECT_EQ(label->text(), "a\nb");
    EXPECT_EQ(label->sortingOrder, 2);
}

TEST_F(TextLayerTest, ApplyNowWrapsAtStart) {
    GameObject* go = Node("Tip");
    go->AddComponent<UILabel>()->SetText("abcdef");
    auto* layer = go->AddComponent<TextLayer>();
    layer->lineWidth = 2;
    // Set after the component is added but before the first frame, which is early enough for its
    // start to see it.
    layer->ApplyNow = true;
    RunFrames(1);
    EXPECT_EQ(go->GetComponent<UILabel>()->text(), "ab\ncd\nef");
}

TEST_F(TextLayerTest, ChangeSortLiftsTheWholeSubtreeOnce) {
    GameObject* top = Node("Panel");
    auto* back = top->AddComponent<UISprite>();
    back->sortingOrder = 1;
    GameObject* row = Child("Row", top->transform());
    auto* label = row->AddComponent<UILabel>();
    auto* layer = row->AddComponent<TextLayer>();
    layer->orderInLayer = 3;
    layer->ApplySortingOrder();
    auto* icon = Child("Icon", row->transform())->AddComponent<UISprite>();
    auto* lift = top->AddComponent<ChangeSortLayer>();
    lift->AddSortOrder = 10;
    lift->ChangeSort(top->transform());
    EXPECT_EQ(back->sortingOrder, 11);
    // The label rises once, 3 + 10 = 13, although both it and the TextLayer beside it are raised.
    // Handling it through each would give 23.
    EXPECT_EQ(label->sortingOrder, 13);
    // The layer's own value has to rise too, or its next ApplySortingOrder would put the label
    // back to 3.
    EXPECT_EQ(layer->orderInLayer, 13);
    EXPECT_EQ(icon->sortingOrder, 10);
}
}  // namespace
