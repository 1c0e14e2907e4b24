// CurlWebLoader against a real TLS server on this machine: a 2xx answer loads, a 3xx answer
// fails the load and its Location is never followed, an answer trickled out below the speed
// floor fails and nothing of it comes later. The server makes its own certificate for a name
// under .test, so nothing here can reach beyond 127.0.0.1.
#include "engine/net/CurlWebLoader.hpp"

#include <gtest/gtest.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eng {
namespace {

constexpr const char* kHost = "promo.boutique.test";

struct Freer {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(SSL_CTX* p) const { SSL_CTX_free(p); }
    void operator()(SSL* p) const { SSL_free(p); }
};

// One self-signed certificate for kHost, a day long.
struct Identity {
    std::unique_ptr<EVP_PKEY, Freer> key{EVP_EC_gen("P-256")};
    std::unique_ptr<X509, Freer> cert{X509_new()};

    Identity() {
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
        X509_set_pubkey(cert.get(), key.get());
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
        X509_set_issuer_name(cert.get(), name);
        const std::string san = std::string("DNS:") + kHost;
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
        if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, san.c_str())) {
            X509_add_ext(cert.get(), ext, -1);
            X509_EXTENSION_free(ext);
        }
        if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_basic_constraints, "critical,CA:TRUE")) {
            X509_add_ext(cert.get(), ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert.get(), key.get(), EVP_sha256());
    }

    void writeCert(const std::filesystem::path& file) const {
        if (FILE* f = std::fopen(file.c_str(), "w")) {
            PEM_write_X509(f, cert.get());
            std::fclose(f);
        }
    }
};

// Answers each request by its path: /ok a 200 with a body, /moved a 302 to /ok, /away a 301
// to another host, /slow a 200 whose 4,096 bytes come one every 100 ms (10 B/s) until the
// client goes. Notes every path asked for.
class TlsServer {
public:
    TlsServer() {
        ctx_.reset(SSL_CTX_new(TLS_server_method()));
        SSL_CTX_use_certificate(ctx_.get(), id_.cert.get());
        SSL_CTX_use_PrivateKey(ctx_.get(), id_.key.get());
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] {
            // A client that gives up on /slow closes under a write: that write fails, no
            // SIGPIPE ends the test.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            serve();
        });
    }
    ~TlsServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] const Identity& identity() const { return id_; }
    [[nodiscard]] std::vector<std::string> paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }
    // Body bytes of /slow sent so far, over every request.
    [[nodiscard]] int trickled() const { return trickled_; }

private:
    void serve() {
        // Bounded: it stops with the test, and never waits on a client for long.
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            timeval tv{2, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            std::unique_ptr<SSL, Freer> ssl(SSL_new(ctx_.get()));
            SSL_set_fd(ssl.get(), fd);
            if (SSL_accept(ssl.get()) == 1) answer(ssl.get());
            SSL_shutdown(ssl.get());
            ::close(fd);
        }
    }

    void answer(SSL* ssl) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            const int n = SSL_read(ssl, buf, sizeof buf);
            if (n <= 0) return;
            request.append(buf, static_cast<std::size_t>(n));
        }
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        {
            std::lock_guard lock(mutex_);
            paths_.push_back(path);
        }
        std::string reply;
        if (path == "/ok")
            reply = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
        else if (path == "/moved")
            reply = std::string("HTTP/1.1 302 Found\r\nLocation: https://") + kHost +
                    "/ok\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        else if (path == "/away")
            reply = "HTTP/1.1 301 Moved Permanently\r\nLocation: https://elsewhere.test/ok\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        else if (path == "/slow") {
            trickle(ssl);
            return;
        } else
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
    }

    void trickle(SSL* ssl) {
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\nConnection: close\r\n\r\n";
        if (SSL_write(ssl, head.data(), static_cast<int>(head.size())) <= 0) return;
        for (int sent = 0; sent < 4096 && !stop_; ++sent) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (SSL_write(ssl, "x", 1) <= 0) return;
            ++trickled_;
        }
    }

    Identity id_;
    std::unique_ptr<SSL_CTX, Freer> ctx_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> trickled_{0};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> paths_;
};

class CurlTls : public ::testing::Test {
protected:
    CurlTls() {
        ca_ = std::filesystem::temp_directory_path() / ("boutique-tls-" + std::to_string(::getpid()) + ".pem");
        server_.identity().writeCert(ca_);
        web_ = std::make_unique<CurlWebLoader>(WebLimits{}, false, CurlLocalRoute{kHost, server_.port(), ca_.string()});
    }
    ~CurlTls() override { std::filesystem::remove(ca_); }

    void useLimits(WebLimits limits) {
        web_ = std::make_unique<CurlWebLoader>(limits, false, CurlLocalRoute{kHost, server_.port(), ca_.string()});
    }

    static std::string url(const std::string& path) { return std::string("https://") + kHost + path; }

    WebResult fetch(const std::string& path) {
        std::optional<WebResult> got;
        web_->load(url(path), WebKind::Text, [&](WebResult r) { got = std::move(r); });
        for (int round = 0; round < 200 && !got; ++round) {
            web_->wait(50);
            web_->poll();
        }
        EXPECT_TRUE(got) << path << ": no answer within 10 s";
        return got.value_or(WebResult{});
    }

    // Moves the transfers on for `ms` of wall time.
    void pollFor(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            web_->wait(20);
            web_->poll();
        }
    }

    TlsServer server_;
    std::filesystem::path ca_;
    std::unique_ptr<CurlWebLoader> web_;
};

TEST_F(CurlTls, ATwoHundredLoadsAndARedirectFailsWithoutBeingFollowed) {
    const WebResult ok = fetch("/ok");
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.text, "hello");

    for (const char* path : {"/moved", "/away"}) {
        const WebResult moved = fetch(path);
        EXPECT_FALSE(moved.ok) << path;
        EXPECT_NE(moved.error.find("HTTP status 30"), std::string::npos) << path << ": " << moved.error;
        EXPECT_TRUE(moved.text.empty()) << path;
    }
    // Only the three requests made: the Location of neither answer was asked for.
    EXPECT_EQ(server_.paths(), (std::vector<std::string>{"/ok", "/moved", "/away"}));
}

TEST_F(CurlTls, ATrickledAnswerFailsAtTheSpeedFloorAndNothingOfItComesLater) {
    // The game's floor is 64 B/s held for 5 s; held for 1 s here, so the test stays short.
    WebLimits limits;
    limits.lowSpeedSeconds = 1;
    ASSERT_GT(limits.lowSpeedBytesPerSec, 10) << "the server's 10 B/s must be below the floor";
    useLimits(limits);

    // Cancelled while bytes come in: never delivered, not even as the failure it would become.
    bool cancelledCalled = false;
    const RequestId gone = web_->load(url("/slow"), WebKind::Text, [&](WebResult) { cancelledCalled = true; });
    for (int round = 0; round < 200 && server_.trickled() < 3; ++round) {
        web_->wait(50);
        web_->poll();
    }
    ASSERT_GE(server_.trickled(), 3) << "the trickle never started";
    web_->cancel(gone);
    pollFor(1500);
    EXPECT_FALSE(cancelledCalled);

    // Left to run: one failure naming the floor (not the 20 s whole-transfer timeout), then
    // silence while the server still has bytes to send.
    const int before = server_.trickled();
    int calls = 0;
    std::optional<WebResult> got;
    web_->load(url("/slow"), WebKind::Text, [&](WebResult r) {
        ++calls;
        got = std::move(r);
    });
    for (int round = 0; round < 200 && !got; ++round) {
        web_->wait(50);
        web_->poll();
    }
    ASSERT_TRUE(got) << "no answer within 10 s";
    EXPECT_FALSE(got->ok);
    EXPECT_NE(got->error.find("too slow"), std::string::npos) << got->error;
    EXPECT_TRUE(got->text.empty());
    EXPECT_GT(server_.trickled(), before) << "failed before any byte came: not a trickle";
    pollFor(1500);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(web_->pending(), 0u);
}

}  // namespace
}  // namespace eng
