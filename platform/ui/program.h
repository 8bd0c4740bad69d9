// A program's run, the same for both programs: its windows created, then the message loop.
#pragma once

#include <functional>

// Creates the program's windows and runs the message loop until the main form closes. An
// exception that escapes either is shown by the application object; the program then ends
// as after a normal close (its main frees the windows and returns 0).
void RunProgram(const std::function<void()>& createForms);
