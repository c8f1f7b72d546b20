#pragma once
// The preview window of the module's reports: the report viewer with paging, a page-number
// edit with its keys, zoom entries, printing and a status line.

#include <QDialog>

class QAction;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace compras {

namespace report {
class Report;
class ReportViewer;
} // namespace report

class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);

    // Shows the report in the viewer, modally.
    void Execute(report::Report& report);
    void retranslateUi();

    // Whether the report has been generated for this showing.
    bool Executed = false;

    report::ReportViewer* ppViewer1;
    QLabel* L_Status;
    QToolBar* ToolBar1;
    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QGroupBox* pnlPaginacao;
    QToolButton* SpeedButton3; // first page
    QToolButton* SpeedButton4; // previous page
    QToolButton* SpeedButton5; // next page
    QToolButton* SpeedButton6; // last page
    QLineEdit* NumEdit1;       // page number
    QGroupBox* pnlZoom;
    QComboBox* AdrockComboBox1;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* Irparapagina1;
    QAction* Zoom1;
    QAction* Sair1;

    // Handlers.
    virtual void FormShow();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // Keys of the page-number edit; true when the key was used.
    bool NumEdit1KeyDown(QKeyEvent* e);
    void AdrockComboBox1Change();
    void B_ImprimeClick();
    void B_SairClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void ppViewer1PageChange(int page);
    void ppViewer1StatusChange(const QString& status);
    void Irparapagina1Click();
    void Zoom1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildUi();
    QWidget* buildPaging();
    QWidget* buildZoom();
    void buildMenu();
};

} // namespace compras
