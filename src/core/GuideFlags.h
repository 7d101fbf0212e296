// Which guides and help items this device has shown. An index out of range reads 1, as if seen; every change is saved.
#pragma once

#include "core/Slots.h"

inline constexpr int kDungeonSpeedUpGuide = 30; // a first guide

int getFirstGuideConfig(SlotValue guide);
void setFirstGuideConfig(SlotValue guide, int value);
int getNewStyleGuideConfig(SlotValue guide);
void setNewStyleGuideConfig(SlotValue guide, int value);
int getNewStyleGuideTrigger(SlotValue guide);
void setNewStyleGuideTrigger(SlotValue guide, int value);
int getClickHelpHistory(SlotValue item);
void setClickHelpHistory(SlotValue item, int value);

// Loads all three kinds of guide flag; true when any of them had a record.
bool loadFirstGuideConfigFile();
bool loadClickHelpHistory();
bool saveFirstGuideConfigFile();
bool saveNewStyleGuide();
bool saveNewStyleGuideTrigger();
bool saveClickHelpHistory();
