// Build-time clip synthesiser; see Synth.h.
#include "tools/soundsynth/Synth.h"

int main(int argc, char** argv) { return soundsynth::Main(argc, argv); }
