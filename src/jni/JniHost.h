// The Host of the Android app: each call goes to a static method of its activity, or of its GL view.
#pragma once

#include "host/Host.h"

#include <jni.h>
#include <memory>

std::unique_ptr<Host> makeJniHost(JavaVM* vm, const char* activityClass, const char* viewClass);
