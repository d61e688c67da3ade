#include "NetworkGate.h"

void NetworkGate::decide(bool open) {
    if (state_ != State::Undecided)
        return;
    state_ = open ? State::Open : State::Closed;
    // A step may open another address, which then runs at once.
    const std::vector<std::function<void()>> waiting = std::move(waiting_);
    waiting_.clear();
    for (const std::function<void()>& step : waiting)
        step();
}

void NetworkGate::whenDecided(std::function<void()> step) {
    if (state_ == State::Undecided)
        waiting_.push_back(std::move(step));
    else
        step();
}
