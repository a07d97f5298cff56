/*
 * Provides the local servers that network tests post to, and the certificate for the TLS one.
 * FormServer binds a port the system picks and serves from its own thread; its handler records a
 * request, then hangs, drips or answers, in that order of precedence. The test's thread and the
 * handlers share the settings, the recorded requests and the closing flag under one mutex. A
 * setting affects requests handled after it, so it is made before the post. The remaining helpers
 * give a port that refuses connections and one that accepts them in silence.
 */
#include "test_servers.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tabulon::test {

namespace {

// The free function is part of the type, so the deleter has no state and a null pointer can't be
// called through by mistake.
template <typename T, void (*Free)(T*)> struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509, X509_free>>;

// Throws because it is also called in constructors and in functions that return a value, where
// GoogleTest's fatal assertions don't compile.
void require(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("setting up the test server failed: ") + what);
    }
}

// Reads `value` in the syntax of OpenSSL's configuration files. The certificate is passed as both
// issuer and subject because it signs itself. "hash" is worked out from the public key, so the key
// must be set before this is called for it.
void addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr, value);
    require(X509_add_ext(certificate, extension, -1) == 1, value);
    // X509_add_ext stored a copy, so this one still belongs to the caller.
    X509_EXTENSION_free(extension);
}

template <typename Write> void writePem(const std::filesystem::path& file, Write write) {
    FILE* out = std::fopen(file.c_str(), "w");
    require(out != nullptr, "open a PEM file");
    // The result is held until the file is closed, so that a failed write throws without leaving
    // the file open.
    const bool written = write(out);
    std::fclose(out);
    require(written, "write a PEM file");
}

} // namespace

TestCertificate makeTestCertificate(const std::filesystem::path& folder) {
    const Key key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key");
    const Certificate certificate(X509_new());
    X509* cert = certificate.get();
    // X.509 counts versions from 0: the value 2 means version 3, the one that has extensions.
    require(X509_set_version(cert, 2) == 1, "version");
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from one hour ago until 86400 seconds, one day, from now, so a clock slightly behind
    // doesn't make it invalid yet.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    require(X509_set_pubkey(cert, key.get()) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Tabulon test server"), -1,
                               -1, 0);
    // Issuer and subject carry the same name, as a self-signed certificate needs.
    require(X509_set_issuer_name(cert, name) == 1, "issuer");
    addExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(cert, NID_subject_key_identifier, "hash");
    addExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    // Comes last because the signature covers the name, the key, the dates and the extensions.
    // X509_sign returns the signature's size, hence the test for more than 0 and not for 1.
    require(X509_sign(cert, key.get(), EVP_sha256()) > 0, "signature");

    TestCertificate files{folder / "server.crt", folder / "server.key"};
    writePem(files.certificateFile, [cert](FILE* out) { return PEM_write_X509(out, cert) == 1; });
    writePem(files.keyFile, [&key](FILE* out) {
        return PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    return files;
}

FormServer::FormServer() : m_server(std::make_unique<httplib::Server>()) {
    start();
}

FormServer::FormServer(const TestCertificate& certificate)
    : m_server(std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(),
                                                    certificate.keyFile.c_str())) {
    // httplib reports a certificate or key it couldn't load through is_valid and doesn't throw.
    require(m_server->is_valid(), "TLS server");
    start();
}

void FormServer::start() {
    // The maker's two scripts: the update check and the feedback.
    m_server->Post(R"(/php/(check2|feedback)\.php)", [this](const httplib::Request& request,
                                                            httplib::Response& response) {
        std::unique_lock lock(m_mutex);
        m_requests.push_back({request.path,
                              request.body,
                              request.get_header_value("Content-Type"),
                              request.has_header("Connection"),
                              request.get_header_value("Connection"),
                              {request.params.begin(), request.params.end()}});
        // Wakes waitForRequests, which can go on once this handler gives the mutex up.
        m_requested.notify_all();
        if (m_hanging) {
            // The wait releases the mutex while it sleeps, so the test can still read the
            // requests. Only the destructor sets m_closing.
            m_released.wait(lock, [this] { return m_closing; });
            return;
        }
        if (m_dripInterval.count() > 0) {
            // The provider runs after this handler has returned and released its lock. It
            // therefore takes the interval as a copy and locks the mutex again for its own wait.
            response.set_chunked_content_provider(
                "text/plain",
                [this, interval = m_dripInterval](std::size_t, httplib::DataSink& sink) {
                    if (!sink.write("x", 1)) {
                        return false;
                    }
                    std::unique_lock dripping(m_mutex);
                    // When the interval passes, wait_for gives false and the provider returns
                    // true, asking to be called for the next byte. When the server closes, it
                    // gives true at once and the body ends.
                    return !m_released.wait_for(dripping, interval, [this] { return m_closing; });
                });
            return;
        }
        response.status = m_status;
        response.set_content(m_body, "text/plain; charset=UTF-8");
    });
    // Listening starts here; connections wait in the backlog until the thread accepts them.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    require(m_port > 0, "bind the server");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
}

// The order matters: a handler in hang or drip sleeps until m_closing is set, and the server's
// thread waits for its handlers, so joining before the wake-up would block for good. Setting the
// flag under the mutex keeps a handler that is about to sleep from missing the notification.
FormServer::~FormServer() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_released.notify_all();
    m_server->stop();
    m_thread.join();
}

std::string FormServer::address(const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(m_port) + "/php/check2.php";
}

void FormServer::answer(int status, std::string body) {
    const std::lock_guard lock(m_mutex);
    m_status = status;
    m_body = std::move(body);
}

void FormServer::hang() {
    const std::lock_guard lock(m_mutex);
    m_hanging = true;
}

void FormServer::drip(std::chrono::milliseconds interval) {
    const std::lock_guard lock(m_mutex);
    m_dripInterval = interval;
}

// Returns at once when enough requests have already come, since the condition is tested before the
// first wait.
bool FormServer::waitForRequests(std::size_t count, std::chrono::milliseconds bound) const {
    std::unique_lock lock(m_mutex);
    return m_requested.wait_for(lock, bound, [&] { return m_requests.size() >= count; });
}

// Returns a copy, which the caller can read while handlers go on adding requests.
std::vector<FormServer::Request> FormServer::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

// The system picks the port and getsockname reads it back. The socket is bound but never listens,
// and it is closed before the number is returned, so a connection there is refused.
int closedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    require(::bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0,
            "find a free port");
    ::close(socket);
    return ntohs(address.sin_port);
}

// The kernel completes connections for a listening socket by itself, up to its backlog. Without an
// accept the client therefore connects and then waits for an answer.
SilentListener::SilentListener() {
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    require(m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                ::listen(m_socket, 16) == 0 &&
                ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0,
            "listen without accepting");
    m_port = ntohs(address.sin_port);
}

SilentListener::~SilentListener() {
    ::close(m_socket);
}

} // namespace tabulon::test
