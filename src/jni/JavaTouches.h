// Touches as the app's view hands them over: each finger's id and place on the surface, and when its motion event
// happened.
#pragma once

#include "app/NativeEntry.h"

#include <jni.h>

#include <vector>

// The platform stamps every motion event with its own time, in milliseconds of the device's uptime, when the finger
// moved rather than when a frame came to handle it; so the span between two touches stays as the player made it,
// however long a busy frame holds them back.
HostTouch touchOf(jint id, jfloat x, jfloat y, jlong eventTime);
// As many touches as all three arrays hold; none when one of them is missing.
std::vector<HostTouch> touchesOf(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys, jlong eventTime);
