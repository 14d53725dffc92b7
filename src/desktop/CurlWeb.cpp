#include "desktop/CurlWeb.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace Desktop {

struct CurlWeb::Library {
    ~Library() {
        curl_multi_cleanup(Multi);
        if (Started) curl_global_cleanup();
    }

    const bool Started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    CURLM* const Multi = Started ? curl_multi_init() : nullptr;
};

class CurlWeb::Request {
public:
    using Done = std::function<void(const Platform::WebAnswer&)>;

    Request(CURLM* multi, const std::string& url, std::chrono::milliseconds timeLimit, Done done)
        : multi(multi), done(std::move(done)) {
        const bool started = multi && Configure(url, timeLimit) && curl_multi_add_handle(multi, easy) == CURLM_OK;
        if (!started) Fail("The request could not be started");
    }
    ~Request() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    bool Owns(const CURL* handle) const { return handle == easy; }
    bool IsPending() const { return !answer.ok && answer.error.empty(); }

    void Finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) return Fail(fmt::format("HTTP status {}", status));
        answer.ok = true;
    }

    void Deliver() const {
        if (done) done(answer);
    }

private:
    bool Configure(const std::string& url, std::chrono::milliseconds timeLimit) {
        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(easy, option, value) == CURLE_OK;
        };
        // Parsing the bundle of all certificates takes several frames; from their folder only the one needed is read.
        const char* certificateFolder = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CAPATH, &certificateFolder);
        if (certificateFolder) set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));

        // Without QUICK_EXIT, giving up on a request waits for its name look-up, which would freeze the frame.
        return set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https") && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, 3L) && set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
               set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count())) && set(CURLOPT_QUICK_EXIT, 1L) &&
               set(CURLOPT_WRITEFUNCTION, &Receive) && set(CURLOPT_WRITEDATA, &answer.body);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* target) {
        std::string& body = *static_cast<std::string*>(target);
        if (body.size() + count > MaxBodyBytes) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    void Fail(std::string error) { answer = {.ok = false, .body = {}, .error = std::move(error)}; }

    CURLM* const multi;
    CURL* const easy = curl_easy_init();
    Done done;
    Platform::WebAnswer answer;
};

CurlWeb::CurlWeb(std::chrono::milliseconds timeLimit) : timeLimit(timeLimit) {}

CurlWeb::~CurlWeb() = default;

void CurlWeb::Get(const std::string& url, std::function<void(const Platform::WebAnswer&)> done) {
    if (!library) library = std::make_unique<Library>();
    requests.push_back(std::make_unique<Request>(library->Multi, url, timeLimit, std::move(done)));
}

void CurlWeb::Poll() {
    if (requests.empty()) return;

    int remaining = 0;
    curl_multi_perform(library->Multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(library->Multi, &remaining)) {
        for (const auto& request : requests) {
            if (request->Owns(message->easy_handle)) request->Finish(message->data.result);
        }
    }

    // They leave the list first, because an answer's handler may add to it.
    std::vector<std::unique_ptr<Request>> finished;
    for (auto& request : requests) {
        if (!request->IsPending()) finished.push_back(std::move(request));
    }
    std::erase(requests, nullptr);
    for (const auto& request : finished) request->Deliver();
}

}  // namespace Desktop
