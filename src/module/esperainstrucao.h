#pragma once
// The progress of a statement that takes long. A moment after a statement starts to be waited
// for, a small window tells the user that the database is working and offers to cancel; it goes
// when the statement ends. While it shows it is modal, so the rest of the module waits for it
// (the window the statement belongs to can be neither used nor closed meanwhile); "Cancelar"
// asks the server to cancel the statement, which then fails with the catalogue's "A operação foi
// cancelada.".

#include <QDialog>

class QLabel;
class QPushButton;

namespace compras::data {
class Database;
}

namespace compras {

class EsperaInstrucao : public QDialog {
    Q_OBJECT
public:
    explicit EsperaInstrucao(QWidget* parent = nullptr);

    // Makes the window the wait handler of `db`, shown once a statement has run `atrasoMs`.
    static void instala(data::Database& db, int atrasoMs = 700);

    QLabel* lblMensagem;
    QPushButton* btnCancelar;

    // One turn of the wait: shows the window once the delay passed and lets the user act on it;
    // false once the user cancelled.
    bool aguarda(qint64 decorridoMs, int atrasoMs);
    void termina();

protected:
    void changeEvent(QEvent* e) override;
    void reject() override;

private:
    void retranslateUi();
    bool cancelado_ = false;
};

} // namespace compras
