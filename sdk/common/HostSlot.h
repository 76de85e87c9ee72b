#pragma once

namespace sdk {

/// The one installed implementation of a host interface, for a library that reads a little of the
/// game without knowing it (the interface derives from `HostSlot<Interface>`). A plain pointer: the
/// implementer installs itself and clears the slot when it goes, so it never dangles.
template <typename Host> class HostSlot {
public:
    /// The installed host, or null.
    static Host* installed() { return host_; }
    /// Makes `host` the one the library reads.
    static void Install(Host* host) { host_ = host; }
    /// Clears the slot when `host` holds it (a later host is left in place).
    static void Uninstall(const Host* host) {
        if (host_ == host) host_ = nullptr;
    }

private:
    static inline Host* host_ = nullptr;
};

}  // namespace sdk
