// Damages a server's answer the ways a faulty server or line would.
#pragma once

#include "host/HostTypes.h"

#include <random>

// Leaves some answers whole, so that the game gets far enough to meet the others.
Bytes garbled(const Bytes& answer, std::mt19937& random);
