// The game's entry point: reads the command line and runs the game.
//   --size WxH    window size in screen coordinates (540x960 by default)
//   --frames N    quit after N frames of 1/60 s game time each
//   --shot PATH   write the last frame to PATH as a PNG before quitting
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/GameApp.h"
#include "engine/core/Log.h"

namespace {

bool ParseSize(const char* text, int& w, int& h) {
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

trickset::GameOptions ParseArgs(int argc, char** argv) {
    trickset::GameOptions o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
            int w = 0, h = 0;
            if (ParseSize(argv[++i], w, h)) {
                o.width = w;
                o.height = h;
            } else {
                engine::LogError("--size wants WIDTHxHEIGHT, got '{}'", argv[i]);
            }
        } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            o.frames = std::atoi(argv[++i]);
            o.fixedDeltaTime = 1.0f / 60.0f;
        } else if (!std::strcmp(argv[i], "--shot") && i + 1 < argc) {
            o.screenshotPath = argv[++i];
        } else {
            engine::LogWarning("Unknown argument '{}'", argv[i]);
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) { return trickset::RunGame(ParseArgs(argc, argv)); }
