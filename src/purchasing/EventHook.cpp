/*
 * Adapts a Qt event filter to a callback: onEvent creates a hook that installs itself on the
 * target and passes on the events of one type.
 */
#include "EventHook.h"

#include "data/guard.h"

namespace compras::purchasing {

namespace {

class EventHook : public QObject {
public:
    EventHook(QObject* target, QEvent::Type type, std::function<bool(QEvent*)> handler)
        : QObject(target), type_(type), handler_(std::move(handler)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != type_ || watched != parent())
            return false;
        bool swallow = false;
        // `swallow` changes only if the handler returns, so a handler that throws leaves it false
        // and the target still gets the event.
        data::guarded([&] { swallow = handler_(e); });
        return swallow;
    }

private:
    QEvent::Type type_;
    std::function<bool(QEvent*)> handler_;
};

} // namespace

QObject* onEvent(QObject* target, QEvent::Type type, std::function<bool(QEvent*)> handler) {
    return new EventHook(target, type, std::move(handler));
}

} // namespace compras::purchasing
