#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mg::jni {

// Null gives the empty text, and half a surrogate pair the replacement character.
std::string toUtf8(JNIEnv* env, jstring text);

// One errand into Java. The references that it makes end with it. A null target, a missing class or member and a Java
// exception all throw HostError, and leave nothing pending.
class Java {
public:
    explicit Java(JNIEnv* env);
    Java(const Java&) = delete;
    ~Java();

    jclass findClass(const std::string& name);  // "android/net/Uri"
    jstring text(std::string_view utf8);
    jobjectArray textArray(std::string_view only);
    std::string toString(jobject object);
    jobject field(jobject object, const char* name);     // declared as Object
    jobject staticField(jclass type, const char* name);  // whatever class it is declared as
    void setField(jobject object, const char* name, bool value);
    void setField(jobject object, const char* name, int value);

    template <class Result = void, class... Arguments>
    Result call(jobject target, const char* name, const char* signature, Arguments... arguments) {
        const jmethodID id = method(target, name, signature);
        if constexpr (std::is_void_v<Result>) {
            env_->CallVoidMethod(target, id, arguments...);
            check();
        } else if constexpr (std::is_same_v<Result, bool>) {
            return checked(env_->CallBooleanMethod(target, id, arguments...));
        } else if constexpr (std::is_same_v<Result, int>) {
            return checked(env_->CallIntMethod(target, id, arguments...));
        } else if constexpr (std::is_same_v<Result, float>) {
            return checked(env_->CallFloatMethod(target, id, arguments...));
        } else {
            return checked(env_->CallObjectMethod(target, id, arguments...));
        }
    }

    template <class Result, class... Arguments>
    Result callStatic(jclass type, const char* name, const char* signature, Arguments... arguments) {
        const jmethodID id = checked(env_->GetStaticMethodID(type, name, signature));
        if constexpr (std::is_same_v<Result, int>) {
            return checked(env_->CallStaticIntMethod(type, id, arguments...));
        } else {
            return checked(env_->CallStaticObjectMethod(type, id, arguments...));
        }
    }

    template <class... Arguments>
    jobject construct(jclass type, const char* signature, Arguments... arguments) {
        return checked(env_->NewObject(type, checked(env_->GetMethodID(type, "<init>", signature)), arguments...));
    }

    // For methods without a result whose arguments are known only at run time.
    void callWith(jobject target, const char* name, const char* signature, const std::vector<jvalue>& arguments);
    void callStaticWith(jclass type, const char* name, const char* signature, const std::vector<jvalue>& arguments);

private:
    jmethodID method(jobject target, const char* name, const char* signature);
    jfieldID fieldOf(jobject object, const char* name, const char* signature);
    void check();
    template <class T>
    T checked(T result) {
        check();
        return result;
    }

    JNIEnv* const env_;
};

}  // namespace mg::jni
