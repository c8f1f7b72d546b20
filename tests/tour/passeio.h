#pragma once
// The steps of the purchasing cycle's scenario, shared by its test and by scripts/tour: each step
// names itself in every failure inside it, and under scripts/tour (COMPRAS_SCREENSHOT_DIR and
// COMPRAS_TOUR_PACE_MS set) the scenario goes at a human pace and saves a numbered picture of the
// windows it shows. In the test neither variable is set: no pauses, no pictures.

#include "support/screenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

class Passeio {
public:
    // The pause between a step's actions (0 in the test).
    static int ritmoMs() { return qEnvironmentVariableIntValue("COMPRAS_TOUR_PACE_MS"); }

    // Lets the events run for the pace's time, so a person watching sees what happened.
    static void pausa(int ms = ritmoMs()) {
        if (ms <= 0)
            return;
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < ms) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
    }

    // The name of the tour's next picture: "NN-nome", numbered in the order taken.
    QString proximaFoto(const QString& nome) {
        return QStringLiteral("%1-%2").arg(++fotos_, 2, 10, QLatin1Char('0')).arg(nome);
    }
    // A picture of the window of `w` (none in the test), after a pause.
    void foto(QWidget* w, const QString& nome) {
        const QString arquivo = proximaFoto(nome);
        if (!qEnvironmentVariableIsSet("COMPRAS_SCREENSHOT_DIR"))
            return;
        pausa();
        screenshot(w, arquivo);
        pausa();
    }

    // Runs one step: every failure inside names it; after a fatal failure the later steps do not
    // run (each needs what the ones before it left).
    void etapa(const QString& nome, const std::function<void()>& passos) {
        if (::testing::Test::HasFatalFailure())
            return;
        ++etapas_;
        const std::string rotulo =
            QStringLiteral("step %1 \"%2\"").arg(etapas_).arg(nome).toStdString();
        SCOPED_TRACE(rotulo);
        std::fprintf(stderr, "[ STEP     ] %s\n", rotulo.c_str());
        passos();
    }

private:
    int fotos_ = 0;
    int etapas_ = 0;
};

} // namespace testing_support
