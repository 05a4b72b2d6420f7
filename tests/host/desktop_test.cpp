/*
 * Runs the desktop host as a separate process and talks to it in JSON lines over its standard
 * input and output. Gallery starts the gallery program and waits for its scene, while DesktopHost
 * holds the server it connects to. useEveryWidget works the controls in a fixed order and reads
 * the status line, where the gallery writes what a control did; it ends by leaving, so the process
 * is over afterwards. Tests with a window first make a Display and pass its variable to the host.
 * The last tests start programs with bad arguments and check the exit code and the single line
 * printed.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/strings.h"
#include "platform/content/bitmap.h"
#include "tests/support/host_process.h"

namespace mg::test {
namespace {

using testing::HasSubstr;

Json pixel(Vec2 at) {
    return Json::array({at.x, at.y});
}

// A display of its own, reached by an abstract socket so that it leaves no file behind.
struct Display {
    // With -displayfd 1 the X server picks a free display number itself and prints it on its
    // standard output once it is ready, so tests running side by side don't collide.
    ChildProcess server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset", "-nolisten", "tcp",
                         "-nolisten", "unix"}};
    // Reading the line waits for the server to come up. This member must stay below server,
    // because members are initialised in the order they are declared.
    const std::string variable = "DISPLAY=:" + server.readLine();

    void xdotool(const std::string& commands) const {
        // The search with --sync waits until the window exists, and the commands after it then act
        // on the window found.
        ASSERT_EQ(std::system(fmt::format("{} xdotool search --sync --name Mini-games {}", variable, commands).c_str()),
                  0);
    }
};

struct Gallery : HostProcess {
    Gallery(StandIn& server, std::vector<std::string> arguments, std::vector<std::string> environment = {})
        : HostProcess(
              server,
              {.program = "gallery-host", .arguments = arguments, .environment = environment, .prepare = store}) {
        // No test can look for a widget before the scene is there, so the constructor returns once
        // the status line shows.
        waitFor("status");
    }

    static void store(const TempFolder& folder) {
        folder.write("assetBundlesZentrix/gallery_1", readFile(buildPath("fixtures/gallery")));
    }

    Vec2 at(std::string_view id) { return middleOf(waitFor(id)); }
    std::string status() { return waitFor("status").at("text").asText(); }
    bool run(const std::string& json) { return ask(Json::parse(json)).at("ok").asBool(); }

    void drag(Vec2 from, Vec2 to) {
        // The point halfway gives the drag a move between the press and the release.
        command(Json::object({{"do", "drag"},
                              {"points", Json::array({pixel(from), pixel(lerp(from, to, 0.5f)), pixel(to)})},
                              {"ms", 100}}));
    }

    Bitmap screenshot(const std::string& name) {
        // With MINIGAMES_SHOTS set the pictures are kept in that folder; otherwise they go into
        // the host's own folder.
        const char* kept = std::getenv("MINIGAMES_SHOTS");
        const std::string file = (kept ? kept : folder().path()) + "/" + name + ".png";
        command(Json::object({{"do", "screenshot"}, {"file", file}}));
        return Bitmap::decode(readFile(file));
    }
};

struct DesktopHost : testing::Test {
    // The server belongs to the fixture, so it outlives the Gallery that each test makes in its
    // body.
    StandIn server{{.game = "gallery", .scripted = true, .lockstep = false}};
};

void useEveryWidget(Gallery& host, const std::string& name) {
    // The tap goes out as a plain pixel. A click on this button would write "locked", so a status
    // that is still "Ready" shows that the button ignored it.
    const Vec2 locked = host.at("locked");
    host.command(Json::object({{"do", "tap"}, {"x", locked.x}, {"y", locked.y}}));
    EXPECT_EQ(host.status(), "Ready");
    host.tap("switch");
    EXPECT_EQ(host.status(), "on");
    host.drag(host.at("handle"), host.at("volume"));
    // The drag ends in the middle of the slider, which is the value 5.
    EXPECT_EQ(host.status(), "volume 5");

    // No field has been tapped yet, so there is nothing to type into and the command must be
    // refused.
    EXPECT_FALSE(host.run(R"({"do":"type","text":"nowhere"})"));
    host.tap("field0");
    // This text must be gone after the next typing; if typing appended, the status would show both
    // texts.
    host.run(R"({"do":"type","text":"to be replaced"})");
    host.tap("field0");
    host.run(R"({"do":"type","text":"₹5 नमस्ते"})");
    EXPECT_EQ(host.status(), "typed ₹5 नमस्ते");
    host.tap("field1");
    host.run(R"({"do":"type","text":"1a2-345"})");
    // The field takes digits: "1a2-345" loses the letter and the dash, and of 12345 the first four
    // stay.
    EXPECT_EQ(host.status(), "typed 1234");

    host.tap("row0");
    EXPECT_EQ(host.status(), "row0");
    const Vec2 list = host.at("list");
    // Each swipe goes from the middle of the list to the top edge of the screen, and six of them
    // bring the last row into view.
    for (int swipe = 0; swipe < 6; ++swipe) host.drag(list, {list.x, 0});
    // The list may still be gliding. The predicate keeps the previous answer and is true once two
    // answers in a row are equal, so the row has come to rest before its position is used for a
    // tap. The first look compares with null and can't pass.
    host.waitFor("row19", [last = Json()](const Json& row) mutable { return std::exchange(last, row) == row; });
    host.tap("row19");
    EXPECT_EQ(host.status(), "row19");
    host.drag(host.at("chip"), host.at("target"));
    host.waitForText("status", "on target");

    const Bitmap frame = host.screenshot(name);
    EXPECT_GT(frame.width, frame.height);
    const Vec2 chip = host.at("chip");
    // A pixel in the middle of the chip is enough to show that the picture was drawn: gold has far
    // more red than blue.
    EXPECT_GT(frame.at(chip.x, chip.y).r, frame.at(chip.x, chip.y).b + 60) << "the coin is gold";

    host.tap("open");
    // The open popup covers the leave button, so it has to be closed before leaving can work.
    EXPECT_FALSE(host.waitFor("leave").at("tappable").asBool());
    host.tap("close");
    host.tap("leave");
    // The whole list is compared, so a host call made twice or in another order fails as well.
    EXPECT_EQ(Json::array(host.hostCalls()),
              Json::parse(R"([{"host":"setHalvoViewOrder","args":[1]},{"host":"halvoBack","args":[]}])"));
    // Leaving ends the process by itself, and the log is printed if it ended badly.
    EXPECT_EQ(host.process().wait(), 0) << host.log();
}

TEST_F(DesktopHost, DrivesEveryWidgetHeadless) {
    // The empty DISPLAY hides a desktop that the tests may be running on, so a headless host that
    // still opened a window would fail here.
    Gallery host(server, {"--headless"}, {"DISPLAY="});
    useEveryWidget(host, "gallery-headless");
}

TEST_F(DesktopHost, DrivesEveryWidgetInAWindow) {
    const Display display;
    Gallery host(server, {"--size", "1120x630"}, {display.variable, "ALSOFT_DRIVERS=null"});
    useEveryWidget(host, "gallery-window");
}

TEST_F(DesktopHost, TheWindowTurnsWithTheSceneTakesMouseKeysAndANewSizeAndMinimises) {
    const Display display;
    Gallery host(server, {}, {display.variable, "ALSOFT_DRIVERS=none"});
    const auto click = [&](std::string_view id) {
        const Vec2 at = host.at(id);
        // %1 is the first window the search found, and the position counts from that window's
        // corner, as the host's own pixels do. The focus is set so that keys sent later arrive
        // there.
        display.xdotool(fmt::format("windowfocus mousemove --window %1 {:.0f} {:.0f} click 1", at.x, at.y));
    };
    const auto waitForWidth = [&](float width) {
        // The middle of the status line lies at half the window's width, so a width of 800 is
        // reached when it is within one pixel of 400. Polling is needed because a resize takes
        // effect some time after the command.
        host.waitFor("status",
                     [&](const Json& status) { return std::abs(HostProcess::middleOf(status).x - width / 2) < 1; });
    };
    waitForWidth(1088);
    display.xdotool("windowsize 800 600");
    waitForWidth(800);

    click("field0");
    // The keys make "heyy", BackSpace takes the last letter off, and Return submits "hey".
    display.xdotool("key h e y y BackSpace Return");
    host.waitForText("status", "typed hey");
    click("open");
    host.waitFor("popup");
    display.xdotool("key Escape");
    // The open button can be tapped again only when the popup no longer covers it, which shows
    // that Escape arrived as the back key.
    host.waitFor("open", [](const Json& button) { return button.at("tappable").asBool(); });

    // Minimising is going to the background, and showing the window again is coming back.
    display.xdotool("windowunmap --sync");
    host.waitForText("status", "paused");
    display.xdotool("windowmap --sync");
    host.waitForText("status", "resumed");
}

TEST_F(DesktopHost, PassesOnWhatThePhoneDoesAndSurvivesBadCommands) {
    Gallery host(server, {"--headless"});
    // These are an unknown command, a missing coordinate, a drag without points, JSON that is no
    // object, and a file that can't be written. The host must answer each and stay alive for the
    // next.
    for (const char* bad : {R"({"do":"dance"})", R"({"do":"tap","x":1})", R"({"do":"drag","points":[]})", "[]",
                            R"({"do":"screenshot","file":"/nowhere/a.png"})"}) {
        EXPECT_FALSE(host.run(bad)) << bad;
    }
    // This line can't be made from a Json, so it is written by hand. Its answer must be read by
    // hand too, or each later command would get the answer to the one before it.
    host.process().writeLine("\xFF not JSON");
    EXPECT_THAT(host.process().readLine(), HasSubstr(R"("ok":false)"));

    host.run(R"({"do":"pause"})");
    EXPECT_EQ(host.status(), "paused");
    host.run(R"({"do":"resume"})");
    EXPECT_EQ(host.status(), "resumed");
    host.run(R"({"do":"network","up":false})");
    // The gallery adds "offline" when the host isn't reachable, so this one status checks both the
    // network command and the message.
    host.run(R"({"do":"message","method":"wiredHeadphone","text":"on"})");
    EXPECT_EQ(host.status(), "headphone on, offline");

    // The end of its input is the host's sign to finish, and that counts as a normal exit.
    host.process().closeInput();
    EXPECT_EQ(host.process().wait(), 0);
}

TEST_F(DesktopHost, RefusesABadStartInOneLine) {
    const TempFolder folder;
    const auto settings = [&](const std::string& name, const Json& json) {
        return "--settings " + folder.write(name, json.dump());
    };
    // A complete and valid command line, to which each case adds one wrong thing; the option
    // complained about must be the added one.
    const std::string good = fmt::format("--record {} --data-dir {} {} ", folder.write("record", "{}"), folder.path(),
                                         settings("good", server.settings()));
    // The second text is what the message has to name. The last case has nothing wrong but the
    // lack of a display, and there the message must point to --headless.
    const std::pair<std::string, std::string> cases[] = {
        {"", "--record"},
        {good + "--frobnicate", "--frobnicate"},
        {good + "--size 0x0", "--size"},
        {good + "--size", "--size"},
        {good + "--record /nowhere", "/nowhere"},
        {good + "--data-dir /dev/null/x", "--data-dir"},
        {good + settings("list", Json::array()), "not a JSON object"},
        {good + settings("missing", server.settings().erase("rummyKey")), "rummyKey"},
        {good + settings("short", server.settings().set("dataKey", "short")), "dataKey"},
        {good, "--headless"},
    };
    for (const auto& [arguments, named] : cases) {
        const std::string said = folder.path() + "/said";
        // The display variables are removed and the runtime folder is a temporary one, so that the
        // host can't find the desktop of whoever runs the tests.
        const std::string line =
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR={} {} {} >{} 2>&1",
                        folder.path(), buildPath("minigames-host"), arguments, said);
        // With exec the shell is replaced by the program, so the exit code is the program's own.
        EXPECT_EQ(ChildProcess({"sh", "-c", "exec " + line}).wait(), 2) << arguments;
        // One line with its line break splits into the message and an empty text; a second line
        // would add another element.
        EXPECT_THAT(split(readFile(said), '\n'), testing::ElementsAre(HasSubstr(named), ""));
    }
}

// It refuses before it installs or builds anything; were it to take one, it would still only build.
TEST(Play, RefusesABadOptionInOneLine) {
    const TempFolder folder;
    // The cases cover an option without its value, values that are no number or out of range, and
    // both ways to write a value, after a space or after an equals sign.
    const std::pair<std::string, std::string> cases[] = {
        {"nosuchgame", "nosuchgame"},   {"--frobnicate", "--frobnicate"}, {"--players", "--players"},
        {"--players two", "--players"}, {"--players=0", "--players"},     {"--seed -5", "--seed"},
    };
    for (const auto& [arguments, named] : cases) {
        const std::string said = folder.path() + "/said";
        const std::string line = fmt::format("{} --build-only {} >{} 2>&1", sourcePath("play"), arguments, said);
        EXPECT_EQ(ChildProcess({"sh", "-c", "exec " + line}).wait(), 2) << arguments;
        EXPECT_THAT(split(readFile(said), '\n'), testing::ElementsAre(HasSubstr(named), "")) << arguments;
    }
}

}  // namespace
}  // namespace mg::test
