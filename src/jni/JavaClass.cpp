/*
 * Finds a Java class and its static methods for calls from C++. The class is kept as a global
 * reference, which outlives the frame that found it and holds on every thread, and findMethod
 * caches method ids by name. The work runs inside a Frame, which borrows the thread's environment
 * and clears up as it ends; without an environment it is skipped.
 */
#include "jni/JavaClass.h"

#include "core/Log.h"

JavaClass::Frame::Frame(JavaVM* vm) {
    constexpr jint kLocalReferences = 16;
    if (vm->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_4) != JNI_OK) {
        env_ = nullptr;
    } else if (env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
        // A failed push leaves an OutOfMemoryError pending and no frame to pop, so env_ becomes
        // null and the destructor does nothing.
        env_->ExceptionClear();
        env_ = nullptr;
    }
}

JavaClass::Frame::~Frame() {
    if (!env_)
        return;
    if (env_->ExceptionCheck()) {
        env_->ExceptionDescribe();
        env_->ExceptionClear();
    }
    env_->PopLocalFrame(nullptr);
}

JavaClass::JavaClass(JavaVM* vm, const char* name) : vm_(vm) {
    const Frame frame(vm_);
    JNIEnv* env = frame.env();
    if (!env)
        return;
    if (jclass found = env->FindClass(name)) {
        class_ = static_cast<jclass>(env->NewGlobalRef(found));
    } else {
        env->ExceptionClear();
        logText("The host has no class %s", name);
    }
}

JavaClass::~JavaClass() {
    const Frame frame(vm_);
    if (frame.env() && class_)
        frame.env()->DeleteGlobalRef(class_);
}

jmethodID JavaClass::findMethod(JNIEnv* env, const char* name, std::initializer_list<const char*> parameters,
                                const char* result) {
    // The null entry goes in before the lookup, so a missing method is searched for and logged
    // only once.
    const auto [entry, isNew] = methods_.try_emplace(name);
    if (!isNew || !class_)
        return entry->second;

    std::string signature = "(";
    for (const char* type : parameters)
        signature += type;
    signature.append(")").append(result);
    entry->second = env->GetStaticMethodID(class_, name, signature.c_str());
    if (!entry->second) {
        env->ExceptionClear();
        logText("The host has no method %s%s", name, signature);
    }
    return entry->second;
}
