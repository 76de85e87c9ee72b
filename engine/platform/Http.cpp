#include "engine/platform/Http.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr long kMaxTimeoutMs = 24L * 60 * 60 * 1000;  // one day; longer asks mean a bad value
constexpr int kIdlePollMs = 1000;                      // worker wake-up when nothing happens

// ASCII only: the C library's classification follows the locale.
bool IsAsciiAlnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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

    Worker() : multi(curl_multi_init()) {
        if (multi) thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        if (multi) curl_multi_wakeup(multi);
        if (thread.joinable()) thread.join();
        if (multi) curl_multi_cleanup(multi);
    }

    bool running() const { return multi != nullptr; }

    void Submit(Job job) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(job));
        }
        curl_multi_wakeup(multi);
    }

    std::vector<std::pair<std::uint64_t, HttpResponse>> TakeDone() {
        std::lock_guard lock(mutex);
        return std::exchange(done, {});
    }

    void Run() {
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
            curl_multi_perform(multi, &stillRunning);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = std::find_if(active.begin(), active.end(),
                                       [&](const auto& t) { return t->easy == msg->easy_handle; });
                if (it == active.end()) continue;
                HttpResponse response = Complete(**it, msg->data.result);
                const std::uint64_t id = (*it)->id;
                curl_multi_remove_handle(multi, (*it)->easy);
                curl_easy_cleanup((*it)->easy);
                active.erase(it);
                Post(id, std::move(response));
            }
            if (curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr) != CURLM_OK)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));  // never spin on a broken poll
        }
        // Shutting down: abandon whatever is still in flight; nobody waits for it.
        for (auto& t : active) {
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
    }

    void Start(const Job& job, std::vector<std::unique_ptr<Transfer>>& active) {
        auto t = std::make_unique<Transfer>();
        t->id = job.id;
        t->maxBodyBytes = job.maxBodyBytes;
        t->easy = curl_easy_init();
        if (!t->easy) {
            Post(job.id, Failure("could not create a transfer"));
            return;
        }
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, job.timeoutMs);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, job.timeoutMs);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);    // no SIGALRM from a worker thread
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);  // shutdown does not wait for a name lookup
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Trickset");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            curl_easy_cleanup(e);
            Post(job.id, Failure("could not start the transfer"));
            return;
        }
        active.push_back(std::move(t));
    }

    static HttpResponse Complete(Transfer& t, CURLcode result) {
        HttpResponse r;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        r.body = std::move(t.body);
        if (t.bodyCut) {
            r.error = fmt::format("the answer is longer than {} bytes; cut off there", t.maxBodyBytes);
        } else if (result != CURLE_OK) {
            r.error = t.error[0] ? t.error : curl_easy_strerror(result);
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

    CURLM* multi = nullptr;
    std::mutex mutex;  // guards incoming, done and stop
    std::vector<Job> incoming;
    std::vector<std::pair<std::uint64_t, HttpResponse>> done;
    bool stop = false;
    std::thread thread;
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
    if (!worker_) {
        InitCurlOnce();
        worker_ = std::make_unique<Worker>();
    }
    if (!worker_->running()) {
        LogError("HTTP GET failed: the transfer library could not start");
        refused_.emplace_back(id, Failure("transfer library unavailable"));
        return;
    }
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
