#pragma once

#include <functional>
#include <vector>

// Whether addresses may be opened in this run: undecided until the start-up fetch of the
// maker's message page has an outcome, then open (the page arrived) or closed (it failed) for
// the rest of the run.
class NetworkGate {
public:
    enum class State { Undecided, Open, Closed };

    State state() const { return state_; }
    // Decides once; what waited for the decision runs in the order it came.
    void decide(bool open);
    // Runs step once the gate is decided: at once when it is, else when it is decided.
    void whenDecided(std::function<void()> step);

private:
    State state_ = State::Undecided;
    std::vector<std::function<void()>> waiting_;
};
