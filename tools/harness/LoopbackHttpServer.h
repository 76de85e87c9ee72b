#pragma once
// A loopback page for the connectivity probe: answers every request the same way, switchable by
// the test at any time.
#include <atomic>
#include <string>

#include "tools/harness/LoopbackServer.h"

namespace harness {

class LoopbackHttpServer {
public:
    /// How the server treats the next requests.
    enum class Mode {
        Ok,           // 200 with a short body
        ServerError,  // 500 with a short body
        NoAnswer,     // reads the request and never answers (the client times out)
        Close,        // closes the connection without a reply
    };

    explicit LoopbackHttpServer(Mode mode = Mode::Ok)
        : mode_(mode), server_([this](const std::string&) { return ReplyFor(mode_.load()); }) {}

    /// The port, or 0 when the server could not start.
    int port() const { return server_.port(); }
    /// Address of `path` on this server.
    std::string url(const std::string& path = "/") const { return server_.url(path); }
    /// Switches how later requests are treated.
    void SetMode(Mode mode) { mode_.store(mode); }
    Mode mode() const { return mode_.load(); }
    /// Requests received so far.
    int requests() const { return server_.requests(); }

private:
    static LoopbackServer::Reply ReplyFor(Mode mode) {
        LoopbackServer::Reply r;
        switch (mode) {
            case Mode::Ok: r.body = "online"; break;
            case Mode::ServerError: r.status = 500; r.body = "failure"; break;
            case Mode::NoAnswer: r.silent = true; break;
            case Mode::Close: r.hangUp = true; break;
        }
        return r;
    }

    std::atomic<Mode> mode_;
    LoopbackServer server_;  // after mode_: its thread reads the mode
};

}  // namespace harness
