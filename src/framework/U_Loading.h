#pragma once
// A waiting overlay laid over a window while the caller keeps the thread busy: a translucent
// panel with a message and an animated image. The caller creates it without owner, keeps it
// while it works and releases it on every path.

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPixmap>

class QLabel;
class QTimer;

namespace compras {

class TF_Loading : public QDialog {
    Q_OBJECT
public:
    explicit TF_Loading(QWidget* parent = nullptr);

    // Covers AOwner with the message, at opacity ATransparencia (0 to 255) on ACorFundo, and
    // shows itself painted at once.
    void ExecutaLoading(QWidget* AOwner, const QString& AMensagem, int ATransparencia,
                        const QColor& ACorFundo);
    void retranslateUi();

    QLabel* pnlMsg;
    QLabel* imgLoading;
    // The frames of the animation.
    QList<QPixmap> cxImageCollection1;

protected:
    void changeEvent(QEvent* e) override;

private:
    void nextFrame();
    QTimer* timer_;
    int frame_ = 0;
};

} // namespace compras
