// Fuzz target: the user's settings file. It never stops the game, every read gives a usable
// value, and the shipped secret never appears in a log line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// Planted under two keys, one listed in secretKeys and one not, so that a plain substring search
// of the log covers both.
constexpr const char* kSecret = "SHIPPED-SECRET-7f3a";

// The static initialiser runs this once per process: the shipped defaults stay the same for every
// input, and only the user's file changes.
void SetUpFolders() {
    static const bool once = [] {
        namespace fs = std::filesystem;
        const fs::path assets = fuzz::ScratchDir() / "assets", user = fuzz::ScratchDir() / "user";
        fs::create_directories(assets / "Data");
        fs::create_directories(user);
        fuzz::WriteFile(assets / "Data" / "settings.json",
                        std::string(R"({"secretKeys": ["vendorToken"], "values": {"dpi": 200, "retries": 3,
                            "haptics": true, "probeUrl": "https://defaults.example/", "vendorToken": ")") +
                            kSecret + R"(", "mediationSdkKey": ")" + kSecret + R"("}})");
        ::setenv("TRICKSET_ASSETS_DIR", assets.c_str(), 1);
        ::setenv("TRICKSET_DATA_DIR", user.c_str(), 1);
        ::unsetenv("TRICKSET_DPI");
        return true;
    }();
    (void)once;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::Settings;
    fuzz::QuietLog();
    SetUpFolders();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Truncates what the previous input left, and must come before Reload so that this input's
    // bytes are the ones read.
    fuzz::WriteFile(fuzz::ScratchDir() / "user" / Settings::kFileName, text);
    // Starts before Reload so that messages about the file itself are searched too.
    engine::LogCapture capture;
    Settings::Reload();
    FUZZ_CHECK(std::isfinite(Settings::GetFloat("dpi", 1.0f)));
    Settings::GetInt("retries");
    Settings::GetBool("haptics");
    Settings::GetString("probeUrl");
    // Reads each key as several types, whatever type the input gave it; the results are dropped,
    // but the Printable text goes to the log searched below.
    for (const char* key : {"vendorToken", "mediationSdkKey", "dpi"}) {
        Settings::GetInt(key);
        Settings::GetFloat(key);
        Settings::GetBool(key);
        engine::Log::Info("value: " + Settings::Printable(key));
    }
    Settings::ApplyToScreen();
    // Infinity would pass the lower bound alone, hence the finite test.
    FUZZ_CHECK(std::isfinite(engine::Screen::dpi()) && engine::Screen::dpi() >= 1.0f);
    // An input that already holds the marker may be quoted back in a message, so a match would
    // prove nothing.
    if (text.find(kSecret) == std::string_view::npos)
        for (const auto& line : capture.lines()) FUZZ_CHECK(line.text.find(kSecret) == std::string::npos);
    return 0;
}
