#pragma once

#include <exception>

// Thrown where the program must end at once (after a fatal message has been shown).
// main() and the application's event dispatch catch it and quit without writing anything.
class ProgramEnd : public std::exception {
public:
    const char* what() const noexcept override { return "program end"; }
};
