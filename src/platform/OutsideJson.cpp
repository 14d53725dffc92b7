/*
 * Parses JSON within a fixed nesting depth, without throwing on bad text, and shortens text for
 * the log; both Parse overloads go through ParseBounded.
 */
#include "platform/OutsideJson.h"

#include <fmt/core.h>

namespace Platform::OutsideJson {
namespace {

template <class Input>
Read ParseBounded(Input&& input) {
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t bound = [&tooDeep](int depth, nlohmann::json::parse_event_t event,
                                                               nlohmann::json&) {
        using Event = nlohmann::json::parse_event_t;
        // The outermost container starts at depth 0, so 64 nested levels pass with depths 0 to 63
        // and the 65th sets the flag.
        if ((event == Event::object_start || event == Event::array_start) && depth >= MaxDepth) tooDeep = true;
        // What lies below the bound is skipped rather than built.
        return !tooDeep;
    };
    Read read{nlohmann::json::parse(std::forward<Input>(input), bound, false), {}};
    // Tested first, so that text that breaks off after going too deep is reported as too deep.
    if (tooDeep) {
        read.value = nlohmann::json::value_t::discarded;
        read.problem = fmt::format("it nests deeper than {} levels", MaxDepth);
    } else if (read.value.is_discarded()) {
        read.problem = "it is not JSON";
    }
    return read;
}

}  // namespace

Read Parse(std::string_view text) {
    return ParseBounded(text);
}

Read Parse(std::istream& in) {
    return ParseBounded(in);
}

std::string Excerpt(std::string_view text, size_t length) {
    std::string shown;
    // Without the cast, bytes of 128 and up could count as negative and become spaces, blanking
    // UTF-8 letters.
    for (const char c : text.substr(0, length)) shown += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    if (text.size() > length) shown += fmt::format("... ({} bytes)", text.size());
    return shown;
}

}  // namespace Platform::OutsideJson
