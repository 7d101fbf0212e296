// Everything that a screen usually needs of the engine.
#pragma once

#include "engine/Actions.h"
#include "engine/AtlasLabel.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
