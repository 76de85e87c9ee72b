#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread, one request per connection.
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace harness {

class LoopbackServer {
public:
    /// What to send for one request; `silent` reads the request and never answers, `hangUp` closes
    /// the connection without a reply.
    struct Reply {
        int status = 200;
        std::string body;
        std::string headers;  // extra header lines, each ending in "\r\n"
        bool silent = false;
        bool hangUp = false;
        bool stallBody = false;  // promises more body than it sends, then holds the connection
    };
    using Route = std::function<Reply(const std::string& path)>;

    explicit LoopbackServer(Route route) : route_(std::move(route)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = Loopback(0);
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 16) != 0 || ::pipe(wake_) != 0)
            return;
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }

    ~LoopbackServer() {
        if (thread_.joinable()) {
            const char stop = 'x';
            (void)!::write(wake_[1], &stop, 1);
            thread_.join();
        }
        for (int fd : held_) ::close(fd);
        for (int fd : {listen_, wake_[0], wake_[1]})
            if (fd >= 0) ::close(fd);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// 0 when the server could not start.
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    /// Requests received so far.
    int requests() const { return requests_.load(); }

    /// A loopback port with nothing listening (bound, then closed), so connecting is refused.
    static int RefusedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = Loopback(0);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    static sockaddr_in Loopback(int port) {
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
            int client = ::accept(listen_, nullptr, nullptr);
            if (client >= 0) Serve(client);
        }
    }

    void Serve(int client) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) break;  // milliseconds; a test client sends at once
            ssize_t n = ::read(client, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        ++requests_;
        // "GET /path HTTP/1.1"
        const size_t a = request.find(' ');
        const size_t b = a == std::string::npos ? a : request.find(' ', a + 1);
        const std::string path = b == std::string::npos ? "/" : request.substr(a + 1, b - a - 1);
        Reply reply = route_(path);
        if (reply.silent) {
            held_.push_back(client);
            return;
        }
        if (reply.hangUp) {
            ::close(client);
            return;
        }
        const size_t promised = reply.body.size() + (reply.stallBody ? 1000 : 0);
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\nContent-Length: " +
                          std::to_string(promised) + "\r\nConnection: close\r\n" + reply.headers +
                          "\r\n" + reply.body;
        for (size_t sent = 0; sent < out.size();) {
            ssize_t n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);  // no SIGPIPE
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        if (reply.stallBody) held_.push_back(client);
        else ::close(client);
    }

    Route route_;
    int listen_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::vector<int> held_;  // silent connections, closed with the server
    std::thread thread_;
};

}  // namespace harness
