/*
 * Fetches a JSON object over the web and answers with it, or failing that with the last good one,
 * or with an empty object. Received decides between these: a good answer goes through Keep into
 * the cache, a bad one makes it turn to Cached. The cache is a file, or a member when no path was
 * given.
 */
#include "desktop/WebCloudServices.h"

#include <fstream>

#include "platform/Log.h"
#include "platform/OutsideJson.h"

namespace Desktop {

WebCloudServices::WebCloudServices(Platform::Web& web, std::string url, std::filesystem::path cacheFile)
    : web(web), url(std::move(url)), cacheFile(std::move(cacheFile)), self(std::make_shared<WebCloudServices*>(this)) {}

WebCloudServices::~WebCloudServices() = default;

void WebCloudServices::FetchConfig(const std::string&, const std::string&) {
    // The callback holds only a weak pointer to the shared cell, so an answer that arrives after
    // destruction finds it expired and does nothing.
    web.Get(url, [weak = std::weak_ptr(self)](const Platform::WebAnswer& answer) {
        if (const auto services = weak.lock()) (*services)->Received(answer);
    });
}

void WebCloudServices::Received(const Platform::WebAnswer& answer) {
    namespace Json = Platform::OutsideJson;
    const Json::Read read = answer.ok ? Json::Parse(answer.body) : Json::Read{};
    if (read.value.is_object()) {
        // Forgetting the last problem lets the same failure be logged again once a fetch has
        // worked in between.
        lastProblem.clear();
        const std::string configuration = read.value.dump();
        Keep(configuration);
        Later([this, configuration] { Answer(Origin::Remote, configuration); });
        return;
    }
    // Three causes in order: the request failed, the body parsed but is no object, or it did not
    // parse.
    const std::string why = !answer.ok ? answer.error : read.ok() ? "the answer is not a JSON object" : read.problem;
    std::string cacheProblem;
    const std::optional<std::string> cached = Cached(cacheProblem);
    // Once for as long as the fetches fail alike, on one line.
    std::string problem = fmt::format("The remote configuration could not be fetched: {}", why);
    if (!cacheProblem.empty()) problem += fmt::format("; {}", cacheProblem);
    // The exchange stores the new text and returns the old, so a warning appears only when the two
    // differ.
    if (std::exchange(lastProblem, problem) != problem) Platform::Log::Warning("{}", problem);
    Later([this, cached] { Answer(cached ? Origin::Cached : Origin::Default, cached.value_or("{}")); });
}

std::optional<std::string> WebCloudServices::Cached(std::string& problem) const {
    if (cacheFile.empty()) return kept;
    std::ifstream in(cacheFile);
    // A cache that cannot be opened is no problem worth logging, as on a first run; the default is
    // used.
    if (!in) return {};
    const Platform::OutsideJson::Read read = Platform::OutsideJson::Parse(in);
    if (read.value.is_object()) return read.value.dump();
    problem = fmt::format("the cached one in {} is damaged ({}), so it is not used", cacheFile.string(),
                          read.ok() ? "not a JSON object" : read.problem);
    return {};
}

void WebCloudServices::Keep(const std::string& configuration) {
    if (cacheFile.empty()) {
        kept = configuration;
        return;
    }
    // Written beside it and then moved over it, so that a cache is always whole.
    std::error_code error;
    if (cacheFile.has_parent_path()) std::filesystem::create_directories(cacheFile.parent_path(), error);
    const std::filesystem::path written = cacheFile.string() + ".new";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(written, std::ios::trunc);
        out << configuration;
        // Writes are buffered, so a full disk may show only at the flush; the old cache then
        // stays.
        if (!out.flush()) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(written, cacheFile, error);
    if (error)
        Platform::Log::Warning("The remote configuration cannot be cached in {}: {}", cacheFile.string(),
                               error.message());
}

}  // namespace Desktop
