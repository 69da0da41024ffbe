#pragma once
// A private X server for one test or benchmark: Xvfb picks a free display
// itself (-displayfd) and is stopped with the object, or by the kernel when
// the process that made it ends first (a crash, a time-out's kill).

#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrel::test {

class Xvfb {
public:
    explicit Xvfb(const char* screen = "1600x1200x24")
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // The server ends with the thread that started it; a parent that
            // already went before this line was missed: end at once.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(1);
            // the write end becomes fd 3 (the read end may be fd 3 itself)
            if (fds[0] != 3)
                close(fds[0]);
            if (fds[1] != 3) {
                dup2(fds[1], 3);
                close(fds[1]);
            }
            // hold no pipe of the caller open (a test runner waits for them)
            int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, 0);
                dup2(null, 1);
                dup2(null, 2);
            }
            for (int fd = 4; fd < 1024; ++fd)
                close(fd);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buf[32] = {};
        size_t got = 0;
        while (got < sizeof buf - 1) {
            ssize_t n = read(fds[0], buf + got, sizeof buf - 1 - got);
            if (n <= 0)
                break;
            got += size_t(n);
            if (std::memchr(buf, '\n', got))
                break;
        }
        close(fds[0]);
        if (got > 0 && buf[0] >= '0' && buf[0] <= '9')
            display_ = ":" + std::string(buf, std::strcspn(buf, "\n"));
    }
    ~Xvfb()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace ostrel::test
