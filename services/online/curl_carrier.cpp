// The carrier over libcurl's multi interface. Linked whole into the programs
// that exchange with the score server (snatchkin_online_curl), it registers
// itself, so nothing of the request queue names libcurl.
#include <curl/curl.h>

#include <mutex>

#include "services/online/carrier.h"
#include "services/online/request_queue.h"

namespace services::online {
namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    CURL* easy = nullptr;
    std::string sent;  // a POST's body, which libcurl reads from here
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;

    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // libcurl's write callback: keeps the body, refuses it once over the limit.
    static std::size_t Keep(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        if (transfer->body.size() + bytes > transfer->maxBytes) {
            transfer->tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        transfer->body.append(data, bytes);
        return bytes;
    }
};

class CurlCarrier : public Carrier {
public:
    CurlCarrier(CURLM* multi, const RequestLimits& limits) : multi_(multi), limits_(limits) {}
    ~CurlCarrier() override {
        Drop();
        curl_multi_cleanup(multi_);
    }

    bool Start(const std::string& url, std::string body, std::chrono::milliseconds timeout) override {
        transfer_ = std::make_unique<Transfer>();
        transfer_->maxBytes = limits_.maxAnswerBytes;
        transfer_->easy = curl_easy_init();
        CURL* easy = transfer_->easy;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A connection kept open after the exchange would hold one of the
        // server's workers until its keep-alive time-out; the game's requests are
        // few, so each gets a connection of its own.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxAnswerBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Keep);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
        if (!body.empty()) {
            transfer_->sent = std::move(body);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer_->sent.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer_->sent.data());
            // No "Expect: 100-continue": it would hold the body back for an answer first.
            transfer_->headers = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
            transfer_->headers = curl_slist_append(transfer_->headers, "Expect:");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
        }
        if (curl_multi_add_handle(multi_, easy) == CURLM_OK) return true;
        transfer_.reset();
        return false;
    }

    std::optional<Carried> Advance() override {
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        int messagesLeft = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &messagesLeft))
            if (message->msg == CURLMSG_DONE && transfer_ && message->easy_handle == transfer_->easy)
                return Ended(message->data.result);
        return std::nullopt;
    }

    void Drop() override {
        if (transfer_) curl_multi_remove_handle(multi_, transfer_->easy);
        transfer_.reset();
    }

    void WaitForActivity(int ms) override {
        if (transfer_) curl_multi_poll(multi_, nullptr, 0, ms, nullptr);
    }

private:
    Carried Ended(CURLcode result) {
        if (transfer_->tooLarge || result == CURLE_FILESIZE_EXCEEDED) return {AnswerFailed, {}};
        if (result != CURLE_OK) return {AnswerFailed, {}, true};
        long status = 0;
        curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
        if (status != 200) return {AnswerRefused, {}};
        return {AnswerSucceeded, std::move(transfer_->body)};
    }

    CURLM* multi_;
    RequestLimits limits_;
    std::unique_ptr<Transfer> transfer_;
};

std::unique_ptr<Carrier> MakeCurlCarrier(const RequestLimits& limits) {
    InitialiseCurlOnce();
    CURLM* multi = curl_multi_init();
    if (!multi) return nullptr;
    return std::make_unique<CurlCarrier>(multi, limits);
}

const CarrierRegistration kRegistration(MakeCurlCarrier);

}  // namespace
}  // namespace services::online
