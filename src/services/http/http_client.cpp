/*
 * Runs web requests side by side on one curl multi handle. `Send` starts a `Transfer` and files it
 * under its curl handle; `Poll` moves the transfers along and hands each finished one to its
 * callback.
 */
#include "services/http/http_client.h"

#include <curl/curl.h>

namespace vq {

struct HttpClient::Transfer {
    CURLM* multi;
    HttpRequest request;
    Completion done;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string received;

    // Curl wants a handle taken out of the multi handle before its cleanup, and the header list
    // kept until the handle is done with it.
    ~Transfer() {
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    // Curl passes 1 as the second argument, so the third is the byte count. Returning less than it
    // makes curl abort, so an answer over `maxResponseBytes` ends as an error.
    static size_t Receive(char* data, size_t, size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.received.size() + size > transfer.request.maxResponseBytes) return 0;
        transfer.received.append(data, size);
        return size;
    }

    void Start() {
        for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Giving up on a name lookup must not wait for the lookup's thread.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        if (!request.trustedCertificates.empty())
            curl_easy_setopt(handle, CURLOPT_CAINFO, request.trustedCertificates.c_str());
        if (request.body) {
            // Curl does not copy the body, so `request` must stay in place until the transfer
            // ends.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        } else {
            curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        }
        curl_multi_add_handle(multi, handle);
    }

    HttpResponse Finish(CURLcode outcome) {
        // Only a failed transfer counts as an error: a 404 comes back as status 404 with its body.
        if (outcome != CURLE_OK) return {.error = curl_easy_strerror(outcome)};
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(received)};
    }
};

HttpClient::HttpClient() : multi_(curl_multi_init()) {}

HttpClient::~HttpClient() {
    // The transfers detach from `multi_` as they are destroyed, so they must go first.
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

void HttpClient::Send(HttpRequest request, Completion done) {
    auto transfer = std::make_unique<Transfer>(multi_, std::move(request), std::move(done));
    transfer->Start();
    transfers_[transfer->handle] = std::move(transfer);
}

void HttpClient::Poll(std::chrono::milliseconds wait) {
    if (IsIdle()) return;
    if (wait.count() > 0) curl_multi_poll(multi_, nullptr, 0, static_cast<int>(wait.count()), nullptr);
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        // Taken out of the map before the callback, which may call `Send` or ask `IsIdle`. The
        // transfer lives until the end of this turn.
        const auto finished = transfers_.extract(message->easy_handle);
        Transfer& transfer = *finished.mapped();
        transfer.done(transfer.Finish(message->data.result));
    }
}

std::string HttpClient::Escape(std::string_view text) {
    // Curl takes a length of 0 as an order to measure the text itself, and a `string_view` need
    // not have a terminator.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

}  // namespace vq
