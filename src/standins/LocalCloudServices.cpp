/*
 * Answers a configuration request from a local JSON file: its content as Origin::Remote when it
 * holds an object, otherwise "{}" as Origin::Default.
 */
#include "standins/LocalCloudServices.h"

#include <fstream>

#include "platform/Log.h"
#include "platform/OutsideJson.h"

namespace Standins {

void LocalCloudServices::FetchConfig(const std::string&, const std::string&) {
    Later([this] {
        Origin origin = Origin::Default;
        std::string configuration = "{}";
        // Opened anew for each fetch, so an edited file is picked up by the next one. A file that
        // cannot be opened gives the default without a warning.
        if (std::ifstream in(file); in) {
            const Platform::OutsideJson::Read read = Platform::OutsideJson::Parse(in);
            if (read.value.is_object()) {
                origin = Origin::Remote;
                configuration = read.value.dump();
            } else if (!warned) {
                warned = true;
                Platform::Log::Warning("The remote configuration {} is not used: {}", file.string(),
                                       read.ok() ? "it is not a JSON object" : read.problem);
            }
        }
        Answer(origin, configuration);
    });
}

}  // namespace Standins
