#include "desktop/WebCloudServices.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"

namespace Desktop {

WebCloudServices::WebCloudServices(Platform::Web& web, std::string url, std::filesystem::path cacheFile)
    : web(web), url(std::move(url)), cacheFile(std::move(cacheFile)), self(std::make_shared<WebCloudServices*>(this)) {}

WebCloudServices::~WebCloudServices() = default;

void WebCloudServices::FetchConfig(const std::string&, const std::string&) {
    web.Get(url, [weak = std::weak_ptr(self)](const Platform::WebAnswer& answer) {
        if (const auto services = weak.lock()) (*services)->Received(answer);
    });
}

void WebCloudServices::Received(const Platform::WebAnswer& answer) {
    const nlohmann::json read = answer.ok ? nlohmann::json::parse(answer.body, nullptr, false) : nlohmann::json();
    if (read.is_object()) {
        const std::string configuration = read.dump();
        Keep(configuration);
        Later([this, configuration] { Answer(Origin::Remote, configuration); });
        return;
    }
    Platform::Log::Warning("The remote configuration could not be fetched: {}",
                           answer.ok ? "the answer is not a JSON object" : answer.error);
    const std::optional<std::string> cached = Cached();
    Later([this, cached] { Answer(cached ? Origin::Cached : Origin::Default, cached.value_or("{}")); });
}

std::optional<std::string> WebCloudServices::Cached() const {
    if (cacheFile.empty()) return kept;
    std::ifstream in(cacheFile);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json read = nlohmann::json::parse(text.str(), nullptr, false);
    if (read.is_object()) return read.dump();
    Platform::Log::Warning("The cached remote configuration {} is damaged, so it is not used", cacheFile.string());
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
        std::ofstream out(written, std::ios::trunc);
        out << configuration;
        if (!out.flush()) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(written, cacheFile, error);
    if (error)
        Platform::Log::Warning("The remote configuration cannot be cached in {}: {}", cacheFile.string(),
                               error.message());
}

}  // namespace Desktop
