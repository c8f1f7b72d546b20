#pragma once
// Base of the report-option windows: "Visualiza" and "Imprime" run the derived window's
// handlers one at a time, allowed by the user's print right.

#include <QDialog>
#include <QPrinter>
#include <functional>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;

namespace compras {

class TF_Print_Form : public QDialog {
    Q_OBJECT
public:
    explicit TF_Print_Form(QWidget* parent = nullptr, const QString& name = QString());
    ~TF_Print_Form() override;

    void retranslateUi();

    QToolBar* ToolBar1;
    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Visualiza1;
    QAction* Imprime1;
    QAction* Sair1;
    // The printer the print dialog sets up (PrintDialog1 shows it).
    QPrinter* Printer;
    // Where the derived window puts its controls (below the tool bar).
    QWidget* Body;

    // The derived window's own handlers of the two buttons, run by the protected ones.
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    // A view or print action is running.
    bool BotaoClicado = false;

    // Runs the kept handler once at a time: a click while one runs is ignored.
    void VisualizaProtegido(QObject* sender);
    void ImprimeProtegido(QObject* sender);
    // Opens the print dialog; false when the user cancels.
    bool PrintDialog1Execute();
    // For derived windows that add a configuration button.
    void B_ConfiguraClick();

    virtual void FormShow();
    virtual void B_SairClick();

protected:
    // The derived window's view and print actions.
    virtual void B_VisualizaClick() {}
    virtual void B_ImprimeClick() {}

    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void runProtected(const std::function<void()>& handler);
    void FormKeyEnter();
};

} // namespace compras
