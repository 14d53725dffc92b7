/*
 * Keeps events as JSON lines in a file opened on first use. Record builds the line, has Rotate
 * move a full file aside, then appends and flushes; size follows the file's length between
 * openings.
 */
#include "desktop/JournalTracking.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace Desktop {

JournalTracking::JournalTracking(std::filesystem::path file, const Platform::Clock& clock, uintmax_t maxBytes)
    : file(std::move(file)), clock(clock), maxBytes(maxBytes) {}

bool JournalTracking::Open() {
    if (out.is_open()) return true;
    if (failed) return false;
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    out.open(file, std::ios::app);
    if (!out) {
        failed = true;
        Platform::Log::Warning("The event journal {} cannot be written, so events are not kept", file.string());
        return false;
    }
    size = std::filesystem::file_size(file, error);
    // An unknown length counts as empty.
    if (error) size = 0;
    return true;
}

void JournalTracking::Rotate() {
    out.close();
    std::error_code error;
    std::filesystem::rename(file, file.string() + ".1", error);
    // If the old file cannot be moved aside it is deleted, so that the next opening does not
    // append to it.
    if (error) std::filesystem::remove(file, error);
    size = 0;
}

void JournalTracking::Record(std::string_view sdk, std::string_view event, std::string_view parameters) {
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(parameters, nullptr, false);
    // Parameters that are not JSON are kept as a plain string.
    if (parsed.is_discarded()) parsed = std::string(parameters);
    const auto now = std::chrono::floor<std::chrono::seconds>(clock.UtcNow());
    const nlohmann::ordered_json entry{
        {"time", fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", now)}, {"sdk", sdk}, {"event", event}, {"parameters", parsed}};
    const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    if (!Open()) return;
    // With a limit of 100 and 90 bytes written, a line of 10 still fits and one of 11 rotates. An
    // empty file takes a line of any length.
    if (size > 0 && size + line.size() > maxBytes) {
        Rotate();
        if (!Open()) return;
    }
    out << line;
    out.flush();
    size += line.size();
}

}  // namespace Desktop
