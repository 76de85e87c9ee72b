#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

/// Outcome of one HTTP request.
struct HttpResponse {
    /// True for a completed transfer whose final status is below 400 and whose body fit its bound.
    bool ok = false;
    /// Final HTTP status after redirects; 0 when no response arrived.
    int status = 0;
    /// Body of the final response (also kept for error statuses).
    std::string body;
    /// Why the request failed (transport error, time-out, "HTTP status 404"); empty when ok.
    std::string error;
};

/// Per-engine HTTP client: one worker thread runs every transfer through libcurl; finished
/// results wait in a locked queue that EarlyUpdate drains, so callbacks run on the main thread
/// during Engine::Step. Destroying it (with its engine) stops the worker, aborts transfers in
/// flight and drops their callbacks unrun.
class HttpSystem : public EngineSystem {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Redirects followed per request before it fails.
    static constexpr long kMaxRedirects = 3;
    /// Longest body kept unless a caller asks for more (bytes); enough for the probe.
    static constexpr size_t kDefaultMaxBodyBytes = 64 * 1024;

    HttpSystem();
    ~HttpSystem() override;

    /// Starts a GET (main thread). See Http::Get.
    void Get(std::string url, float timeoutSeconds, Callback callback,
             size_t maxBodyBytes = kDefaultMaxBodyBytes);
    /// Requests whose callback has not run yet.
    int pendingCount() const { return static_cast<int>(callbacks_.size()); }

    /// Runs the callbacks of finished requests.
    void EarlyUpdate() override;

private:
    struct Worker;
    void Finish(std::uint64_t id, const HttpResponse& response);

    std::unique_ptr<Worker> worker_;  // started on the first valid request
    std::unordered_map<std::uint64_t, Callback> callbacks_;
    std::vector<std::pair<std::uint64_t, HttpResponse>> refused_;  // failed before reaching the worker
    std::uint64_t nextId_ = 0;
};

/// HTTP helpers as game code uses them.
class Http {
public:
    /// Form-style URL escaping: ASCII letters, digits and "-_.~" stay, a space becomes "+",
    /// every other byte (so each byte of a UTF-8 sequence) becomes "%XX" in upper-case hex.
    static std::string Escape(std::string_view text);

    /// GETs `url` (http or https only) on the current engine's worker thread, failing after
    /// `timeoutSeconds` (> 0) of total transfer time, the body included; up to
    /// HttpSystem::kMaxRedirects redirects are followed. A body longer than `maxBodyBytes` stops
    /// the transfer there: the result fails, holding the first `maxBodyBytes` bytes. `callback` runs exactly once, on the main thread in a later frame, unless
    /// the engine is destroyed first. No connection, a time-out and a final status of 400 or more
    /// all give `ok == false`. A refused URL, or a time-out that is not a positive number, gets
    /// one logged error and a failed result. Loopback hosts never go through a proxy. Without
    /// an engine the request is dropped with a logged error. Main thread only.
    static void Get(std::string url, float timeoutSeconds, HttpSystem::Callback callback,
                    size_t maxBodyBytes = HttpSystem::kDefaultMaxBodyBytes);
};

}  // namespace engine
