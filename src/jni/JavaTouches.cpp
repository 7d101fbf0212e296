/*
 * Turns the touch data of a Java motion event into HostTouch values, one finger at a time or from
 * parallel arrays.
 */
#include "jni/JavaTouches.h"

#include <algorithm>
#include <chrono>

HostTouch touchOf(jint id, jfloat x, jfloat y, jlong eventTime) {
    // The time becomes seconds with a fraction: 1500 milliseconds give 1.5.
    return {.id = id,
            .x = x,
            .y = y,
            .happenedAt = std::chrono::duration<double>(std::chrono::milliseconds{eventTime}).count()};
}

std::vector<HostTouch> touchesOf(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys, jlong eventTime) {
    if (!ids || !xs || !ys)
        return {};
    // The shortest array sets the count, so no read runs past an end and raises an exception:
    // lengths 3, 3 and 2 give two touches.
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<HostTouch> touches;
    for (jsize i = 0; i < count; ++i) {
        jint id = 0;
        jfloat x = 0;
        jfloat y = 0;
        env->GetIntArrayRegion(ids, i, 1, &id);
        env->GetFloatArrayRegion(xs, i, 1, &x);
        env->GetFloatArrayRegion(ys, i, 1, &y);
        touches.push_back(touchOf(id, x, y, eventTime));
    }
    return touches;
}
