// Test programs run Qt headless and answer dialogs from scripts.

#include "scriptedui.h"
#include "testdb.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {
// Every test case gets a fresh database: the one a test used is dropped when it ends.
class FreshDatabasePerTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        testing_support::TestDatabase::finishTest();
    }
};
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    testing_support::ScriptedUi::install();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDatabasePerTest);
    return RUN_ALL_TESTS();
}
