#pragma once

#include <gtest/gtest.h>

#include "hosts/jni/java.h"

namespace mg::test {

// A desktop JVM in this process, with the stand-in classes of java/. A warning of -Xcheck:jni, or an exception left
// pending, fails the test.
class JvmTest : public testing::Test {
protected:
    static JNIEnv* startedJvm();
    void TearDown() override;

    JNIEnv* const env = startedJvm();
};

}  // namespace mg::test
