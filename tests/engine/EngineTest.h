// A fresh engine with a running scene, a resource folder of its own and a captured log.
#pragma once

#include "engine/Engine.h"
#include "engine/render/Image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    // Fails the test when a node or a texture outlives the engine's reset.
    ~EngineTest() override;

    template <class T = Node, class... Args>
    T* addToScene(Args&&... args) {
        T* node = make<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    void writeFile(const std::string& name, std::string_view contents) const;
    void writePicture(const std::string& name, const Image& image) const;
    // A Latin and Cyrillic main font, and a fallback for the rest.
    void installFonts() const;

    static void runFrames(int frames);
    // In scene space.
    static void touch(TouchPhase phase, Point at, int id = 0);
    static void tap(Point at);

    // A callback that appends to `events`.
    NodeCallback note(std::string event);

    std::filesystem::path folder;
    Scene* scene = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> log;
};

std::string pngOf(const Image& image);
// With that many of the image's channels: 1 grey, 2 grey and alpha, 3 colour, 4 colour and alpha.
std::string pngOf(const Image& image, int channels);

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color3B& color, std::ostream* out);

MATCHER_P(IsNear, expected, "") {
    return arg.distanceTo(expected) < 1e-3f;
}
