/*
 * Defines the pointer to the current scene and hands it to a GlobalReset.
 */
#include "core/CoreListener.h"

#include "core/GlobalReset.h"

CoreListener* g_coreListener = nullptr;
static const GlobalReset reset(g_coreListener);
