/*
 * Keeps the user informed during a long database statement and carries a wish to cancel back to
 * the connection. instala hangs two handlers on the database: one calls aguarda for each turn of
 * the wait, the other calls termina at its end. A click reaches reject, which sets cancelado_, and
 * aguarda returns that flag inverted as its answer.
 */
#include "esperainstrucao.h"

#include "data/database.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace compras {

EsperaInstrucao::EsperaInstrucao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EsperaInstrucao"));
    setWindowModality(Qt::ApplicationModal);
    // With CustomizeWindowHint just the parts named here are drawn, so the title bar has no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setWordWrap(true);
    layout->addWidget(lblMensagem);
    btnCancelar = new QPushButton(this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    layout->addWidget(btnCancelar, 0, Qt::AlignRight);
    connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    resize(360, 110);
    retranslateUi();
}

void EsperaInstrucao::retranslateUi() {
    setWindowTitle(tr("Aguarde"));
    lblMensagem->setText(tr("O banco de dados ainda está trabalhando. Aguarde ou cancele a "
                            "operação."));
    btnCancelar->setText(tr("Cancelar"));
}

void EsperaInstrucao::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(e);
}

void EsperaInstrucao::reject() {
    // Esc and the button cancel the statement; the window stays until the statement ends.
    cancelado_ = true;
    btnCancelar->setEnabled(false);
}

bool EsperaInstrucao::aguarda(qint64 decorridoMs, int atrasoMs) {
    if (decorridoMs < atrasoMs)
        return !cancelado_;
    if (!isVisible()) {
        // A hidden window means that a new wait begins, so a cancel left from an earlier one must
        // not stop this statement.
        cancelado_ = false;
        btnCancelar->setEnabled(true);
        show();
        raise();
    }
    // Handles events for up to 50 ms per turn. Without it the window would neither paint nor
    // receive the click, as this thread is busy waiting. The flag is read afterwards to catch a
    // click from this same turn.
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    return !cancelado_;
}

void EsperaInstrucao::termina() {
    hide();
    cancelado_ = false;
}

void EsperaInstrucao::instala(data::Database& db, int atrasoMs) {
    // One window per database, created when first needed and going with the database.
    auto janela = std::make_shared<QPointer<EsperaInstrucao>>();
    db.onWait = [&db, janela, atrasoMs](qint64 decorrido) {
        // Returning before the window is created spares short statements the cost of building it.
        if (decorrido < atrasoMs)
            return true;
        if (!*janela) {
            *janela = new EsperaInstrucao();
            // A widget cannot have a plain QObject as its parent, so its lifetime is tied to the
            // database by signal. The QPointer turns null once the window is gone, which the
            // handlers test.
            QObject::connect(&db, &QObject::destroyed, janela->data(), &QObject::deleteLater);
        }
        return (*janela)->aguarda(decorrido, atrasoMs);
    };
    db.onWaitEnd = [janela] {
        if (*janela)
            (*janela)->termina();
    };
}

} // namespace compras
