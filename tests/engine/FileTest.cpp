/*
 * Checks what the engine makes of files: pictures, sprite sheets, tile maps, particle descriptions
 * and property lists, along with the checksums and text helpers beneath them. Helpers build
 * contents in memory, the fixture writes them into its resource folder, and the loaders read them
 * back by name. A recurring rule is that a bad file gives null and exactly one log line naming it.
 * Several tests therefore take a good file and cut it, flip a bit or splice in a chunk.
 */
#include "tests/engine/EngineTest.h"

#include "engine/render/Checksum.h"
#include "engine/render/PictureCaches.h"
#include "engine/system/PropertyList.h"
#include "engine/system/Resources.h"
#include "engine/text/Strings.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/TiledMap.h"
#include "hosts/offscreen/OffscreenSurface.h"

#include <stb_image_write.h>
#include <zlib.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::string jpegOf(const Image& image) {
    std::string jpeg;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &jpeg, image.width, image.height, 4, image.bytes.data(), 90);
    return jpeg;
}

// As the resource packer writes it: the CRC-32 of the rest of the file in a comment right after the start marker.
std::string withChecksum(const std::string& jpeg) {
    // Taken over the whole plain file, start marker included, before the comment goes in.
    const auto crc = static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(jpeg.data()), jpeg.size()));
    // The segment's length of 12 counts its own two bytes, the six of the label and the four of
    // the checksum. The literal is split because the c of the label would otherwise be read as
    // another digit of the hex escape, and its size is given because it contains a zero byte.
    std::string file = jpeg.substr(0, 2) + std::string("\xFF\xFE\x00\x0C"
                                                       "crc32:",
                                                       10);
    for (int shift = 24; shift >= 0; shift -= 8)
        file += static_cast<char>(crc >> shift & 0xFF);
    return file + jpeg.substr(2);
}

// A transparency chunk right after the header.
std::string withTransparentColour(const std::string& png) {
    // Signature, then the header chunk's length, type, 13 bytes of data and checksum: 33 bytes in
    // all.
    constexpr std::size_t kAfterHeader = 8 + 4 + 4 + 13 + 4;
    const std::string chunk = std::string("tRNS\0\0\0\0\0\0", 10);
    // A PNG chunk's checksum covers its type and data but not the length, which is why the length
    // is added only in the next statement.
    const auto crc = static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()));
    std::string file = png.substr(0, kAfterHeader) + std::string("\0\0\0\6", 4) + chunk;
    for (int shift = 24; shift >= 0; shift -= 8)
        file += static_cast<char>(crc >> shift & 0xFF);
    return file + png.substr(kAfterHeader);
}

// Only a view: the string must outlive it. A temporary passed in lasts to the end of the calling
// expression.
std::span<const std::uint8_t> bytesOf(const std::string& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

std::string sheetWith(const std::string& frames) {
    return R"({"metadata": {"textureFileName": "art.png"}, "frames": {)" + frames + "}}";
}

std::string mapWith(const std::string& data) {
    return R"(<map orientation="isometric" width="2" height="2" tilewidth="8" tileheight="4">
        <tileset firstgid="1" tilewidth="8" tileheight="4"><image source="art.png"/></tileset>
        <layer name="ground" width="2" height="2">)" +
           data + "</layer></map>";
}

const std::string kSheet = sheetWith(R"("a b.png": {"x": 2, "y": 1, "w": 6, "h": 3})");
const std::string kMap = mapWith(R"(<data encoding="csv">1,2,0,1</data>)");
const std::string kParticles = R"(<plist><dict><key>texture</key><string>art.png</string>
    <key>duration</key><real>1</real><key>rate</key><real>10</real><key>burst</key><integer>3</integer>
    <key>life</key><real>2</real></dict></plist>)";

class FileTest : public EngineTest {
protected:
    // Sheets, maps and particles made by the helpers name this picture, so it has to exist before
    // any of them is loaded.
    FileTest() { writePicture("art.png", art); }

    // By the name's extension.
    static bool loads(const std::string& name) {
        if (name.ends_with(".json"))
            return frameCache().addSheet(name);
        if (name.ends_with(".tmx"))
            return TiledMap::fromFile(name) != nullptr;
        if (name.ends_with(".plist"))
            return ParticleSystem::fromFile(name) != nullptr;
        return Sprite::fromFile(name) != nullptr;
    }

    void expectRefused(const std::string& name) {
        // Cleared first, so the match below proves that this one attempt wrote one line and no
        // more.
        log.clear();
        EXPECT_FALSE(loads(name));
        EXPECT_THAT(log, ElementsAre(HasSubstr(name)));
    }

    const Image art = Image::filled(16, 8, withAlpha(kRed));
};

// Every byte of every channel, each row unlike the one above it, reads back as it was written.
TEST(PngTest, APictureReadsBackPixelForPixel) {
    Image picture = Image::filled(257, 9, {});
    for (std::size_t i = 0; i < picture.bytes.size(); ++i)
        picture.bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 1028);
    const auto png = encodePng(picture);
    const std::optional<Image> read = Image::decode(png);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 257);
    EXPECT_EQ(read->height, 9);
    EXPECT_EQ(read->bytes, picture.bytes);
    EXPECT_TRUE(encodePng(Image{}).empty());
}

// The folded checksum agrees with zlib's at every length around the block and lane edges, from any start, on
// bytes that are not aligned, and for a run as long as a sheet.
TEST(ChecksumTest, AgreesWithZlibAtEveryLengthAndStart) {
    std::vector<std::uint8_t> bytes(3 * 1024 * 1024 + 77);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : bytes) {
        state = state * 1'103'515'245 + 12'345;
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    const auto zlibs = [](std::span<const std::uint8_t> run, std::uint32_t crc) {
        return static_cast<std::uint32_t>(crc32_z(crc, run.data(), run.size()));
    };
    // Offsets 1 and 7 start the run off any word boundary. The starts other than 0 check that a
    // checksum can be carried on from an earlier run.
    for (const std::size_t offset : {0, 1, 7}) {
        for (std::size_t length = 0; length <= 300; ++length) {
            const auto run = std::span(bytes).subspan(offset, length);
            for (const std::uint32_t start : {0U, 0xFFFF'FFFFU, 0x1234'5678U})
                ASSERT_EQ(crc32Of(run, start), zlibs(run, start)) << offset << " + " << length << " from " << start;
        }
    }
    EXPECT_EQ(crc32Of(bytes), zlibs(bytes, 0));
    // Two calls chained, the result of the first 1000 bytes as the start of the rest, must equal
    // one pass over everything.
    EXPECT_EQ(crc32Of(std::span(bytes).subspan(1000), crc32Of(std::span(bytes).first(1000))), zlibs(bytes, 0));
    bytes[bytes.size() / 2] ^= 0x10;
    EXPECT_EQ(crc32Of(bytes), zlibs(bytes, 0));
}

TEST_F(FileTest, AMissingOrCutFileGivesNullAndOneLogLine) {
    const std::pair<std::string, std::string> files[] = {
        {"a.png", pngOf(art)}, {"a.jpg", jpegOf(art)}, {"b.jpg", withChecksum(jpegOf(art))},
        {"a.json", kSheet},    {"a.tmx", kMap},        {"a.plist", kParticles}};
    for (const auto& [name, contents] : files) {
        expectRefused(name);
        // Every shorter length is tried, down to a file lacking just its last byte. The same name
        // is refused each time and must then load once it is whole, so a failure may not be
        // remembered under the name.
        for (std::size_t length = 0; length < contents.size(); ++length) {
            SCOPED_TRACE(name + " cut to " + std::to_string(length));
            writeFile(name, contents.substr(0, length));
            expectRefused(name);
        }
        writeFile(name, contents);
        EXPECT_TRUE(loads(name)) << name;
    }
}

TEST_F(FileTest, AJpegIsTrustedByItsChecksumAndRefusedWhenAnyByteDiffers) {
    const std::string plain = jpegOf(art);
    const std::string checked = withChecksum(plain);
    EXPECT_FALSE(Image::hasChecksums(bytesOf(plain))) << "decoded to be found whole";
    EXPECT_TRUE(Image::hasChecksums(bytesOf(checked)));
    EXPECT_EQ(Image::measure(bytesOf(checked)), Size(16, 8));
    ASSERT_TRUE(Image::decode(bytesOf(checked)));
    EXPECT_EQ(Image::decode(bytesOf(checked))->bytes, Image::decode(bytesOf(plain))->bytes);

    // Byte 14 lies inside the stored checksum itself, the second place is in the middle of the
    // file, and the third is the last byte before the end marker.
    for (const std::size_t at : {std::size_t{14}, checked.size() / 2, checked.size() - 3}) {
        std::string damaged = checked;
        damaged[at] ^= 1;
        SCOPED_TRACE(at);
        // Measuring alone already checks the sum, so a damaged file is turned down before anything
        // is decoded.
        EXPECT_FALSE(Image::measure(bytesOf(damaged)));
        writeFile("damaged.jpg", damaged);
        expectRefused("damaged.jpg");
    }
}

// The first bytes of a PNG tell its size once they reach its pixel data through unharmed chunks; those of a JPEG,
// or a PNG cut before, tell nothing, and the file is then read whole.
TEST(PngTest, ItsFirstBytesTellItsSizeOnceTheyReachItsPixels) {
    const std::string png = pngOf(Image::filled(16, 8, withAlpha(kRed)));
    const std::size_t data = png.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    // The found position is that of the chunk's type, so four bytes on the type is complete and
    // not one byte of pixel data is needed. One byte less tells nothing, nor do 20 bytes, which
    // end after the width.
    for (const std::size_t length : {data + 4, png.size()})
        EXPECT_EQ(Image::measureStart(bytesOf(png.substr(0, length))), Size(16, 8)) << length;
    for (const std::size_t length : {std::size_t{0}, std::size_t{8}, std::size_t{20}, data + 3})
        EXPECT_FALSE(Image::measureStart(bytesOf(png.substr(0, length)))) << length;
    std::string harmed = png;
    harmed[20] ^= 1; // the height, under the header's checksum
    EXPECT_FALSE(Image::measureStart(bytesOf(harmed)));
    // Even a JPEG with a valid checksum gives no size through this call.
    EXPECT_FALSE(Image::measureStart(bytesOf(withChecksum(jpegOf(Image::filled(16, 8, withAlpha(kRed)))))));
}

// The format decides, not the pixels: a colour picture with a transparent colour declared is not
// opaque, although that colour is black and the picture is red.
TEST_F(FileTest, APictureIsOpaqueWhenItsFormatLeavesNoPixelTransparent) {
    const struct {
        const char* name;
        std::string file;
        bool opaque;
    } cases[] = {
        {"jpeg", withChecksum(jpegOf(art)), true},
        {"grey", pngOf(art, 1), true},
        {"colour", pngOf(art, 3), true},
        {"grey and alpha", pngOf(art, 2), false},
        {"colour and alpha", pngOf(art, 4), false},
        {"colour with a transparent one", withTransparentColour(pngOf(art, 3)), false},
    };
    for (const auto& [name, file, opaque] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Image::measure(bytesOf(file)));
        EXPECT_EQ(Image::isOpaque(bytesOf(file)), opaque);
        // The JPEG gets a .png name too, so the reader must go by contents. Each case has its own
        // name because the texture cache looks pictures up by it.
        const std::string path = std::string(name) + ".png";
        writeFile(path, file);
        Texture* texture = textureCache().load(path);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->isOpaque(), opaque);
    }
}

TEST_F(FileTest, AMalformedFileGivesNullAndOneLogLine) {
    std::string damaged = pngOf(art);
    damaged[damaged.size() - 20] ^= 1;
    std::string bottomless;
    // A hundred thousand nested arrays, all properly closed: the parser has to limit its depth,
    // since recursing that far could exhaust the stack.
    for (const char* tag : {"<array>", "</array>"})
        for (int depth = 0; depth < 100000; ++depth)
            bottomless += tag;

    // Most of these are well formed and wrong only in meaning. The frame in outside.json reaches
    // 10 + 7 = 17 on a picture 16 wide, short.tmx gives three tiles for a map of four, text.json
    // has a string where a number belongs, and the tile count of huge.tmx does not fit in 32 bits.
    const std::pair<std::string, std::string> files[] = {
        {"damaged.png", damaged},
        {"list.json", "[]"},
        {"text.json", sheetWith(R"("a": {"x": "0", "y": 0, "w": 1, "h": 1})")},
        {"outside.json", sheetWith(R"("a": {"x": 10, "y": 0, "w": 7, "h": 1})")},
        {"short.tmx", mapWith(R"(<data encoding="csv">1,2,3</data>)")},
        {"word.tmx", mapWith(R"(<data encoding="csv">1,2,x,4</data>)")},
        {"digits.tmx", mapWith(R"(<data encoding="base64">!!!!</data>)")},
        {"zlib.tmx", mapWith(R"(<data encoding="base64" compression="zlib">AAAA</data>)")},
        {"huge.tmx", R"(<map orientation="isometric" width="2000000000" height="2" tilewidth="8" tileheight="4"/>)"},
        {"odd.plist", "<plist><dict><key>texture</key></dict></plist>"},
        {"bare.plist", "<plist><dict/></plist>"},
        {"deep.plist", bottomless},
    };
    for (const auto& [name, contents] : files) {
        SCOPED_TRACE(name);
        writeFile(name, contents);
        expectRefused(name);
    }
}

TEST_F(FileTest, OnlyTheReportingFormTellsOfAMissingPicture) {
    setMissingPictureHook([this](std::string_view name) { events.emplace_back(name); });
    // Asked quietly, a missing picture reaches neither the log nor the hook; the list of events at
    // the end holds only the two later names.
    EXPECT_EQ(Sprite::fromFile("optional.png", IfMissing::StayQuiet), nullptr);
    EXPECT_EQ(Sprite::fromFrame("optional.png", IfMissing::StayQuiet), nullptr);
    EXPECT_THAT(log, IsEmpty());

    Sprite* sprite = Sprite::fromFile("art.png");
    EXPECT_FALSE(sprite->showFrame("frame.png"));
    EXPECT_FALSE(sprite->showFile("file.png"));
    // A failed change leaves the sprite showing what it showed before.
    EXPECT_EQ(sprite->pictureName(), "art.png");
    EXPECT_THAT(events, ElementsAre("frame.png", "file.png"));
}

TEST_F(FileTest, LookUpsCannotLeaveTheResourceFolders) {
    // This lands beside the resource folder, still inside the test's temporary one.
    writeFile("../secret.txt", "secret");
    writeFile("sub/note.txt", "note");
    // Going up is allowed as long as the path ends inside the folder.
    EXPECT_EQ(readResource("other/../sub/note.txt"), "note");
    // Refused are paths that climb out, a folder, an absolute path, an empty name, and a name with
    // a zero byte, which a C function would cut to the existing art.png.
    for (const std::string& name :
         {std::string("../secret.txt"), std::string("sub/../../secret.txt"), std::string("sub"),
          (folder / "../secret.txt").string(), std::string("art.png\0.txt", 12), std::string()})
        EXPECT_EQ(readResource(name), std::nullopt) << name;
    EXPECT_THAT(listResources(".."), IsEmpty());
}

TEST_F(FileTest, EvictionHarmsNeitherSpritesNorOtherSheets) {
    writeFile("one.json", kSheet);
    writeFile("two.json", sheetWith(R"("a b.png": {"x": 0, "y": 0, "w": 1, "h": 1})"));
    ASSERT_TRUE(frameCache().addSheet("one.json"));
    ASSERT_TRUE(frameCache().addSheet("two.json"));
    // Both sheets define the same frame name: the one added last answers, and removing it brings
    // back the frame of the first.
    EXPECT_EQ(frameCache().find("a b.png")->rect, Rect(0, 0, 1, 1));
    frameCache().removeSheet("two.json");
    Sprite* sprite = Sprite::fromFrame("a b.png");
    scene->addChild(sprite);
    EXPECT_EQ(sprite->textureRect(), Rect(2, 1, 6, 3));

    frameCache().removeSheet("one.json");
    // The sprite still holds its texture, so removing the cache's entry does not destroy it, and a
    // later load finds the living one again.
    textureCache().remove(sprite->texture());
    runFrames(1);
    EXPECT_EQ(frameCache().find("a b.png"), nullptr);
    EXPECT_EQ(textureCache().find("art.png"), nullptr);
    EXPECT_EQ(textureCache().load("art.png"), sprite->texture()) << "a picture on show is not loaded twice";

    // Weak, so this handle does not itself keep the texture alive. It empties only after the
    // sprite has gone and the cache has dropped what is unused, with a frame run after each.
    const Weak<Texture> texture = sprite->texture();
    sprite->removeFromParent();
    runFrames(1);
    textureCache().removeUnused();
    runFrames(1);
    EXPECT_FALSE(texture);
}

TEST_F(FileTest, ReadsPropertyLists) {
    // The list holds a key given twice, where the later value counts, an entity next to a CDATA
    // section, which join into one text, and a string of a single space, which must survive
    // although blanks between elements are skipped.
    const auto list = PropertyList::fromString(R"(<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE plist>
        <plist version="1.0"><dict>
            <key>text</key><string>old</string>  <key>text</key><string> a &amp; <![CDATA[<б>]]></string>
            <key>space</key><string> </string>  <key>port</key><string>20100</string>  <key>on</key><true/>
            <key>huge</key><real>1e30</real>  <key>list</key><array><real>-0.5</real><dict> </dict></array>
        </dict></plist>)");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["text"].text(), " a & <б>");
    EXPECT_EQ((*list)["space"].text(), " ");
    EXPECT_EQ((*list)["port"].toInt(), 20100);
    // A number too large for an int stops at the limit instead of overflowing.
    EXPECT_EQ((*list)["huge"].toInt(), std::numeric_limits<int>::max());
    EXPECT_TRUE((*list)["on"].toBool());
    ASSERT_EQ((*list)["list"].items().size(), 2U);
    EXPECT_EQ((*list)["list"].items()[0].toFloat(), -0.5f);
    // Looking inside something absent is allowed at any depth and ends in the given default.
    EXPECT_EQ((*list)["absent"]["deeper"].toInt(7), 7);
}

TEST_F(FileTest, ReadsEveryFormOfTileData) {
    for (const char* data : {R"(<data encoding="csv"> 1, 2,
                                    0, 2147483649 </data>)",
                             R"(<data encoding="base64"> AQAAAAIAAAAAAAAAAQAAgA== </data>)",
                             R"(<data encoding="base64" compression="zlib">eJxjZGBgYGKAAEYGhgYAALwAhQ==</data>)"}) {
        writeFile("a.tmx", mapWith(data));
        const auto map = MapDescription::fromFile("a.tmx");
        ASSERT_TRUE(map) << data;
        // The last tile is 2147483649 in the CSV form, the top bit plus 1: the flip flag shares
        // the number with the tile's id, and reading it as a signed int would lose it.
        EXPECT_THAT(map->layers.at(0).tiles, ElementsAre(1, 2, 0, kTileFlippedX | 1));
    }
}

TEST_F(FileTest, AnEmitterRunsItsCourseAndLeaves) {
    writeFile("puff.plist", kParticles);
    const Weak<ParticleSystem> whole = ParticleSystem::fromFile("puff.plist");
    ParticleSystem* stopped = ParticleSystem::fromFile("puff.plist");
    whole->setRemoveWhenFinished(true);
    scene->addChild(whole);
    scene->addChild(stopped);

    director().step(0.5);
    stopped->stopEmitting();
    director().step(1);
    // Half a second at 10 a second adds 5 to the burst of 3. Stopped there, the emitter keeps 8,
    // since particles live 2 seconds; the other emits until its duration of 1 second ends, which
    // makes 13.
    EXPECT_EQ(stopped->particleCount(), 8);
    EXPECT_EQ(whole->particleCount(), 13);
    // At 3.5 seconds the last particle, born at 1, is long dead. Only the emitter told to remove
    // itself leaves the scene; the stopped one stays, empty.
    director().step(2);
    EXPECT_FALSE(whole);
    EXPECT_TRUE(stopped->isInScene());
}

TEST(StringsTest, SplittingKeepsEmptyFields) {
    // Fields at either end and between two neighbouring separators are kept as empty ones. An
    // empty text still gives one field, and an empty separator leaves the text in one piece.
    EXPECT_THAT(splitText("||a||||b||", "||"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(splitText("", ","), ElementsAre(""));
    EXPECT_THAT(splitText("ab", ""), ElementsAre("ab"));
}

TEST(StringsTest, BrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("aя한😀"), U"aя한😀");
    // The prefix is counted in characters, not bytes, so no character is cut in two.
    EXPECT_EQ(utf8Prefix("aя한😀", 3), "aя한");
    // A sequence broken off by z costs one replacement for each of its bytes, and z itself is
    // still read.
    EXPECT_EQ(decodeUtf8("\xE2\x96z\xFF"), U"\uFFFD\uFFFDz\uFFFD");
    // An overlong zero, a surrogate, a value beyond the last code point and a cut sequence: each
    // byte becomes its own replacement, so the result is as long as the input.
    for (const std::string_view broken : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x9F"})
        EXPECT_EQ(decodeUtf8(broken), std::u32string(broken.size(), U'\uFFFD'));
}

} // namespace
