#include "desktop/CurlWeb.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "desktop/SharedLibrary.h"

namespace Desktop {

/// libcurl, opened on a thread of its own at the first request rather than linked to the game: it brings some
/// thirty libraries of its own, whose loading would hold up the game's first picture.
struct CurlWeb::Library {
    Library() {
        const bool found =
            library.Find("curl_global_init", GlobalInit) && library.Find("curl_global_cleanup", GlobalCleanup) &&
            library.Find("curl_multi_init", MultiInit) && library.Find("curl_multi_cleanup", MultiCleanup) &&
            library.Find("curl_multi_add_handle", MultiAdd) && library.Find("curl_multi_remove_handle", MultiRemove) &&
            library.Find("curl_multi_perform", MultiPerform) && library.Find("curl_multi_info_read", MultiInfoRead) &&
            library.Find("curl_easy_init", EasyInit) && library.Find("curl_easy_cleanup", EasyCleanup) &&
            library.Find("curl_easy_setopt", EasySetOption) && library.Find("curl_easy_getinfo", EasyGetInfo) &&
            library.Find("curl_easy_strerror", EasyError);
        if (!found) {
            error = "The web library cannot be used: " + library.Error();
            return;
        }
        started = GlobalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        Multi = started ? MultiInit() : nullptr;
        if (!Multi) error = "The web library cannot be started";
    }
    ~Library() {
        if (Multi) MultiCleanup(Multi);
        if (started) GlobalCleanup();
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_global_cleanup) GlobalCleanup = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_multi_add_handle) MultiAdd = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemove = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_easy_setopt) EasySetOption = nullptr;
    decltype(&curl_easy_getinfo) EasyGetInfo = nullptr;
    decltype(&curl_easy_strerror) EasyError = nullptr;
    /// Null if it could not be opened, and then `error` says why.
    CURLM* Multi = nullptr;
    std::string error;

private:
    /// Opened on a thread of its own at the first request rather than loaded with the game: it brings some thirty
    /// libraries of its own, whose loading would hold up the game's first picture.
    SharedLibrary library{"libcurl.so.4"};
    bool started = false;
};

class CurlWeb::Request {
public:
    using Done = std::function<void(const Platform::WebAnswer&)>;

    Request(std::string url, std::chrono::milliseconds timeLimit, Done done)
        : url(std::move(url)), timeLimit(timeLimit), done(std::move(done)) {}
    ~Request() {
        if (!easy) return;
        library->MultiRemove(library->Multi, easy);
        library->EasyCleanup(easy);
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    /// Once the library is open.
    void Start(const Library& opened) {
        library = &opened;
        if (!library->Multi) return Fail(library->error);
        easy = library->EasyInit();
        const bool started = easy && Configure() && library->MultiAdd(library->Multi, easy) == CURLM_OK;
        if (!started) Fail("The request could not be started");
    }
    bool IsStarted() const { return library != nullptr; }

    bool Owns(const CURL* handle) const { return handle == easy; }
    bool IsPending() const { return !answer.ok && answer.error.empty(); }

    void Finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
        if (result != CURLE_OK) return Fail(library->EasyError(result));
        long status = 0;
        library->EasyGetInfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) return Fail(fmt::format("HTTP status {}", status));
        answer.ok = true;
    }

    void Deliver() const {
        if (done) done(answer);
    }

private:
    bool Configure() {
        const auto set = [this](CURLoption option, auto value) {
            return library->EasySetOption(easy, option, value) == CURLE_OK;
        };
        // Parsing the bundle of all certificates takes several frames; from their folder only the one needed is read.
        const char* certificateFolder = nullptr;
        library->EasyGetInfo(easy, CURLINFO_CAPATH, &certificateFolder);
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

    const std::string url;
    const std::chrono::milliseconds timeLimit;
    const Library* library = nullptr;
    CURL* easy = nullptr;
    Done done;
    Platform::WebAnswer answer;
};

CurlWeb::CurlWeb(std::chrono::milliseconds timeLimit, Opening whenOpened)
    : timeLimit(timeLimit), whenOpened(whenOpened) {}

CurlWeb::~CurlWeb() {
    // The requests let go of their handles in the library, which waits for its opening to end.
    requests.clear();
    if (opening.valid()) opening.wait();
}

void CurlWeb::Open() {
    if (!library && !opening.valid()) {
        opening = std::async(std::launch::async, [] { return std::make_unique<Library>(); });
    }
}

void CurlWeb::Get(const std::string& url, std::function<void(const Platform::WebAnswer&)> done) {
    if (whenOpened == Opening::AtFirstRequest && !library) {
        library = opening.valid() ? opening.get() : std::make_unique<Library>();
    }
    requests.push_back(std::make_unique<Request>(url, timeLimit, std::move(done)));
    if (library) requests.back()->Start(*library);
}

void CurlWeb::Poll() {
    if (requests.empty()) return;
    if (!library) {
        if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        library = opening.get();
        for (const auto& request : requests) request->Start(*library);
    }

    int remaining = 0;
    if (library->Multi) library->MultiPerform(library->Multi, &remaining);
    while (const CURLMsg* message = library->Multi ? library->MultiInfoRead(library->Multi, &remaining) : nullptr) {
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
