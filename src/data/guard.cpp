/*
 * Keeps one handler for the whole process and sends it what guarded() catches, falling back to the
 * log when none is set.
 */
#include "guard.h"

#include "errors.h"

#include <QtGlobal>

namespace compras::data {

namespace {
// Created on first use, so a handler can be installed even during static initialization.
ExceptionHandler& current() {
    static ExceptionHandler h;
    return h;
}
} // namespace

void setExceptionHandler(ExceptionHandler handler) {
    current() = std::move(handler);
}

// `e` must not be null. Rethrowing is how its type is found.
void handleException(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const Abort&) {
        return; // the silent exception
    } catch (...) {
    }
    if (current()) {
        // A failing handler must not take the host down either.
        try {
            // Even an Abort thrown by the handler is logged here.
            current()(e);
        } catch (const std::exception& again) {
            qWarning("Unhandled error while reporting an error: %s", again.what());
        } catch (...) {
            qWarning("Unhandled error while reporting an error");
        }
        return;
    }
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        qWarning("Unhandled error: %s", ex.what());
    } catch (...) {
        qWarning("Unhandled error of unknown kind");
    }
}

} // namespace compras::data
