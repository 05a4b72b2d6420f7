#include "jvm.h"

#include <cstdlib>
#include <mutex>

#include "tests/support/temp_folder.h"

// A JVM never frees all it has, and the library holds a second copy of the module.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's runtime calls it by this name
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:detect_odr_violation=0";
}

namespace mg::test {
namespace {

std::mutex outputMutex;
char output[1 << 16];  // what the JVM itself has printed, which is nothing while all is well
size_t outputSize;

jint JNICALL capture(FILE*, const char* format, va_list arguments) {
    const std::lock_guard lock(outputMutex);
    const int length = std::vsnprintf(output + outputSize, sizeof output - outputSize, format, arguments);
    std::fputs(output + outputSize, stderr);
    outputSize = std::min(sizeof output - 1, outputSize + length);
    return length;
}

JNIEnv* startJvm() {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("ALSOFT_DRIVERS", "null", true);
    std::string words[] = {"-Djava.class.path=" + buildPath("minigames.jar") + ":" + buildPath("tests/stand_ins.jar"),
                           "-Djava.library.path=" + buildPath(""),
                           "-Xcheck:jni",
                           "-Xmx64m",
                           "-XX:+UseSerialGC",
                           "-XX:-UsePerfData",
                           "vfprintf"};
    std::vector<JavaVMOption> options;
    for (std::string& word : words) options.push_back({word.data(), reinterpret_cast<void*>(capture)});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    static JavaVM* vm;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("the JVM did not start");
    std::atexit([] { vm->DestroyJavaVM(); });  // or its threads run on while its statics are destroyed
    return static_cast<JNIEnv*>(env);
}

}  // namespace

JNIEnv* JvmTest::startedJvm() {
    static JNIEnv* const started = startJvm();
    return started;
}

void JvmTest::TearDown() {
    EXPECT_FALSE(env->ExceptionCheck());
    const std::lock_guard lock(outputMutex);
    EXPECT_EQ(std::string(output, std::exchange(outputSize, 0)), "");
}

}  // namespace mg::test
