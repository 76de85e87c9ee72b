// Fuzz target: the saved game's key-value store. Whatever file is found, loading keeps what it
// can, and what it then saves loads again without a single error.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    using engine::KeyValueStore;
    fuzz::QuietLog();
    const fs::path dir = fuzz::ScratchDir() / "store";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    fuzz::WriteFile(dir / KeyValueStore::kFileName, std::string_view(reinterpret_cast<const char*>(data), size));
    {
        KeyValueStore store(dir);
        store.GetInt("level");
        store.GetFloat("volume");
        store.GetString("name");
        store.SetInt("fuzz.marker", 7);  // always something to save
        if (!store.Save()) return 0;
    }
    engine::LogCapture capture;
    KeyValueStore again(dir);
    FUZZ_CHECK(again.GetInt("fuzz.marker") == 7);
    FUZZ_CHECK(capture.Count(engine::LogLevel::Error) == 0);
    return 0;
}
