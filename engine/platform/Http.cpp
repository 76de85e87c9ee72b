#include "engine/platform/Http.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/CurlLibrary.h"

namespace engine {
namespace {

constexpr long kMaxTimeoutMs = 24L * 60 * 60 * 1000;  // one day; longer asks mean a bad value
constexpr int kIdlePollMs = 1000;                      // worker wake-up when nothing happens

// ASCII only: the C library's classification follows the locale.
bool IsAsciiAlnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The scheme of a URL, lower-cased, when it is one we fetch ("http" or "https"); else empty.
std::string FetchableScheme(std::string_view url) {
    for (std::string_view scheme : {"http", "https"}) {
        if (url.size() <= scheme.size() + 3) continue;
        bool same = true;
        for (size_t i = 0; i < scheme.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
        if (same && url.substr(scheme.size(), 3) == "://") return std::string(scheme);
    }
    return {};
}

// What comes before the first ':' (or the first few characters), for messages that must not
// repeat a whole URL (it may carry a token).
std::string SchemeForMessage(std::string_view url) {
    std::string_view head = url.substr(0, std::min<size_t>(url.find(':'), 16));
    std::string out;
    for (unsigned char c : head) out += IsAsciiAlnum(c) || c == '+' || c == '-' || c == '.' ? static_cast<char>(c) : '?';
    return out;
}


HttpResponse Failure(std::string error) {
    HttpResponse r;
    r.error = std::move(error);
    return r;
}

}  // namespace

// The transfer thread: one curl multi handle, fed by Submit and woken by curl_multi_wakeup.
struct HttpSystem::Worker {
    struct Job {
        std::uint64_t id;
        std::string url;
        long timeoutMs;
        size_t maxBodyBytes;
    };
    struct Transfer {
        std::uint64_t id = 0;
        CURL* easy = nullptr;
        std::string body;
        size_t maxBodyBytes = 0;
        bool bodyCut = false;  // the answer went over maxBodyBytes and was abandoned there
        char error[CURL_ERROR_SIZE] = {};
    };

    // Keeps the body up to its bound; past it, stops the transfer (curl then reports a write error).
    static size_t AppendBody(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        const size_t n = size * count;
        if (n > t.maxBodyBytes - t.body.size()) {
            t.body.append(data, t.maxBodyBytes - t.body.size());
            t.bodyCut = true;
            return 0;
        }
        t.body.append(data, n);
        return n;
    }

    // The library is loaded on the worker thread, so the first request costs the game no frame.
    Worker() : thread([this] { Run(); }) {}

    ~Worker() {
        CURLM* wake = nullptr;
        {
            std::lock_guard lock(mutex);
            stop = true;
            wake = multi;
        }
        if (wake) api->multi_wakeup(wake);
        woken.notify_all();
        if (thread.joinable()) thread.join();
        if (multi) api->multi_cleanup(multi);
    }

    void Submit(Job job) {
        CURLM* wake = nullptr;
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(job));
            wake = multi;
        }
        if (wake) api->multi_wakeup(wake);
        woken.notify_all();
    }

    std::vector<std::pair<std::uint64_t, HttpResponse>> TakeDone() {
        std::lock_guard lock(mutex);
        return std::exchange(done, {});
    }

    // Without the library every request fails at once, with one logged reason for the run.
    void RefuseAll(const std::string& why) {
        LogError("HTTP GET failed: the transfer library could not start ({})", why);
        std::unique_lock lock(mutex);
        for (;;) {
            for (auto& job : std::exchange(incoming, {})) done.emplace_back(job.id, Failure("transfer library unavailable"));
            if (stop) return;
            woken.wait(lock);
        }
    }

    void Run() {
        std::string why;
        api = LoadCurl(&why);
        CURLM* m = api ? api->multi_init() : nullptr;
        if (!m) return RefuseAll(api ? "no transfer handle" : why);
        {
            std::lock_guard lock(mutex);
            multi = m;  // from here Submit wakes the poll below
        }
        std::vector<std::unique_ptr<Transfer>> active;
        for (;;) {
            std::vector<Job> jobs;
            {
                std::lock_guard lock(mutex);
                if (stop) break;
                jobs.swap(incoming);
            }
            for (auto& job : jobs) Start(job, active);
            int stillRunning = 0;
            api->multi_perform(multi, &stillRunning);
            int left = 0;
            while (CURLMsg* msg = api->multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = std::find_if(active.begin(), active.end(),
                                       [&](const auto& t) { return t->easy == msg->easy_handle; });
                if (it == active.end()) continue;
                HttpResponse response = Complete(**it, msg->data.result);
                const std::uint64_t id = (*it)->id;
                api->multi_remove_handle(multi, (*it)->easy);
                api->easy_cleanup((*it)->easy);
                active.erase(it);
                Post(id, std::move(response));
            }
            if (api->multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr) != CURLM_OK)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));  // never spin on a broken poll
        }
        // Shutting down: abandon whatever is still in flight; nobody waits for it.
        for (auto& t : active) {
            api->multi_remove_handle(multi, t->easy);
            api->easy_cleanup(t->easy);
        }
    }

    void Start(const Job& job, std::vector<std::unique_ptr<Transfer>>& active) {
        auto t = std::make_unique<Transfer>();
        t->id = job.id;
        t->maxBodyBytes = job.maxBodyBytes;
        t->easy = api->easy_init();
        if (!t->easy) {
            Post(job.id, Failure("could not create a transfer"));
            return;
        }
        CURL* e = t->easy;
        api->easy_setopt(e, CURLOPT_URL, job.url.c_str());
        api->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        api->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        api->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        api->easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        api->easy_setopt(e, CURLOPT_TIMEOUT_MS, job.timeoutMs);
        api->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, job.timeoutMs);
        api->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);    // no SIGALRM from a worker thread
        api->easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);  // shutdown does not wait for a name lookup
        api->easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        api->easy_setopt(e, CURLOPT_USERAGENT, "Trickset");
        api->easy_setopt(e, CURLOPT_WRITEFUNCTION, AppendBody);
        api->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        api->easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        if (api->multi_add_handle(multi, e) != CURLM_OK) {
            api->easy_cleanup(e);
            Post(job.id, Failure("could not start the transfer"));
            return;
        }
        active.push_back(std::move(t));
    }

    HttpResponse Complete(Transfer& t, CURLcode result) const {
        HttpResponse r;
        long status = 0;
        api->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        r.body = std::move(t.body);
        if (t.bodyCut) {
            r.error = fmt::format("the answer is longer than {} bytes; cut off there", t.maxBodyBytes);
        } else if (result != CURLE_OK) {
            r.error = t.error[0] ? t.error : api->easy_strerror(result);
        } else if (status >= 400) {
            r.error = fmt::format("HTTP status {}", status);
        } else {
            r.ok = true;
        }
        return r;
    }

    void Post(std::uint64_t id, HttpResponse response) {
        std::lock_guard lock(mutex);
        done.emplace_back(id, std::move(response));
    }

    const CurlApi* api = nullptr;  // set by the worker thread before `multi`
    CURLM* multi = nullptr;
    std::mutex mutex;  // guards incoming, done, stop and multi
    std::condition_variable woken;  // jobs or stop, while the library is missing
    std::vector<Job> incoming;
    std::vector<std::pair<std::uint64_t, HttpResponse>> done;
    bool stop = false;
    std::thread thread;  // last: it starts once everything above exists
};

HttpSystem::HttpSystem() = default;

HttpSystem::~HttpSystem() {
    worker_.reset();  // joins the thread before the callbacks (and what they capture) go
}

void HttpSystem::Get(std::string url, float timeoutSeconds, Callback callback, size_t maxBodyBytes) {
    const std::uint64_t id = ++nextId_;
    callbacks_.emplace(id, std::move(callback));
    if (FetchableScheme(url).empty()) {
        LogError("HTTP GET refused: only http:// and https:// URLs are fetched (got '{}:')", SchemeForMessage(url));
        refused_.emplace_back(id, Failure("unsupported URL scheme"));
        return;
    }
    if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0.0f) {
        LogError("HTTP GET refused: the time-out must be a positive number of seconds (got {})", timeoutSeconds);
        refused_.emplace_back(id, Failure("invalid time-out"));
        return;
    }
    if (!worker_) worker_ = std::make_unique<Worker>();
    const double ms = std::ceil(static_cast<double>(timeoutSeconds) * 1000.0);
    worker_->Submit({id, std::move(url), static_cast<long>(std::min<double>(ms, kMaxTimeoutMs)), maxBodyBytes});
}

void HttpSystem::EarlyUpdate() {
    auto finished = std::exchange(refused_, {});
    if (worker_) {
        auto fromWorker = worker_->TakeDone();
        finished.insert(finished.end(), std::make_move_iterator(fromWorker.begin()),
                        std::make_move_iterator(fromWorker.end()));
    }
    for (auto& [id, response] : finished) Finish(id, response);
}

void HttpSystem::Finish(std::uint64_t id, const HttpResponse& response) {
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) return;
    Callback callback = std::move(it->second);
    callbacks_.erase(it);
    if (!callback) return;
    try {
        callback(response);
    } catch (const std::exception& e) {
        LogError("Exception in an HTTP callback: {}", e.what());
    } catch (...) {
        LogError("Unknown exception in an HTTP callback");
    }
}

std::string Http::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (IsAsciiAlnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

void Http::Get(std::string url, float timeoutSeconds, HttpSystem::Callback callback, size_t maxBodyBytes) {
    Engine* e = Engine::current();
    if (!e) {
        LogError("HTTP GET dropped: no engine is running to deliver its result");
        return;
    }
    e->GetSystem<HttpSystem>().Get(std::move(url), timeoutSeconds, std::move(callback), maxBodyBytes);
}

}  // namespace engine
