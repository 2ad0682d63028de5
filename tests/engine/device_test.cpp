/*
 * Tests what lies between the game and its machine: stored preferences, keyboard and pointer
 * input, and command-line options. Preferences are written by one game and read by another over
 * the same temporary folder, input is fed in before a step and read after it, and options go to
 * the real program, whose exit code and output are examined.
 */
#include <gmock/gmock.h>

#include "engine/device/preferences.h"
#include "support/game.h"
#include "support/process.h"

namespace vq {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(Preferences, AreKeptAcrossStartsAndTheEncryptedOnesAreUnreadable) {
    const TemporaryFolder folder;
    // The first game runs in a process of its own, so its values can reach the second one only
    // through the files.
    ASSERT_TRUE(InOwnProcess([&] {
        Game game({.dataFolder = folder.Get()});
        Preferences::Plain().SetFloat("scale", 1);
        Preferences::Encrypted().SetString("besttime", "quickest");
    }));
    EXPECT_THAT(*ReadFile(folder / "preferences.sealed"), testing::Not(HasSubstr("quickest")));
    EXPECT_EQ(fs::status(folder / "storage.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    Game game({.dataFolder = folder.Get()});
    EXPECT_EQ(Preferences::Plain().GetFloat("scale"), 1);
    // A number stored as a float is not handed out as an int; the caller's default comes back.
    EXPECT_EQ(Preferences::Plain().GetInt("scale", -1), -1);
    EXPECT_EQ(Preferences::Encrypted().GetString("besttime"), "quickest");
    EXPECT_FALSE(Preferences::Plain().HasKey("besttime"));
}

TEST(Preferences, DamagedFilesAreSetAside) {
    const TemporaryFolder folder;
    const char* const files[] = {"preferences.json", "preferences.sealed", "storage.key"};
    // The closing brace is missing, so the text is not valid JSON, and it serves as a damaged key
    // as well.
    for (const char* file : files) ReplaceFile(folder / file, R"({"scale": 1)");
    Game game({.dataFolder = folder.Get()});
    EXPECT_FALSE(Preferences::Plain().HasKey("scale"));
    // The slash binds tighter than +=, so the suffix joins the file name, as in
    // "preferences.json.damaged".
    for (const char* file : files) EXPECT_TRUE(fs::exists(folder / file += ".damaged")) << file;
}

TEST(Input, ATapWithinOneFrameIsSeenAndTypingDoesNotSteer) {
    Game game;
    // Both events come before the step, so the key ends the frame up, yet its press and its
    // release must each be reported.
    game.Hold(Key::Space);
    game.Release(Key::Space);
    game.Hold(Key::S);
    game.Step();
    EXPECT_TRUE(Input::WasPressed(Key::Space) && Input::WasReleased(Key::Space) && !Input::IsDown(Key::Space));
    EXPECT_EQ(Input::Axis("Vertical"), -1);
    // Capturing acts at once, with no step between, although S is still held.
    Input::keyboardCaptured = true;
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}

TEST(Input, TwoFingersPinch) {
    Game game;
    game.Point(PointerEvent::Kind::Down, {100, 100}, 0);
    game.Point(PointerEvent::Kind::Down, {200, 100}, 1);
    game.Step();
    game.Point(PointerEvent::Kind::Move, {230, 100}, 1);
    game.Step();
    // The gap between the fingers grows from 100 to 130. The value is the change within one frame,
    // so a frame without movement gives 0.
    EXPECT_EQ(Input::Pinch(), 30);
    game.Step();
    EXPECT_EQ(Input::Pinch(), 0);
}

TEST(CommandLine, AMistakeGivesOneMessageAndAFailingExit) {
    const TemporaryFolder folder;
    const std::pair<std::string, const char*> cases[] = {
        {"--scene=attic", "'attic' is none of the scenes: signin, island"},
        {"--size=big", "--size"},
        {"--frames=0", "--frames"},
        {"--gallop", "--gallop"},
    };
    for (const auto& [option, message] : cases) {
        const ProgramResult result = RunProgram("vosqueth", {"--headless", "--data-dir", folder.Get(), option});
        EXPECT_GT(result.exitCode, 0) << option;
        EXPECT_THAT(result.output, HasSubstr(message));
    }
}

}  // namespace
}  // namespace vq
