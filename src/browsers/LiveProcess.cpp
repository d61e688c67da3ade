/*
 * Signal 0 probes the process without delivering anything, and EPERM means it exists.
 */
#include "browsers/LiveProcess.h"

#include <cerrno>
#include <signal.h>

bool isLiveProcess(int pid) {
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}
