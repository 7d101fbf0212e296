/*
 * Measures and lays out text at size 20 and checks where lines break, how large the result is and
 * how often labels are rasterised. Expected widths are mostly measured with `widthOf` from the
 * line that should be the longest, so the tables hold texts in place of glyph widths. The last
 * tests go on to labels, alone and in a scene, where the engine's counters tell what a frame cost.
 */
#include "tests/engine/EngineTest.h"

#include "engine/system/Stats.h"
#include "engine/text/Strings.h"
#include "engine/text/TextLayout.h"

namespace {

class TextLabelTest : public EngineTest {
protected:
    // The fonts must be in place before a test's body runs, as the tables there measure text while
    // they are built.
    TextLabelTest() { installFonts(); }

    static float widthOf(std::string_view text) { return measureText(text, 20).width; }
};

TEST_F(TextLabelTest, EveryScriptHasTheSameLineHeight) {
    const float height = measureText("Rqhygi", 20).height;
    EXPECT_EQ(height, 24);
    // Empty text, broken UTF-8 and control characters still take the height of one line.
    for (const char* text : {"", "Привет", "왕국", "おうこく", "王国 ▶", "\xFF\xC3", "\r\x01"})
        EXPECT_EQ(measureText(text, 20).height, height) << text;
    EXPECT_EQ(widthOf("王国"), 40);
}

TEST_F(TextLabelTest, BreaksLines) {
    // A wrap width of 0 means no wrapping, and a line exactly as wide as the limit fits. Spaces at
    // a break add no width. A word too long for a line is cut, but each line takes at least one
    // glyph, even at a width of 1. At 65 three glyphs of 20 fit; in "王国王。" the third still moves
    // down, because the full stop may not begin a line.
    const struct {
        const char* text;
        float wrapWidth;
        int lines;
        const char* longestLine;
    } cases[] = {
        {"one two three", 0, 1, "one two three"},
        {"one\n\nthree\n", 0, 4, "three"},
        {"one two three", widthOf("one two three"), 1, "one two three"},
        {"one two   three", widthOf("one two"), 2, "one two"},
        {"well-known", widthOf("well-kno"), 2, "known"},
        {"mmmmm", widthOf("mm"), 3, "mm"},
        {"mm", 1, 2, "m"},
        {"王国王国王", 65, 2, "王国王"},
        {"王国王。", 65, 2, "王国"},
        {"왕국 왕국", widthOf("왕국 왕"), 2, "왕국"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const Size size = measureText(test.text, 20, test.wrapWidth);
        EXPECT_EQ(size, Size(widthOf(test.longestLine), 24 * test.lines));
    }
}

// Lines are written apart by "|"; the wrap width is that of `fits`.
TEST_F(TextLabelTest, MarksStayWithTheirNeighbours) {
    // In "王国王三ヵ月" four glyphs fit, but the small ヵ may not begin a line, so 三 goes down with it
    // and the first line keeps three.
    const struct {
        const char* text;
        const char* fits;
        const char* lines;
    } cases[] = {
        {"建築士は全員作業中です。", "建築士は全", "建築士は全|員作業中で|す。"},
        {"建築士は全員作業中です。", "建築士は全員作業中です", "建築士は全員作業中で|す。"},
        {"王国王〕王", "王国王", "王国|王〕王"},
        {"王国〈王〉", "王国王", "王国|〈王〉"},
        {"王国王・王", "王国王", "王国|王・王"},
        {"王国王～王", "王国王", "王国|王～王"},
        {"王国王三ヵ月", "王国王三", "王国王|三ヵ月"},
        {"王国王一ヶ所", "王国王一", "王国王|一ヶ所"},
        {"王国王がっこう", "王国王が", "王国王|がっこう"},
        // With nowhere else to break, the closing marks hang past the end.
        {"「王」。", "「王」", "「王」。"},
        {"「王」。王", "「王", "「王」。|王"},
        {"abcdefgh.", "abcdefgh", "abcdefgh."},
        {"Wi-Fi・", "Wi-Fi", "Wi-|Fi・"},
        {"王国Aria", "王国Ar", "王国|Aria"},
        {"英雄Aria、王", "英雄Aria", "英雄|Aria、王"},
        // Marks alone are broken where they overflow.
        {"。。。。。", "。。", "。。|。。|。"},
        {"「「」」", "「", "「|「|」|」"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        // Lines are compared by their number of glyphs. That tells the breaks apart because these
        // texts have no spaces, and each character gives one glyph.
        std::vector<std::size_t> expected;
        for (const std::string& line : splitText(test.lines, "|"))
            expected.push_back(decodeUtf8(line).size());
        std::vector<std::size_t> glyphs;
        // The layout is a temporary, but the loop binds to its member and so keeps the whole of it
        // alive to the end.
        for (const TextLine& line : TextLayout(test.text, 20, widthOf(test.fits)).lines)
            glyphs.push_back(line.glyphs.size());
        EXPECT_EQ(glyphs, expected) << test.lines;
    }
}

TEST_F(TextLabelTest, ABoxGivesTheSizeWhereItHasOne) {
    // A height of 0 is taken from the text, two lines of 24; a height of 30 stands although the
    // text needs more.
    EXPECT_EQ(make<TextLabel>("a\nb", 20, Size(200, 0))->contentSize(), Size(200, 48));
    EXPECT_EQ(make<TextLabel>("a\nb", 20, Size(200, 30))->contentSize(), Size(200, 30));
}

TEST_F(TextLabelTest, LabelsShareABatchAndRasteriseOnlyWhenSeenAfterAChange) {
    auto* clock = addToScene<TextLabel>("0:59", 20);
    auto* title = addToScene<TextLabel>("Town hall", 26);
    addToScene<TextLabel>("Off screen", 20)->setPosition({-500, 0});
    for (Node* label : {clock, title})
        label->setPosition({100, 100});
    // Three labels but two rasterisations: the one off the screen costs nothing yet.
    director().buildFrame();
    EXPECT_EQ(engineStats().textRasterisations, 2);
    EXPECT_EQ(engineStats().drawCalls, 1);

    clock->setText("0:58");
    title->setText("Town hall");
    title->setColor(kRed);
    director().buildFrame();
    // The count runs on from 2. The clock's new text adds one; the title's equal text and new
    // colour add none.
    EXPECT_EQ(engineStats().textRasterisations, 3);
}

} // namespace
