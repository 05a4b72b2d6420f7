/*
 * Wraps JNI calls so that a Java exception becomes a HostError and local references are released
 * together. The constructor opens a local frame and the destructor closes it, so references made
 * in between must not be used after the object is gone. Lookups and method calls end in check(),
 * which clears a pending exception before throwing. Text is converted between UTF-8 and Java's
 * UTF-16 on the way.
 */
#include "hosts/jni/java.h"

#include <fmt/core.h>
#include <utf8.h>

#include "platform/host/host.h"

namespace mg::jni {
namespace {

constexpr int kLocalReferences = 32;
constexpr const char* kGivesText = "()Ljava/lang/String;";

}  // namespace

// Text crosses as UTF-16 both ways: what JNI calls UTF-8 is another encoding, which breaks emoji.
std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    if (!units.empty()) env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::string result;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // A high half followed by a low half makes one character, and ++i steps over the second.
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if ((code & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00) {
            code = 0x10000 + ((code & 0x3FF) << 10) + (units[++i] & 0x3FF);
        } else if ((code & 0xF800) == 0xD800) {
            // A half left alone is no valid code point, and utf8::append would throw on it.
            code = 0xFFFD;
        }
        utf8::append(code, result);
    }
    return result;
}

Java::Java(JNIEnv* env) : env_(env) {
    // A failed push leaves an OutOfMemoryError pending, which check() throws as HostError. The
    // destructor then does not run, so no frame is popped that was never pushed.
    if (env_->PushLocalFrame(kLocalReferences) != JNI_OK) check();
}

Java::~Java() {
    env_->PopLocalFrame(nullptr);
}

jclass Java::findClass(const std::string& name) {
    return checked(env_->FindClass(name.c_str()));
}

jstring Java::text(std::string_view utf8) {
    // Repaired first, because utf8to16 throws on malformed input.
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(utf8));
    return checked(env_->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
}

jobjectArray Java::textArray(std::string_view only) {
    return checked(env_->NewObjectArray(1, findClass("java/lang/String"), text(only)));
}

std::string Java::toString(jobject object) {
    // Works for any object, a CharSequence from the clipboard as well as a String, since the cast
    // is applied to what toString returns.
    return toUtf8(env_, static_cast<jstring>(call<jobject>(object, "toString", kGivesText)));
}

jobject Java::field(jobject object, const char* name) {
    return env_->GetObjectField(object, fieldOf(object, name, "Ljava/lang/Object;"));
}

// By reflection, because JNI finds a field only by its exact type, and that is the host's choice.
jobject Java::staticField(jclass type, const char* name) {
    const jobject field =
        call<jobject>(type, "getDeclaredField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", text(name));
    // The reflected field is turned back into a JNI field ID, so its declared type never has to be
    // spelled out.
    return env_->GetStaticObjectField(type, checked(env_->FromReflectedField(field)));
}

void Java::setField(jobject object, const char* name, bool value) {
    env_->SetBooleanField(object, fieldOf(object, name, "Z"), value);
}

void Java::setField(jobject object, const char* name, int value) {
    env_->SetIntField(object, fieldOf(object, name, "I"), value);
}

void Java::callWith(jobject target, const char* name, const char* signature, const std::vector<jvalue>& arguments) {
    env_->CallVoidMethodA(target, method(target, name, signature), arguments.data());
    check();
}

void Java::callStaticWith(jclass type, const char* name, const char* signature, const std::vector<jvalue>& arguments) {
    env_->CallStaticVoidMethodA(type, checked(env_->GetStaticMethodID(type, name, signature)), arguments.data());
    check();
}

jmethodID Java::method(jobject target, const char* name, const char* signature) {
    // JNI does not check for a null object itself, so this has to come before GetObjectClass.
    if (!target) throw HostError(fmt::format("there is no object to call {} on", name));
    return checked(env_->GetMethodID(env_->GetObjectClass(target), name, signature));
}

jfieldID Java::fieldOf(jobject object, const char* name, const char* signature) {
    return checked(env_->GetFieldID(env_->GetObjectClass(object), name, signature));
}

void Java::check() {
    if (!env_->ExceptionCheck()) return;
    const jthrowable thrown = env_->ExceptionOccurred();
    // Must come before the calls below: JNI forbids most calls while an exception is pending.
    env_->ExceptionClear();
    const jmethodID describe = env_->GetMethodID(env_->GetObjectClass(thrown), "toString", kGivesText);
    const jobject description = describe ? env_->CallObjectMethod(thrown, describe) : nullptr;
    // If the lookup or toString failed, a second exception is pending, and the fixed text below is
    // used after clearing that one too.
    if (!env_->ExceptionCheck()) throw HostError(toUtf8(env_, static_cast<jstring>(description)));
    env_->ExceptionClear();
    throw HostError("a Java exception that cannot describe itself");
}

}  // namespace mg::jni
