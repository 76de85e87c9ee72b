// The level scaffold; see NewLevel.h.
#include <iostream>

#include "tools/newlevel/NewLevel.h"

int main(int argc, char** argv) { return newlevel::Main({argv + 1, argv + argc}, std::cout, std::cerr); }
