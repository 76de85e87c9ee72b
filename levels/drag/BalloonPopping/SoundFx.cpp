/*
 * Turns a SoundFx member into its clip name through the registered enum table, giving an empty
 * string when no table or name is found.
 */
#include "levels/drag/BalloonPopping/SoundFx.h"

#include <typeinfo>

#include "engine/data/EnumNames.h"

namespace Velmora::Trickset::BalloonPopping {

std::string SoundFxName(SoundFx clip) {
    if (clip == SoundFx::None) return {};
    const engine::EnumTable* table = engine::detail::FindEnumTable(typeid(SoundFx));
    const std::string* name = table ? table->NameOf(static_cast<long long>(clip)) : nullptr;
    return name ? *name : std::string();
}

}  // namespace Velmora::Trickset::BalloonPopping
