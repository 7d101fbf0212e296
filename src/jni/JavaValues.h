// Texts and bytes between C++ and Java. Texts cross as UTF-16: the interface's own "UTF" functions use a modified
// encoding that breaks characters beyond the Basic Multilingual Plane. A null Java value reads as empty.
#pragma once

#include "host/HostTypes.h"

#include <jni.h>

std::string fromJava(JNIEnv* env, jstring text);
Bytes fromJava(JNIEnv* env, jbyteArray bytes);
// The first size bytes, as far as the array has them.
Bytes fromJava(JNIEnv* env, jbyteArray bytes, jint size);

// These give new local references; null when an exception is pending.
jstring toJava(JNIEnv* env, std::string_view text);
jbyteArray toJava(JNIEnv* env, ByteView bytes);
jobjectArray toJava(JNIEnv* env, std::span<const std::string> texts);
