#pragma once

#include <QString>
#include <functional>
#include <vector>

class Dialogs;
class SchemeHandlers;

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

// Opens addresses with the desktop's handler for their scheme.
class DefaultBrowser {
public:
    DefaultBrowser(Dialogs& dialogs, SchemeHandlers& handlers, NetworkGate& gate);

    // Refused with a message when the gate is closed; while it is undecided, the address waits
    // for its decision. Refuses an address without ":". The text before the first ":" is the
    // scheme; a scheme the desktop has no handler for opens nothing and shows nothing. An
    // address too long to hand to a program is refused with a message at once: false then.
    bool open(const QString& address);

private:
    Dialogs& dialogs_;
    SchemeHandlers& handlers_;
    NetworkGate& gate_;
};
