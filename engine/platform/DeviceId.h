#pragma once
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore;

/// An id for this installation: 128 random bits from std::random_device as 32 lower-case hex
/// digits, made once and kept in the key-value store under kKey. Never derived from the
/// machine (no hardware serials, addresses or host ids), so clearing the store makes a new one.
class DeviceId {
public:
    /// Key of the id in the key-value store.
    static constexpr const char* kKey = "DeviceUniqueId";

    /// The id in the process-wide store (Prefs), made and saved on first use.
    static std::string Get();
    /// The id in `store`, made and saved there when it holds none. A stored value that is not
    /// 32 hex digits is replaced, with one logged error.
    static std::string Get(KeyValueStore& store);
    /// True for 32 lower-case hex digits.
    static bool IsValid(std::string_view id);
    /// A new random id (not stored).
    static std::string Generate();
};

}  // namespace engine
