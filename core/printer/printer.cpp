#include "printer/printer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sift {

std::string Printer::flush() {
  if (job_.empty()) return "";
  std::string job;
  job.swap(job_);
  return deliver(job);
}

std::string MemoryPrinter::deliver(const std::string& job) {
  if (!fail_with.empty()) return fail_with;
  jobs.push_back(job);
  return "";
}

std::string MemoryPrinter::all() const {
  std::string out;
  for (const auto& j : jobs) out += j;
  return out;
}

namespace {

std::string write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::strerror(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return "";
}

}  // namespace

std::string FilePrinter::deliver(const std::string& job) {
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return "Printer: cannot open " + path_ + ": " + std::strerror(errno);
  std::string err = write_all(fd, job);
  if (::close(fd) != 0 && err.empty()) err = std::strerror(errno);
  if (!err.empty()) return "Printer: cannot write " + path_ + ": " + err;
  return "";
}

std::string CommandPrinter::deliver(const std::string& job) {
  const std::string& name = label_;
  if (argv_.empty()) return "Printer: no command";
  int pipefd[2];
  if (::pipe2(pipefd, O_CLOEXEC) != 0) return std::string("Printer: ") + std::strerror(errno);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipefd[0], STDIN_FILENO);
  // The command must not draw on our screen.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<char*> argv;
  for (const auto& a : argv_) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipefd[0]);
  if (rc != 0) {
    ::close(pipefd[1]);
    return "Printer: cannot run " + name + ": " + std::strerror(rc);
  }

  // A command that exits early must not kill us with SIGPIPE.
  struct sigaction ignore {}, old {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &old);
  std::string err = write_all(pipefd[1], job);
  ::close(pipefd[1]);
  sigaction(SIGPIPE, &old, nullptr);

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
    return "Printer: cannot run " + name + ": command not found";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "Printer: " + name + " failed (status " +
           std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)) + ")";
  if (!err.empty()) return "Printer: cannot write to " + name + ": " + err;
  return "";
}

std::unique_ptr<Printer> printer_from_environment() {
  const char* spec = std::getenv("SIFT_PRINTER");
  if (spec == nullptr || *spec == '\0')
    return std::make_unique<CommandPrinter>(std::vector<std::string>{"lp", "-s", "-o", "raw"}, "lp");
  if (*spec == '|')
    return std::make_unique<CommandPrinter>(std::vector<std::string>{"/bin/sh", "-c", spec + 1}, spec + 1);
  return std::make_unique<FilePrinter>(spec);
}

}  // namespace sift
