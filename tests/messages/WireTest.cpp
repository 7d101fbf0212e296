// Holds every request to the protocol, as the files in wire/ state it, one line a command:
//
//     command | body | the elements of "ps" after the common three
//
// An element is its type (B S I L, T text, A array, N null) and the parameter it carries, or ? for a value that is no
// parameter. "none" is a request without "ps", "*" a body that has a test of its own, "push" a command never sent.
#include "messages/Routes.h"
#include "tests/messages/MessageTest.h"
#include "tests/messages/WireLines.h"

#include <algorithm>
#include <sstream>

namespace {

using Elements = std::vector<std::string>;

struct WireLine {
    std::string command;
    Elements body;
    Elements echo;
};

std::vector<WireLine> readWireLines() {
    std::vector<WireLine> lines;
    std::istringstream file{std::string(wireLines())};
    for (std::string text; std::getline(file, text);) {
        std::istringstream words(text.substr(0, text.find('#')));
        WireLine line;
        int bars = 0;
        words >> line.command;
        for (std::string word; words >> word;) {
            if (word == "|")
                ++bars;
            else
                (bars == 1 ? line.body : line.echo).push_back(word);
        }
        if (!line.command.empty())
            lines.push_back(line);
    }
    return lines;
}

// Every number is passed wider than any field, and differs from the others in each of its widths.
SFSDataWrapper valueOf(char type, int parameter) {
    const std::int64_t number = 0x11'2233'4400 + parameter + 1;
    switch (type) {
    case 'B': return Byte(number);
    case 'S': return Short(number);
    case 'I': return Int(number);
    case 'N': return Null();
    case 'T': return Utf("text " + std::to_string(parameter));
    case 'A': return Nested(SFSArray{Nested(SFSArray{Int(parameter)})});
    default: return Long(number);
    }
}

bool isParameter(const std::string& element) {
    return element.size() > 1 && std::isdigit(element[1]);
}

SFSArray parametersFor(const WireLine& line) {
    constexpr int kMoreThanAnyCommandTakes = 64;
    SFSArray parameters;
    for (int index = 0; index < kMoreThanAnyCommandTakes; ++index)
        parameters.add(valueOf('L', index));
    for (const Elements& elements : {line.body, line.echo})
        for (const std::string& element : elements)
            if (isParameter(element) && (element[0] == 'T' || element[0] == 'A'))
                parameters.set(std::stoi(element.substr(1)), valueOf(element[0], std::stoi(element.substr(1))));
    return parameters;
}

void expectElements(Row sent, int first, const Elements& elements) {
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent.size(), first + std::ssize(elements)) << sent.array()->getDump();
    for (int index = first; const std::string& element : elements) {
        if (isParameter(element))
            EXPECT_EQ(sent.at(index), valueOf(element[0], std::stoi(element.substr(1)))) << element;
        else
            EXPECT_EQ(sent.at(index).type(), valueOf(element[0], 0).type()) << element;
        ++index;
    }
}

using WireTest = MessageTest;

TEST_F(WireTest, EveryRequestHasTheProtocolsBodyAndEcho) {
    enterCity();
    for (const WireLine& line : readWireLines()) {
        SCOPED_TRACE(line.command);
        const SFSObject sent = request(line.command, parametersFor(line));
        if (line.body == Elements{"push"}) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        if (line.body != Elements{"*"})
            expectElements(sent.getSFSArray("body"), 0, line.body);
        if (line.echo == Elements{"none"})
            EXPECT_FALSE(sent.containsKey("ps"));
        else
            expectElements(sent.getSFSArray("ps"), static_cast<int>(PSCol::FirstEcho), line.echo);
    }
}

TEST_F(WireTest, EveryRoutedCommandIsInTheProtocol) {
    // The protocol has 244 requests and the server's one push.
    constexpr std::size_t kCommands = 245;
    const std::vector<WireLine> lines = readWireLines();
    EXPECT_EQ(lines.size(), kCommands);
    EXPECT_EQ(Routes::all().commands().size(), kCommands);
    for (std::string_view command : Routes::all().commands())
        EXPECT_EQ(std::ranges::count(lines, command, &WireLine::command), 1) << command;
}

} // namespace
