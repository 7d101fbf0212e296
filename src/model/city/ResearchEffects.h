// What a level of a research does, in words.
#pragma once

#include "wire/Row.h"

// Fills one of the research's formats (a ResearchTextCol) with the level's five effects. None without that level.
std::optional<std::string> describeResearchEffects(int researchId, int level, Column format);
