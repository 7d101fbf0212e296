// The text services that a phone's platform gives and both hosts here answer themselves: lengths as the platform
// counts them, its formatter, and escaping for links.
#include "host/HostCalls.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/headless/HeadlessHost.h"
#include "tests/realm/Client.h"

#include <memory>

namespace {

// The host is the current one while it lives. Each test has a folder of its own, since tests run side by side.
std::unique_ptr<StandInHost> makeHost(bool desktop) {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path data =
        outputDir() + "/text-services/" + test.substr(0, test.find('/')) + (desktop ? "-desktop" : "-headless");
    std::filesystem::remove_all(data);
    if (desktop)
        return std::make_unique<DesktopHost>(data, "127.0.0.1", 1);
    return std::make_unique<HeadlessHost>(data, realmOptions());
}

class TextServices : public testing::TestWithParam<bool> {
protected:
    std::unique_ptr<StandInHost> host_ = makeHost(GetParam());
};

TEST_P(TextServices, ANameIsAsLongAsItsUtf16Units) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"Avenmoor", 8},
        {"아벤무어", 4},                  // each syllable one unit, though three bytes
        {"Avenmoor\xF0\x9F\x8F\xB0", 10}, // a castle emoji is two
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 4},
    };
    for (const auto& [name, units] : cases)
        EXPECT_EQ(lengthWithJavaJNI(name), units) << name;
}

TEST_P(TextServices, AHostTextIsFormattedWithItsArguments) {
    const std::string levelAndName[] = {"3", "성채"};
    EXPECT_EQ(getFotmaterStringJNI("%2$@ Lv.%1$@", levelAndName), "성채 Lv.3");
    EXPECT_EQ(getFotmaterStringJNI("%@ (%@)", levelAndName), "3 (성채)");
    // A placeholder without an argument is kept as it stands.
    EXPECT_EQ(getFotmaterStringJNI("%@ %@ %@", levelAndName), "3 성채 %@");
}

TEST_P(TextServices, EverythingButTheUnreservedCharactersIsEscaped) {
    const std::pair<const char*, const char*> cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b&c=d+e/f?g#h%", "a%20b%26c%3Dd%2Be%2Ff%3Fg%23h%25"},
        {"성", "%EC%84%B1"},
        {"\xF0\x9F\x8F\xB0", "%F0%9F%8F%B0"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(stringByAddingPercentEscapesUsingEncodingJNI(text), escaped) << text;
}

INSTANTIATE_TEST_SUITE_P(BothHosts, TextServices, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Desktop" : "Headless"; });

} // namespace
