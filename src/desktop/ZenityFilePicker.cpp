/*
 * Runs zenity as a child process and collects the path it prints through a pipe. Pick starts the
 * child and returns at once; Poll drains the pipe without blocking and, when it ends, reaps the
 * child and calls back. Refusals are queued for Poll too, so a callback never runs inside Pick. A
 * set waiting callback means that a dialog is open.
 */
#include "desktop/ZenityFilePicker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/Log.h"

namespace Desktop {
namespace {

/// "--file-filter=Images | *.jpg *.png": zenity's own syntax, handed over as one argument.
std::string FilterArgument(const Platform::FilePicker::Request& request) {
    std::string filter = "--file-filter=" + request.filterName + " |";
    for (const std::string& extension : request.extensions) filter += " *" + extension;
    return filter;
}

}  // namespace

ZenityFilePicker::~ZenityFilePicker() {
    if (child > 0) {
        // The child is also waited for after the signal, or it would remain as a zombie.
        kill(child, SIGTERM);
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
    }
    if (output >= 0) close(output);
}

void ZenityFilePicker::Pick(const Request& request, std::function<void(std::vector<std::filesystem::path>)> done) {
    const auto refuse = [&] { refused.push_back([done = std::move(done)] { done({}); }); };
    if (waiting) return refuse();

    int pipe[2];
    // Close-on-exec keeps both ends out of other programs; the copy made onto standard output
    // below does not inherit the flag.
    if (pipe2(pipe, O_CLOEXEC) != 0) {
        Platform::Log::Error("Cannot open the file dialog: {}", std::strerror(errno));
        return refuse();
    }
    std::vector<std::string> words{"zenity", "--file-selection", "--title=" + request.title};
    if (!request.extensions.empty()) words.push_back(FilterArgument(request));
    std::vector<char*> arguments;
    // These point into the strings of words, which must not change until the spawn is done.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    const int error = posix_spawnp(&child, "zenity", &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // Our copy of the writing end has to go, or the reading end would never report the end of the
    // output.
    close(pipe[1]);
    if (error) {
        child = -1;
        close(pipe[0]);
        Platform::Log::Error("Cannot open the file dialog, zenity: {}", std::strerror(error));
        return refuse();
    }
    output = pipe[0];
    fcntl(output, F_SETFL, fcntl(output, F_GETFL) | O_NONBLOCK);
    answer.clear();
    waiting = std::move(done);
}

void ZenityFilePicker::Poll() {
    // Taken out first, since a callback may call Pick and queue another refusal.
    for (auto& answerNothing : std::exchange(refused, {})) answerNothing();
    if (!waiting) return;

    char buffer[4096];
    ssize_t read = 0;
    while ((read = ::read(output, buffer, sizeof buffer)) > 0) answer.append(buffer, static_cast<size_t>(read));
    // Nothing more for now: what was read stays in answer, and the next Poll goes on from there.
    if (read < 0 && (errno == EAGAIN || errno == EINTR)) return;

    // The output has ended: the dialog has closed, and its status says whether something was chosen.
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    child = -1;
    close(std::exchange(output, -1));
    std::vector<std::filesystem::path> chosen;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        while (answer.ends_with('\n')) answer.pop_back();
        // A dialog that fails or exits with another status leaves the list empty, and the callback
        // still runs.
        if (!answer.empty()) chosen.emplace_back(answer);
    }
    Finish(std::move(chosen));
}

void ZenityFilePicker::Finish(std::vector<std::filesystem::path> chosen) {
    // Emptied before the call, so that the callback can open the next dialog itself.
    std::exchange(waiting, {})(std::move(chosen));
}

}  // namespace Desktop
