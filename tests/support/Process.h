#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "support/Files.h"
#include "support/TemporaryFolder.h"

namespace Testing {

/// A child process that dies with this object, and with the test program. It starts in `folder`, if given.
class Process {
public:
    /// Its input is kept open for Send until CloseInput, and its output and errors come through pipes, which a
    /// limit on the size of files leaves alone.
    struct Conversation {};

    /// `prepare` runs in the child just before the command starts, to change what the command may do.
    explicit Process(std::vector<std::string> command, std::string_view input = {},
                     const std::filesystem::path& folder = {}, const std::function<void()>& prepare = {}) {
        WriteFile(files.Path() / "in", input);
        Start(command, std::nullopt, folder, prepare);
    }

    Process(std::vector<std::string> command, Conversation, const std::function<void()>& prepare = {}) {
        // A child that ends early must not take the test with it.
        std::signal(SIGPIPE, SIG_IGN);
        int in[2], out[2], errors[2];
        for (int* ends : {in, out, errors}) {
            if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        }
        Start(command, Pipes{in[0], out[1], errors[1]}, {}, prepare);
        for (const int end : {in[0], out[1], errors[1]}) close(end);
        input = in[1];
        readers.emplace_back(&Process::Collect, this, out[0], std::ref(output));
        readers.emplace_back(&Process::Collect, this, errors[0], std::ref(errorOutput));
    }

    ~Process() {
        CloseInput();
        Stop();
        for (std::thread& reader : readers) reader.join();
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return id; }

    /// Only for a Conversation.
    void Send(std::string_view text) {
        for (size_t sent = 0; sent < text.size();) {
            const ssize_t now = write(input, text.data() + sent, text.size() - sent);
            if (now <= 0) return;
            sent += static_cast<size_t>(now);
        }
    }
    void CloseInput() {
        if (input >= 0) close(std::exchange(input, -1));
    }

    /// Its exit code; -1 if a signal ended it.
    int Wait() {
        if (id > 0) waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Asks it to end, and waits.
    int Stop() {
        if (id > 0) kill(id, SIGTERM);
        return Wait();
    }

    /// Ends it at once, whatever it is doing, and waits.
    void Kill() {
        if (id > 0) kill(id, SIGKILL);
        Wait();
    }

    std::string Output() const { return readers.empty() ? ReadFile(files.Path() / "out") : Collected(output); }
    std::string Errors() const { return readers.empty() ? ReadFile(files.Path() / "errors") : Collected(errorOutput); }

private:
    /// The ends that the child reads and writes, for a Conversation.
    struct Pipes {
        int in, out, errors;
    };

    void Start(std::vector<std::string>& command, std::optional<Pipes> pipes, const std::filesystem::path& folder,
               const std::function<void()>& prepare) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        std::fflush(nullptr);
        if ((id = fork()) != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const bool ready = pipes ? dup2(pipes->in, STDIN_FILENO) >= 0 && dup2(pipes->out, STDOUT_FILENO) >= 0 &&
                                       dup2(pipes->errors, STDERR_FILENO) >= 0
                                 : freopen((files.Path() / "in").c_str(), "r", stdin) &&
                                       freopen((files.Path() / "out").c_str(), "w", stdout) &&
                                       freopen((files.Path() / "errors").c_str(), "w", stderr);
        if (ready && (folder.empty() || chdir(folder.c_str()) == 0)) {
            if (prepare) prepare();
            execvp(arguments[0], arguments.data());
        }
        _exit(127);
    }

    void Collect(int from, std::string& into) {
        char bytes[4096];
        for (ssize_t count = 0; (count = read(from, bytes, sizeof bytes)) > 0;) {
            const std::lock_guard hold(collecting);
            into.append(bytes, static_cast<size_t>(count));
        }
        close(from);
    }
    std::string Collected(const std::string& from) const {
        const std::lock_guard hold(collecting);
        return from;
    }

    TemporaryFolder files;
    pid_t id = 0;
    int status = 0;
    int input = -1;
    mutable std::mutex collecting;
    std::string output, errorOutput;
    std::vector<std::thread> readers;
};

}  // namespace Testing
