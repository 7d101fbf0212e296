/*
 * Runs one of two commands, pack or view, and turns the outcome into an exit code: 0 for success,
 * 1 for an error that was thrown and printed, 2 for arguments that fit neither command.
 */
#include "Pack.h"

#include <iostream>

namespace {

constexpr std::string_view kUsage =
    "usage: orrimund-pack pack CONTENT RESOURCES\n"
    "       orrimund-pack view OUT.png NAME-PART|FILE.pic...   (in the project's root)\n";

// The painters are code, so a packer that was built anew repaints everything.
std::string ownVersion() {
    // On Linux this path leads to the running executable, whatever the working directory.
    return std::to_string(std::hash<std::string>{}(pack::readFile("/proc/self/exe")));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 3 && arguments[0] == "pack") {
            pack::packResources(arguments[1], arguments[2], ownVersion());
        } else if (arguments.size() >= 3 && arguments[0] == "view") {
            // Unlike pack, view takes no content folder, so it has to be started where "content"
            // is a subfolder.
            pack::writeContactSheet("content", arguments[1], {arguments.begin() + 2, arguments.end()});
        } else {
            std::cerr << kUsage;
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
