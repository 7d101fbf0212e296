/*
 * Builds and tears down the engine around each test and supplies the helpers the engine tests
 * share. The constructor sets up a temporary folder, the log capture and a running scene; the
 * destructor resets the engine, counts what is left and only then lets go of the hooks and files.
 * Steps, touches and pictures all go through the helpers here.
 */
#include "tests/engine/EngineTest.h"

#include "engine/system/Log.h"
#include "engine/system/Resources.h"
#include "engine/system/Stats.h"
#include "hosts/offscreen/OffscreenSurface.h"

#include <stb_image_write.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    std::string pattern = (fs::temp_directory_path() / "engine-test-XXXXXX").string();
    // mkdtemp writes the chosen name into the string itself, so the folder is derived from it
    // afterwards.
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    // One level down, so that a test can put a file outside the resources and still have it
    // removed with the rest.
    folder = fs::path(pattern) / "resources";
    setResourceFolders({folder.string()});
    setLogSink([this](LogSeverity, std::string_view line) { log.emplace_back(line); });

    scene = make<Scene>();
    director().runScene(scene);
    director().step(0);
}

EngineTest::~EngineTest() {
    // Must come before the counts. Any Ref to a node or texture still held here makes them fail.
    resetEngine();
    EXPECT_EQ(engineStats().liveNodes, 0);
    EXPECT_EQ(engineStats().liveTextures, 0);
    // The sink captures the fixture, and so may a test's picture hook; left in place they would
    // call into a destroyed object.
    setLogSink({});
    setMissingPictureHook({});
    fs::remove_all(folder.parent_path());
}

void EngineTest::writeFile(const std::string& name, std::string_view contents) const {
    fs::create_directories((folder / name).parent_path());
    // Binary mode and a view with a length keep zero bytes and line ends as given.
    std::ofstream(folder / name, std::ios::binary) << contents;
}

void EngineTest::writePicture(const std::string& name, const Image& image) const {
    writeFile(name, pngOf(image));
}

void EngineTest::installFonts() const {
    const fs::path fonts = folder / "Fonts/Common";
    fs::create_directories(fonts);
    // Links to the system's fonts: creating one succeeds even when its target is not installed.
    fs::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", fonts / "1.ttf");
    fs::create_symlink("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", fonts / "2.ttc");
}

void EngineTest::runFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        director().step(kFrame);
}

void EngineTest::touch(TouchPhase phase, Point at, int id) {
    const Point pixels = director().sceneToSurface(at);
    director().handleTouch(phase, {id, pixels.x, pixels.y});
}

void EngineTest::tap(Point at) {
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
}

NodeCallback EngineTest::note(std::string event) {
    return NodeCallback::untargeted([this, event = std::move(event)] { events.push_back(event); });
}

std::string pngOf(const Image& image) {
    const auto png = encodePng(image);
    return {png.begin(), png.end()};
}

std::string pngOf(const Image& image, int channels) {
    std::vector<std::uint8_t> pixels;
    for (std::size_t at = 0; at < image.bytes.size(); at += 4) {
        // Grey takes the first channel alone, not a mix of the three.
        if (channels <= 2)
            pixels.push_back(image.bytes[at]);
        else
            pixels.insert(pixels.end(), &image.bytes[at], &image.bytes[at + 3]);
        if (channels % 2 == 0)
            pixels.push_back(image.bytes[at + 3]);
    }
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // A stride of 0 tells the library that the rows are tightly packed.
    stbi_write_png_to_func(append, &png, image.width, image.height, channels, pixels.data(), 0);
    return png;
}

void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.x << ", " << rect.y << ") " << rect.width << " x " << rect.height;
}

void PrintTo(const Color3B& color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}
