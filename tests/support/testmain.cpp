// Test programs run Qt headless and answer dialogs from scripts.

#include "scriptedui.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    testing_support::ScriptedUi::install();
    return RUN_ALL_TESTS();
}
