// Where the tests find the project's files, and where they may write.
#pragma once

#include <string>

std::string sourceDir();   // the root of the checkout
std::string resourceDir(); // the packed resources
std::string outputDir();   // for screenshots and the like; created when first asked for
