#include "engine/app/Application.h"

#include <csignal>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {
bool quitting = false;
bool quitRequested = false;
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) { stopSignal = signal; }
}  // namespace

Event<>& Application::quitting() {
    static Event<> event;
    return event;
}

bool Application::IsQuitting() { return engine::quitting; }
void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested || stopSignal != 0; }
int Application::StopSignal() { return stopSignal; }

void Application::HandleStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // The first signal asks for a clean stop; the default comes back for a second one.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void Application::NotifyQuitting() {
    if (engine::quitting) return;
    engine::quitting = true;
    quitting().Invoke();
}

void Application::OpenURL(const std::string& url) {
    // Only web addresses, and handed over as one argument: never through a shell.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        LogWarning("OpenURL: not a web address: " + url);
        return;
    }
    if (isHeadless) {
        Log("OpenURL " + url);
        return;
    }
    pid_t pid;
    char arg0[] = "xdg-open";
    std::string copy = url;
    char* argv[] = {arg0, copy.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log("OpenURL " + url);
        return;
    }
    // Reap it when done without blocking the frame loop for long.
    int status;
    waitpid(pid, &status, WNOHANG);
}

void Application::Reset() {
    engine::quitting = false;
    quitRequested = false;
    stopSignal = 0;
    quitting().RemoveAllListeners();
}

}  // namespace engine
