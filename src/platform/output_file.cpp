#include "platform/output_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/stop_signals.h"

namespace plyx {

int OpenOutputFile(const std::string& path, Opening opening, Links links) {
  // Without O_NONBLOCK, opening a FIFO waits for a reader, for ever if none
  // comes; with it the open fails at once (ENXIO), as does any open that
  // would wait for a device.
  int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  flags |= opening == Opening::Append ? O_APPEND : O_TRUNC;
  if (links == Links::NotFollowed) flags |= O_NOFOLLOW;
  return open(path.c_str(), flags, 0666);
}

bool WriteWhole(int fd, std::string_view bytes) {
  // A FIFO whose reader has gone answers a write with SIGPIPE, a file past
  // the size limit with SIGXFSZ; either would end the program. They are
  // held back for the write, and the one the write caused is taken away.
  sigset_t held, before;
  sigemptyset(&held);
  sigaddset(&held, SIGPIPE);
  sigaddset(&held, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &held, &before);
  std::size_t done = 0;
  bool written = true;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN && !StopRequested()) {
      // A slow reader or printer slows the game down, as a slow printer
      // does; the wait ends early only for a stop signal.
      WaitForOutput(fd);
    } else {
      written = false;  // a full disk, a reader gone, Ctrl-C while the reader stalls
      if (n == 0) errno = EIO;
      break;
    }
  }
  if (!written && (errno == EPIPE || errno == EFBIG)) {
    const int why = errno;
    sigset_t caused;
    sigemptyset(&caused);
    sigaddset(&caused, why == EPIPE ? SIGPIPE : SIGXFSZ);
    struct timespec now {};
    sigtimedwait(&caused, nullptr, &now);
    errno = why;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return written;
}

}  // namespace plyx
