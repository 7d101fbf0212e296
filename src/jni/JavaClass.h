// Calls the static methods of one Java class; the C++ types of a call give its type signature. When the class or the
// method is missing, or the method throws, the call gives 0, false or nothing.
#pragma once

#include "jni/JavaValues.h"

#include <array>
#include <map>
#include <optional>

template <class T>
inline constexpr const char* kJavaType = nullptr;
// clang-format off
template <> inline constexpr const char* kJavaType<void> = "V";
template <> inline constexpr const char* kJavaType<bool> = "Z";
template <> inline constexpr const char* kJavaType<int> = "I";
template <> inline constexpr const char* kJavaType<std::int64_t> = "J";
template <> inline constexpr const char* kJavaType<float> = "F";
template <> inline constexpr const char* kJavaType<std::string> = "Ljava/lang/String;";
template <> inline constexpr const char* kJavaType<std::string_view> = "Ljava/lang/String;";
template <> inline constexpr const char* kJavaType<std::span<const std::string>> = "[Ljava/lang/String;";
template <> inline constexpr const char* kJavaType<Bytes> = "[B";
template <> inline constexpr const char* kJavaType<ByteView> = "[B";
// clang-format on

class JavaClass {
public:
    // Made on a thread whose class loader knows the app's classes.
    JavaClass(JavaVM* vm, const char* name);
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;
    ~JavaClass();

    // The name is a literal; no two methods share one.
    template <class Result = void, class... Args>
    Result call(const char* name, const Args&... args) {
        if constexpr (std::is_void_v<Result>)
            tryCall<void>(name, args...);
        else
            return tryCall<Result>(name, args...).value_or(Result{});
    }

    // None when the call did not succeed.
    template <class Result, class... Args>
    auto tryCall(const char* name, const Args&... args) {
        static_assert(((kJavaType<Args> != nullptr) && ...));
        using Outcome = std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>>;

        const Frame frame(vm_);
        JNIEnv* env = frame.env();
        jmethodID method = env ? findMethod(env, name, {kJavaType<Args>...}, kJavaType<Result>) : nullptr;
        if (!method)
            return Outcome();
        const std::array<jvalue, sizeof...(Args) + 1> values{argument(env, args)...};
        if (env->ExceptionCheck())
            return Outcome();
        const auto result = invoke<Result>(env, method, values.data());
        if (env->ExceptionCheck())
            return Outcome();
        if constexpr (std::is_class_v<Result>)
            return Outcome(fromJava(env, result));
        else
            return Outcome(result);
    }

private:
    // Frees the local references made while it lives, and reports and clears an exception that is left.
    class Frame {
    public:
        explicit Frame(JavaVM* vm);
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
        ~Frame();

        // Null on a thread that the virtual machine does not know.
        JNIEnv* env() const { return env_; }

    private:
        JNIEnv* env_ = nullptr;
    };

    static jvalue argument(JNIEnv*, bool value) { return {.z = value}; }
    static jvalue argument(JNIEnv*, int value) { return {.i = value}; }
    static jvalue argument(JNIEnv*, std::int64_t value) { return {.j = value}; }
    static jvalue argument(JNIEnv*, float value) { return {.f = value}; }
    template <class T>
    static jvalue argument(JNIEnv* env, const T& value) {
        return {.l = toJava(env, value)};
    }

    template <class Result>
    auto invoke(JNIEnv* env, jmethodID method, const jvalue* values) const {
        if constexpr (std::is_same_v<Result, bool>) {
            return env->CallStaticBooleanMethodA(class_, method, values) != JNI_FALSE;
        } else if constexpr (std::is_same_v<Result, int>) {
            return env->CallStaticIntMethodA(class_, method, values);
        } else if constexpr (std::is_same_v<Result, std::int64_t>) {
            return env->CallStaticLongMethodA(class_, method, values);
        } else if constexpr (std::is_same_v<Result, std::string>) {
            return static_cast<jstring>(env->CallStaticObjectMethodA(class_, method, values));
        } else if constexpr (std::is_same_v<Result, Bytes>) {
            return static_cast<jbyteArray>(env->CallStaticObjectMethodA(class_, method, values));
        } else {
            env->CallStaticVoidMethodA(class_, method, values);
            return true;
        }
    }

    jmethodID findMethod(JNIEnv* env, const char* name, std::initializer_list<const char*> parameters,
                         const char* result);

    JavaVM* vm_ = nullptr;
    jclass class_ = nullptr;
    std::map<std::string_view, jmethodID> methods_; // null for one known to be missing
};
