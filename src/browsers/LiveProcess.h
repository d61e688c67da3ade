#pragma once

// Whether a process of this id runs on this machine (one owned by another user counts).
bool isLiveProcess(int pid);
