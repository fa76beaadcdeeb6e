/*
 * Posts over HTTP without making the caller wait, with all transfers on one curl multi handle that
 * is created at the first real request. post queues a request, transfer moves the bytes along and
 * empties `easy` when a request is over, and deliver hands such requests to their listeners. drain
 * repeats transfer for a limited time, but calls no listener.
 */
#include "platform/desktop/curl_http.h"

#include "platform/desktop/c_handle.h"
#include "platform/desktop/config_file.h"

#include <curl/curl.h>

#include <algorithm>

namespace inkaroo {
namespace {

constexpr long timeOutSeconds = 15;
constexpr std::size_t largestReply = 1U << 20U;
constexpr int drainPollMs = 20;

std::size_t keepReply(const char* data, std::size_t size, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    body.append(data, size * count);
    // Returning fewer bytes than were offered makes libcurl abort the transfer. A reply that grows
    // beyond 1,048,576 bytes therefore ends as a failure.
    return body.size() <= largestReply ? size * count : 0;
}

// Reading the bundle of all authorities would cost each handshake three frames; the folder gives just the one needed.
void preferCertificateFolder(CURL* easy) {
    const char* folder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
    // Where libcurl has no folder set, the bundle stays, as there would be nothing else to verify
    // certificates against.
    if (folder) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
}

} // namespace

struct CurlHttp::Session {
    CHandle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

// libcurl holds pointers to this object and to its reply body. It is therefore kept behind a
// unique_ptr, and stays in place when the vector grows or is reordered.
struct CurlHttp::Request {
    Listener listener;
    HttpReply reply;
    // Empty once the request is over.
    CHandle<CURL, curl_easy_cleanup> easy;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // An easy handle must leave the multi handle before either of them is cleaned up. Listeners
    // still waiting are not called.
    for (const auto& request : requests)
        if (request->easy) curl_multi_remove_handle(session->multi.get(), request->easy.get());
}

void CurlHttp::post(const std::string& url, const std::string& body, Listener listener) {
    Request& request = *requests.emplace_back(std::make_unique<Request>(Request{.listener = std::move(listener)}));
    // Without an easy handle the request already counts as over, so the next deliver calls its
    // listener with the untouched reply.
    if (!isWebAddress(url)) return;

    request.easy.reset(curl_easy_init());
    CURL* easy = request.easy.get();
    if (!session) session = std::make_unique<Session>();
    // Certificates and host names are verified, and redirects are not followed: those are libcurl's defaults.
    preferCertificateFolder(easy);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // The size has to be set before the body is copied. Otherwise libcurl would measure the text
    // itself and stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeOutSeconds);
    // A name look-up that hangs is left behind rather than waited for.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request.reply.body);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_multi_add_handle(session->multi.get(), easy);
}

void CurlHttp::deliver() {
    if (requests.empty()) return;
    // Taken out first, because a listener may post again.
    const auto over =
        std::stable_partition(requests.begin(), requests.end(), [](const auto& r) { return r->easy != nullptr; });
    // The stable partition keeps the finished requests in the order they were posted.
    const std::vector finished(std::make_move_iterator(over), std::make_move_iterator(requests.end()));
    requests.erase(over, requests.end());
    for (const auto& request : finished)
        if (request->listener) request->listener(request->reply);
}

void CurlHttp::drain(Ms patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Each poll wakes early on network activity and lasts at most about 20 ms, so the deadline is
    // overrun by little more than that.
    while (transfer() && std::chrono::steady_clock::now() < deadline)
        curl_multi_poll(session->multi.get(), nullptr, 0, drainPollMs, nullptr);
}

bool CurlHttp::transfer() {
    if (!session) return false;
    int underWay = 0;
    int unread = 0;
    curl_multi_perform(session->multi.get(), &underWay);
    while (const CURLMsg* message = curl_multi_info_read(session->multi.get(), &unread)) {
        Request* request = nullptr;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // A transfer that failed keeps status 0, which tells it from an answer such as 404.
        if (message->data.result == CURLE_OK) curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        request->reply.status = static_cast<int>(status);
        // The message is no longer valid once its handle is removed, so everything needed from it
        // is read before this.
        curl_multi_remove_handle(session->multi.get(), request->easy.get());
        request->easy.reset();
    }
    return underWay > 0;
}

} // namespace inkaroo
