/*
 * Returns the stored installation id when it is valid; otherwise generates one, stores it and
 * saves before returning, so the next call on that store finds it.
 */
#include "engine/platform/DeviceId.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

std::string DeviceId::Get() { return Get(Prefs::store()); }

std::string DeviceId::Get(KeyValueStore& store) {
    if (store.HasKey(kKey)) {
        std::string id = store.GetString(kKey);
        if (IsValid(id)) return id;
        LogError("The stored {} is not 32 hex digits; a new id replaces it", kKey);
    }
    std::string id = Generate();
    store.SetString(kKey, id);
    store.Save();  // at once: an id that changes after a crash is no id
    return id;
}

bool DeviceId::IsValid(std::string_view id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string DeviceId::Generate() {
    std::random_device device;
    std::uniform_int_distribution<std::uint32_t> word;  // 32 random bits per call
    std::string id;
    // Zero padding keeps each word at 8 digits (0xab gives "000000ab"), so four words make exactly
    // the 32 that IsValid demands.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", word(device));
    return id;
}

}  // namespace engine
