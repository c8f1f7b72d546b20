#pragma once
// Exceptions must not cross Qt's event loop. Every handler the screens run from an event goes
// through guarded(), which hands anything it throws to the module's exception handler (the
// error form); the silent Abort is swallowed there.

#include <exception>
#include <functional>

namespace compras::data {

using ExceptionHandler = std::function<void(std::exception_ptr)>;

// Installs the handler (nullptr restores the default, which only logs).
void setExceptionHandler(ExceptionHandler handler);
void handleException(std::exception_ptr e);

template <class F> void guarded(F&& f) {
    try {
        f();
    } catch (...) {
        handleException(std::current_exception());
    }
}

// Wraps a callable so that it runs guarded (for signal connections).
template <class F> auto guard(F f) {
    return [f = std::move(f)](auto&&... args) {
        guarded([&] { f(std::forward<decltype(args)>(args)...); });
    };
}

} // namespace compras::data
