#pragma once
// A small HTTP server on 127.0.0.1 for tests, on a port the system picks. One thread answers one
// request per connection with the current mode, which a test may switch at any time.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testutil {

class LoopbackHttpServer {
public:
    /// How the server treats the next requests.
    enum class Mode {
        Ok,           // 200 with a short body
        ServerError,  // 500 with a short body
        NoAnswer,     // reads the request and never answers (the client times out)
        Close,        // closes the connection without a reply
    };

    explicit LoopbackHttpServer(Mode mode = Mode::Ok) : mode_(mode) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = LoopbackAddress(0);
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 16) != 0 || ::pipe(wake_) != 0)
            return;
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }

    ~LoopbackHttpServer() {
        if (thread_.joinable()) {
            const char stop = 'x';
            (void)!::write(wake_[1], &stop, 1);
            thread_.join();
        }
        for (int fd : held_) ::close(fd);
        for (int fd : {listen_, wake_[0], wake_[1]})
            if (fd >= 0) ::close(fd);
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// The port, or 0 when the server could not start.
    int port() const { return port_; }
    /// Address of `path` on this server.
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// Switches how later requests are treated.
    void SetMode(Mode mode) { mode_.store(mode); }
    Mode mode() const { return mode_.load(); }
    /// Requests received so far.
    int requests() const { return requests_.load(); }

private:
    static sockaddr_in LoopbackAddress(int port) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return addr;
    }

    void Run() {
        for (;;) {
            pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            if (fds[1].revents) return;
            if (!(fds[0].revents & POLLIN)) continue;
            const int client = ::accept(listen_, nullptr, nullptr);
            if (client >= 0) Serve(client);
        }
    }

    void Serve(int client) {
        const Mode mode = mode_.load();
        if (mode == Mode::Close) {
            ++requests_;
            ::close(client);
            return;
        }
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) break;  // milliseconds; a client sends its request at once
            const ssize_t n = ::read(client, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        ++requests_;
        if (mode == Mode::NoAnswer) {
            held_.push_back(client);  // closed with the server
            return;
        }
        const bool ok = mode == Mode::Ok;
        const std::string body = ok ? "online" : "failure";
        const std::string out = std::string("HTTP/1.1 ") + (ok ? "200 OK" : "500 Internal Server Error") +
                                "\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + body;
        for (size_t sent = 0; sent < out.size();) {
            const ssize_t n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        ::close(client);
    }

    std::atomic<Mode> mode_;
    int listen_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::vector<int> held_;  // unanswered connections, touched by the server thread only
    std::thread thread_;
};

}  // namespace testutil
