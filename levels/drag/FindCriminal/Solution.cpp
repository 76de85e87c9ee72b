// Dress the suspect like the poster: hat, glasses and scarf onto their places.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool FindCriminal(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (const char* item : {"Hat", "Glasses", "Scarf"}) {
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag(item, std::string(item) + "Place", 0.4f)) return false;
    }
    return true;
}

}  // namespace levels::solutions
