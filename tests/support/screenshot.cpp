/*
 * Saves a picture of the window that holds a widget, first showing it and running the event loop a
 * few times so that pending layout and painting are done before the grab.
 */
#include "screenshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace testing_support {

QString screenshot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("COMPRAS_SCREENSHOT_DIR");
    if (dir.isEmpty() || !w)
        return QString();
    QDir().mkpath(dir);
    QWidget* window = w->window();
    window->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    window->grab().save(path);
    return path;
}

} // namespace testing_support
