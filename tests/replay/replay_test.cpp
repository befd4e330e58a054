/*
 * Plays short scripts through ReplayRun and checks what the replay tool prints: the JSON dump of
 * each window's state, message boxes as they open, an ended line, and a single error line naming
 * the first bad line and its reason, after which nothing more runs. The last test runs the built
 * program itself, once on a script file and once on standard input, and checks its exit status: 0
 * when the script plays through and 2 when a line is bad.
 */
#include "replay_run.h"

#include "board/speeds.h"
#include "speed/speed_window.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zubble {
namespace {

using testing::jsonField;
using testing::ReplayRun;

TEST(ReplayDump, ShowsTheStateAtCreation)
{
    const ReplayRun run("rnd 0.9 0 0.5 0.25\nstart\ndump\n");
    ASSERT_EQ(run.status, 0);
    // Only the dump is printed, so it is dump 0 and the whole output.
    ASSERT_EQ(run.lines.size(), 1u);
    const std::string dump = run.dump(0);
    // Only level 1 exists at creation; the level-2 and speed windows print as null until made.
    EXPECT_EQ(jsonField(dump, "shown"), "\"frmLevel1\"");
    EXPECT_EQ(jsonField(dump, "frmLevel2"), "null");
    EXPECT_EQ(jsonField(dump, "frmSpeed"), "null");
    // Fields are compared as raw JSON text, so strings keep their quotes and numbers and booleans
    // have none.
    const std::string one = jsonField(dump, "frmLevel1");
    const struct {
        const char* key;
        const char* value;
    } expected[] = {
        {"visible", "true"}, {"tmrZub", "true"}, {"tmrAnim", "true"}, {"paused", "false"},
        {"score", "\"0\""}, {"lives", "\"5\""}, {"level", "\"1\""}, {"Motion", "0"},
        {"Speed", "80"}, {"Nogotime", "0"}, {"GhostsAway", "0"}, {"HideGhosts", "0"},
        {"AnimDir", "0"}, {"AnimFrame", "0"}, {"zubble", "[2760,2880]"}, {"frame", "1"},
        {"ghosts", "[[5280,240,true,4],[5280,5640,true,1],[240,240,true,3],[240,5640,true,2]]"},
        {"large", "\"111111111\""},
        {"back2", "false"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.key);
        EXPECT_EQ(jsonField(one, e.key), e.value);
    }
    // One '1' for each of the 68 small dots, as for the 9 large dots above.
    EXPECT_EQ(jsonField(one, "dots"), "\"" + std::string(68, '1') + "\"");
}

// The speed window appears in the dump once loaded: its button and its place.
TEST(ReplayDump, ShowsTheSpeedWindowOnceLoaded)
{
    // Two ticks let the speed window load, so the dump must match the live window's place.
    ReplayRun run("start\ntick 2\ndump\n");
    const SpeedWindow& speed = *run.game().speedIfLoaded();
    EXPECT_EQ(run.field(0, "frmSpeed", "visible"), "true");
    // opt2 is the button selected at load, the one for Speed 80 seen in the creation dump.
    EXPECT_EQ(run.field(0, "frmSpeed", "selected"), "\"opt2\"");
    EXPECT_EQ(std::stod(run.field(0, "frmSpeed", "left")), speed.form.Left());
    EXPECT_EQ(std::stod(run.field(0, "frmSpeed", "top")), speed.form.Top());
}

TEST(ReplayBoxes, PrintEachBoxAsItOpensWithLineBreaksEscaped)
{
    const ReplayRun run("start\nmenu rules\ndump\n");
    ASSERT_EQ(run.lines.size(), 2u);
    // The rules box is its own JSON line, printed before the dump, with each CR LF escaped as
    // text.
    EXPECT_EQ(run.lines[0],
        "{\"box\":{\"title\":\"About Zubble\",\"text\":\"Use the arrow keys to control "
        "Zubble.\\r\\nEat dots and don't hit the ghosts--it's\\r\\npretty basic.  Press ESC "
        "to pause the\\r\\ngame and start it up again.\"}}");
    // Showing the box leaves the game unpaused.
    EXPECT_EQ(run.field(0, "frmLevel1", "paused"), "false");
}

TEST(ReplayEnd, PrintsEndedAndIgnoresTheRest)
{
    // Both endings stop the script: the lines after them, even an unknown command, are neither run
    // nor reported, and the status stays 0.
    for (const char* ending : {"menu exit", "close level"}) {
        SCOPED_TRACE(ending);
        const ReplayRun run(std::string("start\ntick\n") + ending + "\nbogus\ndump\n");
        EXPECT_EQ(run.status, 0);
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(run.lines[0], "{\"ended\":true}");
        EXPECT_EQ(run.errors, "");
    }
}

TEST(ReplayErrors, NameTheLineAndTheReasonAndStopThere)
{
    // Bytes outside printable ASCII are echoed as '?', and a long argument is cut to its first 40
    // characters in the message.
    const struct {
        std::string script;
        std::string error;
    } cases[] = {
        {"foo\n", "line 1: unknown command 'foo'"},
        {"tick\n", "line 1: 'start' must come first"},
        {"dump\n", "line 1: 'start' must come first"},
        {"start\nstart\n", "line 2: 'start' comes only once"},
        {"start\n\n# comment\ntick x\n", "line 4: 'tick' takes a whole count from 0 to 1000000"},
        {"start\ntick -1\n", "line 2: 'tick' takes a whole count from 0 to 1000000"},
        {"start\nanim 99999999999999999999\n", "line 2: 'anim' takes a whole count from 0 to 1000000"},
        {"start\ntick 1 2\n", "line 2: 'tick' takes at most one count"},
        {"start\nkey\n", "line 2: 'key' takes one key code"},
        {"start\nkey 38.5\n", "line 2: 'key' takes a key code from 0 to 65535"},
        {"start\nkey 65536\n", "line 2: 'key' takes a key code from 0 to 65535"},
        {"start\nmenu quit\n", "line 2: 'menu' takes one of new, pause, exit, rules or about"},
        // The buttons are named opt1 .. optN in the keyboard order, one a speed.
        {"start\noption opt" + std::to_string(kSpeedChoices.size() + 1) + "\n",
            "line 2: 'option' takes one of opt1 .. opt" + std::to_string(kSpeedChoices.size())},
        {"start\noption opt2\n", "line 2: there is no speed window to click"},
        {"start\nclose\n", "line 2: 'close' takes one of speed or level"},
        {"start\ndump now\n", "line 2: 'dump' takes no argument"},
        {"rnd\n", "line 1: 'rnd' needs at least one number"},
        {"rnd 1\n", "line 1: 'rnd' takes numbers from 0 up to but not including 1, not '1'"},
        {"rnd 0.5 nan\n", "line 1: 'rnd' takes numbers from 0 up to but not including 1, not 'nan'"},
        {"rnd -0.1\n", "line 1: 'rnd' takes numbers from 0 up to but not including 1, not '-0.1'"},
        {std::string("\x01\xff\x00zz\n", 6), "line 1: unknown command '???zz'"},
        {"rnd 0.5 \x1b[31m\x7f\n", "line 1: 'rnd' takes numbers from 0 up to but not including 1, not '?[31m?'"},
        {"rnd " + std::string(100, '9') + "\n", "line 1: 'rnd' takes numbers from 0 up to but not including 1, not '" + std::string(40, '9') + "'"},
        {std::string(5000, 'x'), "line 1: line longer than 4096 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Each case appends a dump; since the error stops the run there, standard output must stay
        // empty.
        const ReplayRun run(c.script + "dump\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, c.error + "\n");
        EXPECT_TRUE(run.lines.empty());
    }
}

// Output made before the bad line stays; nothing comes after it.
TEST(ReplayErrors, KeepEarlierOutputOnly)
{
    const ReplayRun run("start\ndump\nbogus\ndump\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.errors, "line 3: unknown command 'bogus'\n");
}

// The program itself: a script file or standard input, and its exit status.
TEST(ReplayProgram, ReadsAFileOrStandardInput)
{
    // A folder of this run's own, so that no other run or user shares the file.
    std::string folder = ::testing::TempDir() + "replay-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so folder then names the directory it made.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/script.zub";
    // CR LF line ends must be read as plain line ends.
    std::ofstream(path) << "start\r\ntick 2\r\ndump\r\n";
    FILE* pipe = popen((std::string(ZUBBLE_REPLAY_BIN) + " " + path).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // One byte is left over for the zeroed end; only the start of the first read is checked, which
    // must be the dump.
    char buffer[8192] = {};
    const std::size_t read = fread(buffer, 1, sizeof buffer - 1, pipe);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(std::string(buffer, read).rfind("{\"shown\":\"frmLevel1\"", 0), 0u);
    std::filesystem::remove_all(folder);

    // Standard error is thrown away; only the exit status for the bad 'wat' line is checked.
    const std::string bad = "printf 'start\\nwat\\n' | " + std::string(ZUBBLE_REPLAY_BIN)
        + " 2>/dev/null";
    const int status = system(bad.c_str());
    // system returns a wait status, so WEXITSTATUS pulls the program's exit code out of it.
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

} // namespace
} // namespace zubble
