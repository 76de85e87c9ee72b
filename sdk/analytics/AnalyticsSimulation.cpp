/*
 * Stands in for five outside analytics services by writing what they receive to one local file as
 * JSON lines. The free functions at the end look up the current engine's simulation and return one
 * of its service objects, or a shared object that ignores everything when there is no engine. The
 * service objects shape their arguments into JSON, some of them only after Initialize, and pass it
 * to Append, which rotates and writes the file under a process-wide lock. Dependency checks take
 * another path: they wait in a list until EarlyUpdate finds them due and hands their callbacks to
 * the worker thread.
 */
#include "sdk/analytics/AnalyticsSimulation.h"

#include <chrono>
#include <ctime>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Paths.h"

namespace sdk::analytics {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

namespace {

// Lines come from the main thread and the worker; one writer at a time keeps them whole.
std::mutex& FileMutex() {
    // Static rather than a member, because the file's path is static too: two simulations in one
    // process would append to the same file.
    static std::mutex m;
    return m;
}

// The outside services stamp their events with the device's calendar time (UTC).
std::string NowUtc() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    // The _r form fills the caller's own tm. Append calls this before it takes the lock, so two
    // threads may be here at once and must not share a buffer.
    gmtime_r(&t, &tm);
    // The remainder keeps only the part below a second: 1700000000123 ms since the epoch gives
    // 123. It comes from the same reading of the clock as the seconds, so both describe one
    // instant.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 print as 2025-01. The zero padding
    // keeps the stamps sortable as text.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
}

// Looked up afresh on each call, so no pointer to an earlier engine's simulation is kept. Null
// means that no engine is current.
AnalyticsSimulation* Current() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->GetSystem<AnalyticsSimulation>() : nullptr;
}

const char* ProgressionName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "Start";
}

}  // namespace

std::filesystem::path AnalyticsSimulation::eventsPath() { return engine::Paths::userDataPath() / kFileName; }

// Ends in one of four ways: the line is written, a failing service throws before the file is
// touched, a refused file returns quietly after at most one log entry, or an incomplete write
// throws. Callers therefore have to expect std::runtime_error from most service calls.
void AnalyticsSimulation::Append(const std::string& service, const std::string& name, const nlohmann::json& parameters) {
    if (failingServices.count(service)) throw std::runtime_error(service + " is unavailable");
    const nlohmann::json line = {{"service", service}, {"name", name}, {"parameters", parameters}, {"time", NowUtc()}};
    // Without indentation the dump is a single line, and line breaks inside strings are escaped,
    // so one record stays one line. The replace handler substitutes invalid UTF-8 instead of
    // throwing.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Held from the size check to the last write. Otherwise two threads could both decide to
    // rotate, and the second would move the nearly empty new file over the full older one.
    std::lock_guard lock(FileMutex());
    const std::filesystem::path path = eventsPath();
    std::error_code ec;
    // A failure here is not examined, because the open below then fails and gives the reason.
    std::filesystem::create_directories(path.parent_path(), ec);
    // Two generations at most: past the bound the file becomes "<file>.1", dropping the one before.
    struct stat st {};
    // The new line and its line break count towards the bound. With 1048500 bytes in the file, a
    // text of 75 makes exactly 1048576 and stays, while one of 80 makes 1048581 and rotates first.
    // A missing file fails the stat and skips this.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uintmax_t>(st.st_size) + text.size() + 1 > kMaxFileBytes) {
        std::filesystem::path older = path;
        older += ".1";
        std::filesystem::rename(path, older, ec);
    }
    // Non-blocking, so a FIFO in the file's place refuses at once instead of waiting for a reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    // A successful open is not enough, since a device or a FIFO that has a reader opens as well. A
    // reason about the kind of file takes precedence over the error text of the open.
    std::string refused = engine::DataFile::NotRegularReason(path);
    if (fd < 0 && refused.empty()) refused = std::string("cannot be opened: ") + std::strerror(errno);
    if (!refused.empty()) {
        if (fd >= 0) ::close(fd);
        // exchange returns the previous value, so just one caller logs even if the main thread and
        // the worker are refused together. The flag is not reset, so later refusals by this
        // simulation stay silent.
        if (!fileRefusedReported_.exchange(true))
            engine::LogError("Analytics: the events file '{}' {}; events are not written to it", path.string(), refused);
        return;
    }
    const std::string lineText = text + '\n';
    size_t done = 0;
    // write may take only part of the data. If 200 of 300 bytes are accepted, the next round
    // offers the remaining 100.
    while (done < lineText.size()) {
        const ssize_t n = ::write(fd, lineText.data() + done, lineText.size() - done);
        // A signal arrived before anything was written, so the same bytes are offered again.
        if (n < 0 && errno == EINTR) continue;
        // Leaves the loop instead of throwing, so that the descriptor is closed before the error
        // is raised.
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (done < lineText.size()) throw std::runtime_error("cannot write " + path.string());
}

void AnalyticsSimulation::EarlyUpdate() {
    const double now = engine::Time::unscaledTimeAsDouble();
    // The index advances only past checks that are not due. Erasing entry 0 of A, B, C moves B to
    // 0, so the same index must be looked at again.
    for (size_t i = 0; i < checks_.size();) {
        if (checks_[i].dueAt > now) {
            ++i;
            continue;
        }
        // Moved out first, because the erase destroys the entry that holds it.
        auto done = std::move(checks_[i].done);
        checks_.erase(checks_.begin() + static_cast<long>(i));
        // The job gets its own copies, so the worker does not read these public fields while the
        // main thread may be changing them.
        const auto status = dependencyStatus;
        const auto error = dependencyCheckError;
        worker_.Post([done = std::move(done), status, error] {
            // An error text takes precedence over the status. The callback receives either no
            // status and the text, or the status and an empty text.
            if (error) done(std::nullopt, *error);
            else done(status, {});
        });
    }
}

// ---- the services ----

class SimulatedEventAnalytics final : public EventAnalyticsService {
public:
    explicit SimulatedEventAnalytics(AnalyticsSimulation& sim) : sim_(sim) {}
    void CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>, std::string)> done) override {
        // A negative delay counts as zero. A check asked for at 10.0 s with the default 0.3 is
        // answered by the first EarlyUpdate at about 10.3 s or later.
        sim_.checks_.push_back({engine::Time::unscaledTimeAsDouble() + std::max(0.0f, sim_.dependencyCheckSeconds),
                                std::move(done)});
    }
    void LogEvent(const std::string& name, const nlohmann::json& parameters) override {
        sim_.Append(AnalyticsSimulation::kEventAnalytics, name, parameters);
    }

private:
    AnalyticsSimulation& sim_;
};

// Expects the allowed dimensions first, then Initialize, then events. Everything sent through Send
// before Initialize is dropped without a message; LogException goes around that gate.
class SimulatedGameAnalytics final : public GameAnalyticsService {
public:
    explicit SimulatedGameAnalytics(AnalyticsSimulation& sim) : sim_(sim) {}
    void ConfigureCustomDimensions01(const std::vector<std::string>& allowed) override { allowed_ = allowed; }
    void Initialize() override {
        // Must be set before the Send below, which would otherwise drop the initialize event
        // itself.
        ready_ = true;
        Send("initialize", {{"customDimensions01", allowed_}});
    }
    void SetCustomDimension01(const std::string& value) override {
        // Checked before readiness: a value outside the list warns even before Initialize. With no
        // list configured, each value is refused.
        if (std::find(allowed_.begin(), allowed_.end(), value) == allowed_.end()) {
            engine::LogWarning("Game analytics: custom dimension 01 '{}' is not allowed", value);
            return;
        }
        Send("customDimension01", {{"value", value}});
    }
    void ProgressionEvent(ProgressionStatus status, const std::string& progression01) override {
        Send("progression", {{"status", ProgressionName(status)}, {"progression01", progression01}});
    }
    void DesignEvent(const std::string& name, std::optional<float> value) override {
        nlohmann::json p = {{"eventId", name}};
        // The key is left out when there is no value, so a reader can tell that from a value of 0.
        if (value) p["value"] = *value;
        Send("design", p);
    }
    void ErrorEvent(const std::string& severity, const std::string& message) override {
        Send("error", {{"severity", severity}, {"message", message}});
    }
    // The log handler is installed with the library, before and apart from Initialize.
    void LogException(const std::string& message) override {
        sim_.Append(AnalyticsSimulation::kGameAnalytics, "exception", {{"message", message}});
    }

private:
    void Send(const std::string& name, const nlohmann::json& p) {
        if (!ready_) return;  // the service drops events before it is initialised
        sim_.Append(AnalyticsSimulation::kGameAnalytics, name, p);
    }
    AnalyticsSimulation& sim_;
    std::vector<std::string> allowed_;
    bool ready_ = false;
};

// Has no start-up step, so its calls reach Append from the beginning.
class SimulatedMobileAnalytics final : public MobileAnalyticsService {
public:
    explicit SimulatedMobileAnalytics(AnalyticsSimulation& sim) : sim_(sim) {}
    void ReportEvent(const std::string& name, const std::string& jsonBody) override {
        // The body travels as text; a body that is not JSON reaches the service as it is.
        nlohmann::json body = nlohmann::json::parse(jsonBody, nullptr, false);
        // With exceptions turned off, a failed parse yields a discarded value. The text "{level"
        // is then recorded as the string under unparsedBody.
        if (body.is_discarded()) body = {{"unparsedBody", jsonBody}};
        sim_.Append(AnalyticsSimulation::kMobileAnalytics, name, body);
    }
    void ReportError(const std::string& condition, const std::string& message) override {
        sim_.Append(AnalyticsSimulation::kMobileAnalytics, "error", {{"condition", condition}, {"message", message}});
    }
    void ReportAdRevenue(const AdRevenueRecord& r) override {
        nlohmann::json p = {{"amount", r.amount},       {"currency", r.currency}, {"adType", r.adType},
                            {"adNetwork", r.adNetwork}, {"adUnitId", r.adUnitId}};
        if (r.placement) p["placement"] = *r.placement;
        sim_.Append(AnalyticsSimulation::kMobileAnalytics, "adRevenue", p);
    }

private:
    AnalyticsSimulation& sim_;
};

class SimulatedAttribution final : public AttributionService {
public:
    explicit SimulatedAttribution(AnalyticsSimulation& sim) : sim_(sim) {}
    void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                        const std::string& adNetwork, const std::string& adUnit) override {
        nlohmann::json p = {{"source", source}, {"revenue", revenue}, {"currency", currency}};
        // An empty network or unit leaves its key out of the record.
        if (!adNetwork.empty()) p["adNetwork"] = adNetwork;
        if (!adUnit.empty()) p["adUnit"] = adUnit;
        sim_.Append(AnalyticsSimulation::kAttribution, "adRevenue", p);
    }

private:
    AnalyticsSimulation& sim_;
};

// Drops events until Initialize, as the game-analytics service does, but warns about each one if
// SetLogs has turned logging on.
class SimulatedLiveOps final : public LiveOpsService {
public:
    explicit SimulatedLiveOps(AnalyticsSimulation& sim) : sim_(sim) {}
    void SetLogs(bool enabled) override { logs_ = enabled; }
    void Initialize(const std::string& /*apiKey*/, const std::string& appId, const std::string& userId) override {
        // Set ahead of the append, so the service counts as started even when the append throws.
        ready_ = true;
        // The access key is a secret: it is used, never written down.
        sim_.Append(AnalyticsSimulation::kLiveOps, "initialize", {{"appId", appId}, {"userId", userId}});
    }
    void Send(const std::string& kind, const nlohmann::json& payload) override {
        if (!ready_) {
            if (logs_) engine::LogWarning("Live-ops service not initialised; dropped '{}'", kind);
            return;
        }
        sim_.Append(AnalyticsSimulation::kLiveOps, kind, payload);
    }

private:
    AnalyticsSimulation& sim_;
    bool ready_ = false;
    bool logs_ = false;
};

AnalyticsSimulation::AnalyticsSimulation()
    : event_(std::make_unique<SimulatedEventAnalytics>(*this)),
      game_(std::make_unique<SimulatedGameAnalytics>(*this)),
      mobile_(std::make_unique<SimulatedMobileAnalytics>(*this)),
      attribution_(std::make_unique<SimulatedAttribution>(*this)),
      liveOps_(std::make_unique<SimulatedLiveOps>(*this)) {}

// Lets callbacks already posted finish while the services and other members still exist. Checks
// still waiting in checks_ are discarded unanswered.
AnalyticsSimulation::~AnalyticsSimulation() { worker_.WaitIdle(); }

EventAnalyticsService& AnalyticsSimulation::eventAnalytics() { return *event_; }
GameAnalyticsService& AnalyticsSimulation::gameAnalytics() { return *game_; }
MobileAnalyticsService& AnalyticsSimulation::mobileAnalytics() { return *mobile_; }
AttributionService& AnalyticsSimulation::attribution() { return *attribution_; }
LiveOpsService& AnalyticsSimulation::liveOps() { return *liveOps_; }

// ---- without an engine: services that drop everything ----

namespace {

// One stateless object can serve as all five interfaces. The two Initialize overloads belong to
// different services and differ only in their parameters.
struct Dropping final : EventAnalyticsService, GameAnalyticsService, MobileAnalyticsService, AttributionService,
                        LiveOpsService {
    // The callback is not run, so code waiting for its answer gets none when no engine is current.
    void CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>, std::string)>) override {}
    void LogEvent(const std::string&, const nlohmann::json&) override {}
    void ConfigureCustomDimensions01(const std::vector<std::string>&) override {}
    void Initialize() override {}
    void SetCustomDimension01(const std::string&) override {}
    void ProgressionEvent(ProgressionStatus, const std::string&) override {}
    void DesignEvent(const std::string&, std::optional<float>) override {}
    void ErrorEvent(const std::string&, const std::string&) override {}
    void LogException(const std::string&) override {}
    void ReportEvent(const std::string&, const std::string&) override {}
    void ReportError(const std::string&, const std::string&) override {}
    void ReportAdRevenue(const AdRevenueRecord&) override {}
    void TrackAdRevenue(const std::string&, double, const std::string&, const std::string&, const std::string&) override {}
    void SetLogs(bool) override {}
    void Initialize(const std::string&, const std::string&, const std::string&) override {}
    void Send(const std::string&, const nlohmann::json&) override {}
};

Dropping& Nothing() {
    static Dropping d;
    return d;
}

}  // namespace

// The reference belongs to the engine that is current at this moment. Fetch it again for each use,
// as a kept one would dangle once that engine's simulation is gone.
EventAnalyticsService& EventAnalytics() {
    if (AnalyticsSimulation* s = Current()) return s->eventAnalytics();
    return Nothing();
}
GameAnalyticsService& GameAnalytics() {
    if (AnalyticsSimulation* s = Current()) return s->gameAnalytics();
    return Nothing();
}
MobileAnalyticsService& MobileAnalytics() {
    if (AnalyticsSimulation* s = Current()) return s->mobileAnalytics();
    return Nothing();
}
AttributionService& Attribution() {
    if (AnalyticsSimulation* s = Current()) return s->attribution();
    return Nothing();
}
// The ready and logging flags live in the engine's own simulation, so a new engine needs SetLogs
// and Initialize again.
LiveOpsService& LiveOps() {
    if (AnalyticsSimulation* s = Current()) return s->liveOps();
    return Nothing();
}

}  // namespace sdk::analytics
