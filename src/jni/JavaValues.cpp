/*
 * Copies texts and byte arrays between Java and C++. Text crosses as UTF-16, the form Java strings
 * use, and is converted to or from UTF-8 on this side. The toJava functions return new local
 * references, or null on failure, and start nothing while an exception is pending, since most JNI
 * calls are forbidden then.
 */
#include "jni/JavaValues.h"

#include "core/Strings.h"

#include <algorithm>
#include <limits>

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return toUtf8(units);
}

Bytes fromJava(JNIEnv* env, jbyteArray bytes) {
    // The largest size is cut down to the array's length, so the whole array is copied.
    return fromJava(env, bytes, std::numeric_limits<jint>::max());
}

Bytes fromJava(JNIEnv* env, jbyteArray bytes, jint size) {
    // The null test comes first because GetArrayLength needs a real array.
    const jsize length = bytes ? std::clamp(size, 0, env->GetArrayLength(bytes)) : 0;
    Bytes copy(static_cast<std::size_t>(length));
    if (length > 0)
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(copy.data()));
    return copy;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    if (env->ExceptionCheck())
        return nullptr;
    const std::u16string units = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

jbyteArray toJava(JNIEnv* env, ByteView bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    jbyteArray array = env->ExceptionCheck() ? nullptr : env->NewByteArray(length);
    if (array && length > 0)
        env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

jobjectArray toJava(JNIEnv* env, std::span<const std::string> texts) {
    const auto count = static_cast<jsize>(texts.size());
    jclass stringClass = env->ExceptionCheck() ? nullptr : env->FindClass("java/lang/String");
    jobjectArray array = stringClass ? env->NewObjectArray(count, stringClass, nullptr) : nullptr;
    for (jsize i = 0; array && i < count; ++i) {
        jstring text = toJava(env, texts[static_cast<std::size_t>(i)]);
        // A null here means that an exception is pending, so the loop must stop before it makes
        // another JNI call.
        if (!text)
            return nullptr;
        env->SetObjectArrayElement(array, i, text);
        // The array now holds the string. Without this release, a long list would pile up one
        // local reference per text.
        env->DeleteLocalRef(text);
    }
    return array;
}
