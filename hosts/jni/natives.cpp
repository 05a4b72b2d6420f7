// The native methods of minigames.GameModule, whose header javac writes.
#include "hosts/jni/session.h"
#include "minigames_GameModule.h"

using namespace mg;
using namespace mg::jni;

namespace {

// The handle must come from nativeOpen and not have been closed yet.
Session& session(jlong handle) {
    return *reinterpret_cast<Session*>(handle);  // NOLINT(performance-no-int-to-ptr): Java keeps it as a long
}

// Java may report a size of 0 before layout; each side is raised to at least 1, so 0 by 500
// becomes 1 by 500.
Vec2 pixels(jint width, jint height) {
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void throwIllegalArgument(JNIEnv* env, std::string_view text) {
    try {
        Java java(env);
        const jclass type = java.findClass("java/lang/IllegalArgumentException");
        // Throw only marks the exception as pending. It survives the closing of the local frame
        // and is raised in Java once the native method returns.
        env->Throw(static_cast<jthrowable>(java.construct(type, "(Ljava/lang/String;)V", java.text(text))));
    } catch (const HostError&) {
        // Reached when even the exception object could not be built.
        env->ThrowNew(env->FindClass("java/lang/OutOfMemoryError"), nullptr);
    }
}

}  // namespace

// The session belongs to the Java side from here on, as a long, until nativeClose deletes it. A
// failure to build it reaches Java as an IllegalArgumentException, and the 0 is then never seen as
// a result.
jlong Java_minigames_GameModule_nativeOpen(JNIEnv* env, jobject self, jstring settings, jstring dataPath,
                                           jstring builtinPath, jint width, jint height) {
    try {
        EngineOptions options{.dataPath = toUtf8(env, dataPath),
                              .builtinPath = toUtf8(env, builtinPath),
                              .screenSize = pixels(width, height),
                              .audio = AudioOutput::Device};
        return reinterpret_cast<jlong>(new Session(env, self, std::move(options), toUtf8(env, settings)));
    } catch (const std::exception& error) {
        throwIllegalArgument(env, error.what());
        return 0;
    }
}

// Ends the session; the handle must not be used again.
void Java_minigames_GameModule_nativeClose(JNIEnv*, jclass, jlong handle) {
    delete &session(handle);
}

jboolean Java_minigames_GameModule_nativeFrame(JNIEnv*, jclass, jlong handle, jfloat seconds) {
    // Stays false if the frame throws, so an error in the game is logged but does not stop it.
    // Java gets true to go on and false once the engine has quit.
    bool quit = false;
    session(handle).guarded([&](Engine& engine) {
        engine.frame(seconds);
        quit = engine.hasQuit();
    });
    return !quit;
}

jboolean Java_minigames_GameModule_nativeDraw(JNIEnv*, jclass, jlong handle) {
    // Needs no guarded() around it, as draw() catches everything itself. False means that this
    // frame could not be drawn.
    return session(handle).draw();
}

void Java_minigames_GameModule_nativePointerDown(JNIEnv*, jclass, jlong handle, jfloat x, jfloat y) {
    // Goes through guarded(), like the other events, because a C++ exception must not cross into
    // Java.
    session(handle).guarded([&](Engine& engine) { engine.pointerDown({x, y}); });
}

void Java_minigames_GameModule_nativePointerMove(JNIEnv*, jclass, jlong handle, jfloat x, jfloat y) {
    session(handle).guarded([&](Engine& engine) { engine.pointerMove({x, y}); });
}

void Java_minigames_GameModule_nativePointerUp(JNIEnv*, jclass, jlong handle, jfloat x, jfloat y) {
    session(handle).guarded([&](Engine& engine) { engine.pointerUp({x, y}); });
}

void Java_minigames_GameModule_nativeResize(JNIEnv*, jclass, jlong handle, jint width, jint height) {
    // Tells the engine alone; the window follows at the next draw, which compares the two sizes.
    session(handle).guarded([&](Engine& engine) { engine.resize(pixels(width, height)); });
}

void Java_minigames_GameModule_nativeTypeText(JNIEnv* env, jclass, jlong handle, jstring text) {
    // Converted inside the guarded action, so a failure there is logged as well.
    session(handle).guarded([&](Engine& engine) { engine.typeText(toUtf8(env, text)); });
}

void Java_minigames_GameModule_nativePressKey(JNIEnv*, jclass, jlong handle, jint key) {
    // The number is taken as a Key value just as it stands, so both sides have to agree on the
    // numbering.
    session(handle).guarded([&](Engine& engine) { engine.pressKey(static_cast<Key>(key)); });
}

void Java_minigames_GameModule_nativeSetPaused(JNIEnv*, jclass, jlong handle, jboolean paused) {
    session(handle).guarded([&](Engine& engine) { engine.setPaused(paused); });
}

void Java_minigames_GameModule_nativeMessage(JNIEnv* env, jclass, jlong handle, jstring method, jstring text) {
    // The texts are passed on as copies in UTF-8, so nothing here holds on to the Java strings.
    session(handle).guarded([&](Engine& engine) { engine.message(toUtf8(env, method), toUtf8(env, text)); });
}
