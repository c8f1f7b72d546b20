#pragma once
// What the single windows of both families share: the close button, Esc to close (through the
// context menu), pending messages processed on creation and the window's Enter rule. A template
// because each single window sits on its own family's plain window base.

#include "FormBase.h"

#include <QMenu>

namespace compras::framework {

// Creates B_Sair at the end of the toolbar and PopupMenu3 with Sair1 (Esc).
void criaSair(FormBase* form, ToolbarStrip& toolbar, TSpeedButton*& B_Sair, QMenu*& PopupMenu3,
              TMenuItem*& Sair1);
// Lets pending window messages be processed (the creation handler of the single windows).
void processaMensagens();

template <class GlobalForm> class SingleFormBase : public GlobalForm {
public:
    TSpeedButton* B_Sair;
    QMenu* PopupMenu3;
    TMenuItem* Sair1;

protected:
    SingleFormBase(QWidget* parent, const QString& name, EnterRule enter)
        : GlobalForm(parent, name), enter_(enter) {
        criaSair(this, this->toolbar, B_Sair, PopupMenu3, Sair1);
        onClick(B_Sair, this, [this] { B_SairClick(); });
    }

    void FormCreate() override { processaMensagens(); }
    bool FormKeyPress(QKeyEvent* e) override { return this->applyEnterRule(enter_, e); }
    virtual void B_SairClick() { this->close(); }

private:
    EnterRule enter_;
};

} // namespace compras::framework
