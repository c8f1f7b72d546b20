#pragma once
// Events Qt gives no signal for, handed to a screen's handler: a label clicked, a list entered or
// left, a panel resized, a key in one control (the handlers the suite's screens hang on OnClick
// of a label, OnEnter, OnExit, OnResize and OnKeyDown).

#include <QEvent>
#include <QObject>
#include <functional>

namespace compras::purchasing {

// Runs `handler` on every event of `type` that `target` receives, before the target itself does;
// the handler returns true to swallow the event. It runs guarded: a failure reaches the error
// form and the event goes on. The hook returned is a child of the target and goes with it; a
// window deletes the hooks that call its handlers first thing in its destructor, since controls
// being destroyed still receive focus and resize events.
QObject* onEvent(QObject* target, QEvent::Type type, std::function<bool(QEvent*)> handler);

} // namespace compras::purchasing
