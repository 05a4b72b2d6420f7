/*
 * Writes settings through one Prefs object and reads them back through another on the same path,
 * so only what reached the disk can pass. The file is then cut, altered, written by a process that
 * gets killed, or put where it cannot exist. The fixture's log counts its lines, which shows
 * whether a Prefs object reported trouble.
 */
#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/log.h"

namespace mg {
namespace {

struct PrefsTest : testing::Test {
    ~PrefsTest() override { std::filesystem::remove_all(folder); }

    const std::string folder = testing::TempDir() + "prefs_test_" + std::to_string(getpid());
    const std::string file = folder + "/prefs";
    int warnings = 0;
    Log log{[this](const LogLine&) { ++warnings; }};
};

TEST_F(PrefsTest, EveryChangeOutlivesTheObject) {
    // The length is explicit because the text contains a zero byte: five single bytes and the
    // three of ₹ make 8.
    const std::string awkward("3:a\n\0₹", 8);
    Prefs prefs(file, log);
    prefs.setInt("Sound", -1);
    prefs.setText(awkward, awkward);
    prefs.setText("gone", "soon");
    prefs.remove("gone");

    const Prefs again(file, log);
    EXPECT_EQ(again.getInt("Sound"), -1);
    EXPECT_EQ(again.getText(awkward), awkward);
    EXPECT_EQ(again.getText("Sound", "another kind"), "another kind");
    EXPECT_FALSE(again.has("gone"));
    EXPECT_EQ(warnings, 0);
}

TEST_F(PrefsTest, AnyDamageGivesTheDefaults) {
    Prefs(file, log).setInt("Sound", 1);
    std::ifstream stored(file);
    const std::string whole(std::istreambuf_iterator<char>(stored), {});
    for (size_t at = 0; at < whole.size(); ++at) {
        for (const std::string& damaged : {whole.substr(0, at), std::string(whole).replace(at, 1, "-")}) {
            std::ofstream(file) << damaged;
            const int value = Prefs(file, log).getInt("Sound", 7);
            // Damage to a newline may leave the stored 1 readable; damage anywhere else has to
            // give the caller's default, 7.
            EXPECT_TRUE(value == 7 || (value == 1 && whole[at] == '\n')) << damaged;
        }
    }
}

TEST_F(PrefsTest, AKillWhileWritingLosesNothing) {
    Prefs(file, log).setText("kept", std::string(100000, 'x'));
    for (int round = 1; round <= 5; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            Prefs prefs(file, log);
            // The child never leaves this loop, so it cannot run on into the parent's checks; only
            // the SIGKILL ends it.
            for (;;) prefs.setInt("count", prefs.getInt("count") + 1);
        }
        const int before = Prefs(file, log).getInt("count");
        while (warnings == 0 && Prefs(file, log).getInt("count") == before) continue;
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        EXPECT_EQ(Prefs(file, log).getText("kept").size(), 100000u);
    }
    EXPECT_EQ(warnings, 0);
}

TEST_F(PrefsTest, WorksInMemoryWhereItCannotStore) {
    // /dev/null is not a directory, so no file can be created beneath it.
    Prefs prefs("/dev/null/prefs", log);
    prefs.setInt("Sound", 1);
    EXPECT_EQ(prefs.getInt("Sound"), 1);
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace mg
