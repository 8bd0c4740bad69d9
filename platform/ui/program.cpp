/*
 * Runs a program in two steps: create its forms, then run the application's message loop, and show
 * any exception that escapes either step.
 */
#include "platform/ui/program.h"

#include "platform/ui/forms.h"

#include <exception>

void RunProgram(const std::function<void()>& createForms) {
    try {
        createForms();
        Application()->Run();
    } catch (const std::exception& e) {
        Application()->ShowException(e);
    } catch (...) {
        Application()->ShowException(QString());
    }
}
