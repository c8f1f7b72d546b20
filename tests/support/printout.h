#pragma once
// Helpers of the tests that print: a small table of items to list, and readers of what the devices
// write (PDF text through pdftotext, a workbook's parts through unzip).

#include "support/testdb.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace print_testing {

// Output of a program run to the end (empty, and a failed test, when it cannot run).
inline QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().data();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfText(const QString& path) {
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

inline int pdfPages(const QString& path) {
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

inline QString zipEntry(const QString& path, const QString& entry) {
    return runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), path, entry});
}

// A table of items: codes, descriptions, values with cents, dates and notes.
inline void createItems(const std::function<void(const QString&)>& exec, int rows) {
    exec(QStringLiteral("CREATE TABLE item_listagem (codigo integer PRIMARY KEY, "
                        "descricao varchar(60), grupo varchar(10), valor numeric(12,2), "
                        "data_cadastro date, observacao text)"));
    exec(QStringLiteral("INSERT INTO item_listagem SELECT g, 'Item ' || g, "
                        "CASE WHEN g <= %1 / 2 THEN 'A' ELSE 'B' END, g * 1000.5, "
                        "date '2024-03-01' + g, CASE WHEN g % 2 = 0 THEN 'Nota de ' || g END "
                        "FROM generate_series(1, %1) g")
             .arg(rows));
}

} // namespace print_testing
