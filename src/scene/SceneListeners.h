// The lower layers cannot name the scene; they reach it through listeners, which pass everything on to the running one.
#pragma once

void connectSceneListeners();
void disconnectSceneListeners();
