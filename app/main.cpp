#include "engine/core/Engine.h"
#include "engine/core/Log.h"

int main() {
    engine::Engine engine;
    engine::Log::Info("Trickset");
    return 0;
}
