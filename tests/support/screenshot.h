#pragma once
// Screenshots for the documentation: scripts/screenshots runs the GUI tests under Xvfb with
// COMPRAS_SCREENSHOT_DIR set; a test calls screenshot() where a window looks as it should.
// Without the variable nothing happens.

#include <QString>

class QWidget;

namespace testing_support {

// Saves the widget's window as <dir>/<name>.png; returns the path (empty when not taking any).
QString screenshot(QWidget* w, const QString& name);

} // namespace testing_support
