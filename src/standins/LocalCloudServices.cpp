#include "standins/LocalCloudServices.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"

namespace Standins {

void LocalCloudServices::FetchConfig(const std::string&, const std::string&) {
    Later([this] {
        Origin origin = Origin::Default;
        std::string configuration = "{}";
        if (std::ifstream in(file); in) {
            std::stringstream text;
            text << in.rdbuf();
            const nlohmann::json read = nlohmann::json::parse(text.str(), nullptr, false);
            if (read.is_object()) {
                origin = Origin::Remote;
                configuration = read.dump();
            } else {
                Platform::Log::Warning("The remote configuration {} is not a JSON object", file.string());
            }
        }
        Answer(origin, configuration);
    });
}

}  // namespace Standins
