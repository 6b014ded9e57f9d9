/*
 * Runs the program in-process, once for each row of command-line arguments, and checks that the
 * current world holds no objects afterwards. Each round resets the engine, parses the row into
 * options, hands them to RunProgram and then counts what is left. The asset path is shared by the
 * whole process, so it is read before the first round and put back after the last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/PreferencesStore.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Whichever way the program returns, no object is left in the world to outlive the registries its
// components leave at exit.
TEST(ProgramExitTest, EveryReturnPathLeavesAnEmptyWorld) {
    const fs::path built = fs::path(MOONCAP_TEST_BINARY_DIR) / "src/assets";
    ASSERT_TRUE(fs::is_directory(built)) << "no built assets in " << built << " (the build makes them)";
    TempFolder work;
    const std::string data = (work.Path() / "data").string();
    const std::string assets = built.string();
    const std::vector<std::vector<std::string>> cases = {
        {"--assets", assets, "--render-cast", (work.Path() / "cast").string()},
        {"--assets", assets, "--check-assets"},
        // A scene the parser knows that the program did not register (the options are checked first).
        {"--assets", assets, "--headless", "--data-dir", data, "--scene", "NoSuchScene"},
        {"--assets", assets, "--headless", "--data-dir", data, "--scene", "PaintScene", "--character", "Kitten",
         "--frames", "3"},
        {"--assets", assets, "--headless", "--data-dir", data, "--frames", "3"},
    };
    const std::string previousAssets = Engine::AssetFolder::Path();
    for (const auto& arguments : cases) {
        ResetEngineState();
        // The parser refuses unknown scene names, so this row is parsed without its last two
        // arguments and the name is written into the options afterwards. That works only while the
        // scene pair stays at the end of its row.
        const bool unregistered = arguments.back() == "NoSuchScene";
        const Mooncap::App::ParseResult parsed = Mooncap::App::ParseProgramOptions(
            unregistered ? std::vector<std::string>(arguments.begin(), arguments.end() - 2) : arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        Mooncap::App::ProgramOptions options = *parsed.options;
        if (unregistered) options.scene = "NoSuchScene";
        Engine::LogCapture quiet;
        Mooncap::App::RunProgram(options, "mooncap");
        // The failure message names the argument after the assets pair, so a row needs at least
        // three entries.
        EXPECT_EQ(Engine::World::Current().ObjectCount(), 0u) << arguments[2];
    }
    ResetEngineState();
    Engine::AssetFolder::Set(previousAssets);
}

} // namespace
