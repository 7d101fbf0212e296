// The packer on small made-up sources: what it writes, what it leaves alone, and how it reports faults.
#include "Pack.h"
#include "engine/render/Image.h"
#include "paint/Paint.h"
#include "sound/Score.h"
#include "source/Texts.h"
#include "tests/support/paths/TestPaths.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fixture gives a test a folder tree named after that test, so tests do not read each other's
// files. The members at the bottom are set before the constructor's body runs, which is why the
// body can already use root_ and content_.
class Packer : public testing::Test {
protected:
    Packer() {
        // What an earlier run left must go first: leftover results would count as up to date and
        // change the numbers that run() returns.
        fs::remove_all(root_);
        // Both sheets are declared here because the tests' own recipes merely name them. Pictures
        // with no sheet line before them go to basic, the default.
        source("pictures/sheets.pic", "sheets Textures basic default\nsheets Textures other\n");
    }

    void source(const std::string& name, std::string_view text) { writeFile(content_ / name, text); }
    // The number returned is how many results were written, so 0 means that all was up to date.
    // The version counts as an input too: another one makes everything stale.
    size_t run(std::string_view version = "1") { return packResources(content_, out_, version); }

    // Gives the message of the first exception, or "no fault", a text that matches none of the
    // expected messages, so a case that wrongly passes the packer still fails its test.
    std::string fault() {
        try {
            run();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no fault";
    }

    // Reads the whole pictures folder and not just a.pic, so recipes from another file that a test
    // wrote come back as well. Nothing is painted or written to out_.
    std::vector<Recipe> recipes(std::string_view text) {
        source("pictures/a.pic", text);
        return readRecipes(content_ / "pictures").pictures;
    }

    // root_ has to stay declared above content_ and out_, since members are set in the order of
    // declaration and those two are built from it. The name is taken from the running test, so the
    // fixture can only be made inside one.
    const fs::path root_ =
        fs::path(outputDir()) / "pack" / testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path content_ = root_ / "content", out_ = root_ / "resources";
};

TEST_F(Packer, NamesTheFileAndLineOfAFault) {
    const struct {
        const char *file, *text, *message;
    } cases[] = {
        {"pictures/a.pic", "# note\n\npicture a 8x8 fill", "a.pic:3: error: \"picture\" is not a kind"},
        {"pictures/a.pic", "pic a 8 fill", "a.pic:1: error: \"8\" is not a size"},
        {"pictures/a.pic", "pic a 0x8 fill", "a.pic:1: error: a side must be"},
        {"pictures/a.pic", "pic a 8x8 fill |", "a.pic:1: error: a layer has no painter"},
        {"pictures/a.pic", "pic a 8x8 fil", "a.pic:1: error: fil:"},
        {"pictures/a.pic", "pic a 8x8 fill gren", "does not understand \"gren\""},
        {"pictures/a.pic", "pic a 8x8 fill radius=2", "has no option \"radius\""},
        {"pictures/a.pic", "pic a 8x8 fill box=1,2", "box takes 4 lengths"},
        {"pictures/a.pic", "pic a 8x8 path \"M0 0 x\"", "a.pic:1: error: path: bad path"},
        {"pictures/a.pic", "pic a 8x8 emoji sword", "is not one emoji"},
        {"pictures/a.pic", "pic a 8x8 figure hat=fez", "a.pic:1: error: figure: \"fez\" is none of"},
        {"pictures/a.pic", "pic \"a 8x8 fill", "quotation mark is not closed"},
        {"pictures/a.pic", "pic a{3..1} 8x8 fill", "bad range"},
        {"pictures/a.pic", "pic a 8x8 fill {red,blue}", "has no range"},
        {"pictures/a.pic", "pic ../a 8x8 fill", "not a name inside the resource folder"},
        {"pictures/a.pic", "sheet nowhere", "a.pic:1: error: expected sheet NAME"},
        {"pictures/a.pic", "sheet default files", "a.pic:1: error: expected sheet NAME"},
        {"pictures/a.pic", "sheet other files\npic Big/b.jpg 8x8 fill", "a.pic:2: error: a sheet holds no JPEG"},
        {"pictures/a.pic", "button a 8x8 fill\nsheet other\npic a_sel 8x8 fill",
         "a.pic:3: error: a_sel.png is already"},
        {"pictures/a.pic", "hbox a 8x8 fill\nvbox a 8x8 fill", "a.pic:2: error: a_middle.png is already"},
        {"pictures/a.pic", "style s = s\npic a 8x8 s", "a.pic:1: error: s uses itself"},
        {"pictures/a.pic", "pic a 8x8 use a", "a picture uses itself"},
        {"pictures/a.pic", "pic a{1..5} 2000x1000 blank", "the sheet basic is full"},
        {"texts/a.txt", "tA = 1\ntA = 2", "a.txt:2: error: tA is already defined at"},
        {"texts/a.txt", "tA", "a.txt:1: error: expected key = text"},
        {"texts/a.txt", "[kr]", "a.txt:1: error: \"kr\" is neither"},
        {"texts/a.txt", "[ko]\ntA = 1", "a.txt:2: error: tA has no English text"},
        {"texts/a.txt", "tA = %d of %s\n[ko]\ntA = %s / %d",
         "a.txt:3: error: tA asks for %s %d, and its English text for %d %s"},
        {"texts/a.txt", "[Tip]\ntA = %1$@ x%2$d\n[Tip ko]\ntA = %2$d %1$s",
         "a.txt:4: error: tA asks for %1$s %2$d, and its English text for %1$@ %2$d"},
        {"texts/a.txt", "tA = Lv. %d\n[ja]\ntA = Lv.", "a.txt:3: error: tA asks for none, and its English text for %d"},
        {"sounds/a.snd", "1 tuba C4", "a.snd:1: error: \"tuba\" is not an instrument"},
        {"sounds/a.snd", "1 bell H4", "\"H4\" is not a note"},
        {"sounds/a.snd", "1 bell C4\n1 bell D4", "a.snd:2: error: sound/1.mp3 is already"},
        {"fonts.txt", "Common/a.ttf = No Such Font", "fonts.txt:1: error: the font"},
    };
    for (const auto& [file, text, message] : cases) {
        source(file, text);
        EXPECT_THAT(fault(), HasSubstr(message)) << text;
        // The same input must fail again: a run that failed may not leave a record that makes the
        // faulty file look done.
        EXPECT_THAT(fault(), HasSubstr(message)) << "forgotten on the second run: " << text;
        // Without this the fault would still be there for the next case, which may be about
        // another file and would then get the wrong message.
        fs::remove(content_ / file);
    }
}

TEST_F(Packer, WritesOnlyWhatHasChanged) {
    source("pictures/a.pic",
           "style ball = disc red\npic a 8x8 ball\npic Big/b.jpg 8x8 use a\nsheet other\npic c 8x8 fill");
    const auto all = run();
    // The same input and version leave nothing to do.
    EXPECT_EQ(run(), 0u);

    source("pictures/a.pic",
           "style ball = disc blue\npic a 8x8 ball\npic Big/b.jpg 8x8 use a\nsheet other\npic c 8x8 fill");
    // The two are the sheet that holds a and the file Big/b.jpg, which uses a and so depends on
    // the style at one remove. The sheet other holds only c and stays as it was.
    EXPECT_EQ(run(), 2u) << "a style reaches its users, and theirs";
    // A result that has gone missing is made again although no recipe changed.
    fs::remove(out_ / "Textures/other-hd.png");
    EXPECT_EQ(run(), 1u);
    EXPECT_EQ(run("2"), all);

    // The game trusts the JPEGs it is given by their checksums, as it trusts the PNGs.
    const std::string jpeg = readFile(out_ / "Big/b.jpg");
    // The span looks into the string without copying, so jpeg must outlive it.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
    EXPECT_TRUE(::Image::hasChecksums(bytes));
    EXPECT_EQ(::Image::measure(bytes), Size(8, 8));

    // With no recipe left, the picture's own file is deleted. The sheet other is still declared in
    // sheets.pic, so it is written with no frames. The version stays "2", so the recipe alone
    // causes the change.
    source("pictures/a.pic", "");
    run("2");
    EXPECT_FALSE(fs::exists(out_ / "Big/b.jpg"));
    EXPECT_THAT(readFile(out_ / "Textures/other-hd.json"), HasSubstr("\"frames\":{\n}"));
}

// A name with a folder is a file of its own, unless the sheet line says that files go into the sheet too; that
// lasts to the next sheet line or the end of the recipe file.
TEST_F(Packer, ASheetTakesNamesWithAFolderOnlyWhenItSaysSo) {
    // The recipes of a.pic end with "sheet other files". Big/e stands in the next file and must
    // not inherit that.
    source("pictures/b.pic", "pic Big/e 8x8 fill");
    std::vector<std::string> seen;
    for (const auto& recipe :
         recipes("sheet other\npic Big/a 8x8 fill\nsheet other files\npic Big/b 8x8 fill\npic c 8x8 fill\n"
                 "sheet default\npic Big/d 8x8 fill\nsheet other files"))
        seen.push_back(recipe.name + ":" + recipe.sheet);
    // Nothing after the colon means a file of its own. Big/a stays out of the sheet because its
    // sheet line does not say files, while c, having no folder, goes in either way.
    EXPECT_THAT(seen, ElementsAre("Big/a:", "Big/b:other", "c:other", "Big/d:", "Big/e:"));
    run();
    EXPECT_THAT(readFile(out_ / "Textures/other-hd.json"), HasSubstr("\"Big/b.png\":{"));
    EXPECT_FALSE(fs::exists(out_ / "Big/b.png"));
    EXPECT_TRUE(fs::exists(out_ / "Big/a.png"));
}

TEST_F(Packer, RangesFillInTheRestOfTheLine) {
    std::vector<std::string> seen;
    // The first range has 3 values and the second 2, so the line gives 6 pictures, the second
    // range changing fastest. {10~30} is spread evenly over the first range, giving 10, 20 and 30.
    // $1 is the first range's text with its leading zero, and {2:red,blue} is chosen by the second
    // range.
    for (const auto& recipe : recipes("pic a{08..10}{,_on} {10~30}x4 text $1 {2:red,blue}"))
        seen.push_back(recipe.name + " " + std::to_string(recipe.width) + " " + recipe.layers[0].words[0] + " " +
                       recipe.layers[0].words[1]);
    EXPECT_THAT(seen, ElementsAre("a08 10 08 red", "a08_on 10 08 blue", "a09 20 09 red", "a09_on 20 09 blue",
                                  "a10 30 10 red", "a10_on 30 10 blue"));
}

TEST_F(Packer, CaptionsFallBackToEnglish) {
    std::map<std::string, std::string> texts;
    for (const auto& recipe : recipes("caption build 80x20 text Build ja=建設"))
        texts[recipe.name] = recipe.layers[0].words[0];
    // The size is checked before the lookups, as operator[] would add an empty entry for a missing
    // name.
    EXPECT_EQ(texts.size(), 20u);
    EXPECT_EQ(texts["2_menuText_build_sel"], "建設");
    EXPECT_EQ(texts["9_menuText_build"], "Build");
}

TEST_F(Packer, ABoxsMiddleContinuesItsEnds) {
    const auto frames = paintFrames(recipes("hbox a 20x60 face green")[0]);
    ASSERT_EQ(frames.size(), 3u);
    const auto &left = frames[0].image, &middle = frames[1].image, &right = frames[2].image;
    // The ends are 20 wide, so y * 20 + 19 is the last pixel of a row on the left and y * 20 the
    // first on the right. Both must equal the middle's first column, or a seam would show.
    for (std::size_t y = 0; y < 60; ++y) {
        EXPECT_EQ(left.pixels()[y * 20 + 19], middle.pixels()[y * middle.width()]) << y;
        EXPECT_EQ(right.pixels()[y * 20], middle.pixels()[y * middle.width()]) << y;
    }
    EXPECT_EQ(left.pixels()[0], 0u) << "the corner is rounded";
}

TEST_F(Packer, TextsAreFilledFromEnglish) {
    // The quotation marks around " pts" keep its leading space, while those inside tA are part of
    // the text. tA under [Tip] is no duplicate of the first one, and the indented line continues
    // k1 after a line break.
    source("texts/a.txt", "tA = <b> & \"c\"\ntB = \" pts\"\ntC = %1$s, %2$d\n[ko]\ntB = 점\ntC = %2$d "
                          "%1$s\n[Script]\nk1 = ONE,1\n  TWO,2\n[Tip]\ntA = tip");
    const auto files = readTexts(content_ / "texts");
    EXPECT_EQ(files.at("Text/ko.lproj/Common.plist"),
              (Dictionary{{"tA", "<b> & \"c\""}, {"tB", "점"}, {"tC", "%2$d %1$s"}}));
    EXPECT_EQ(files.at("Text/pt-BR.lproj/Common.plist").at("tB"), " pts");
    EXPECT_EQ(files.at("Text/ja.lproj/Tip.plist").at("tA"), "tip");
    EXPECT_EQ(files.at("Text/Script.plist").at("k1"), "ONE,1\nTWO,2");
    EXPECT_THAT(propertyList(files.at("Text/en.lproj/Common.plist")), HasSubstr("&lt;b&gt; &amp; "));
}

TEST(Scores, VoicesKeepTheirOwnTime) {
    // At tempo 60 a beat lasts one second. A4 takes half a beat and the rest after it keeps that
    // length, so the repeat starts at 1 and the chord at 2. The second voice counts from 0 again:
    // three beats of rest, then a slide that ends on A1, 55 Hz.
    const auto score = parseScore({{}, "a tempo=60 bell ( A4:.5 - )x2 C4+Bb3 | drum -:3 A2>A1"});
    std::vector<std::pair<double, long>> notes;
    notes.reserve(score.notes.size());
    for (const auto& note : score.notes)
        notes.emplace_back(note.start, std::lround(note.endPitch));
    EXPECT_EQ(notes, (decltype(notes){{0, 440}, {1, 440}, {2, 262}, {2, 233}, {3, 55}}));
}

} // namespace
} // namespace pack
