// A fault in the content, or a question about something that the content lacks.
#pragma once

#include <stdexcept>

namespace content {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace content
