/*
 * Ties the level-event components to the namespaced names they go by in data.
 */
#include "framework/events/EventsTypes.h"

#include "engine/data/Schema.h"
#include "framework/events/ScratchStateResetter.h"
#include "framework/events/ShakeBehaviour.h"
#include "framework/events/Shuffler.h"

namespace Velmora::Trickset {

void RegisterEventsTypes() {
    engine::RegisterComponent<ScratchStateResetter>("Velmora.Trickset.ScratchStateResetter");
    // Shuffler's description is supplied inline and holds just the Behaviour base, so it adds no
    // data fields of its own.
    engine::RegisterComponent<Shuffler>("Velmora.Trickset.Shuffler",
                                       [](engine::Schema<Shuffler>& s) { s.Base<engine::Behaviour>(); });
    engine::RegisterComponent<Velmora::Core::ShakeBehaviour>("Velmora.Core.ShakeBehaviour");
}

}  // namespace Velmora::Trickset
