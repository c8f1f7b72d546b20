/*
 * Covers a window with a message and a turning spinner. The constructor prepares labels, frames
 * and timer but shows nothing; ExecutaLoading sets the look and position, starts the timer and
 * paints. Both it and the timer advance the picture through nextFrame. Timer ticks need event
 * processing, so the spinner stands still while the caller blocks the thread.
 */
#include "U_Loading.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QtMath>

namespace compras {

namespace {

constexpr int kFrames = 12;
constexpr int kFrameSize = 48;
constexpr int kDesignOpacity = 200;

// A spinner drawn at run time: twelve spokes with the bright one moving round.
QList<QPixmap> spinnerFrames() {
    QList<QPixmap> frames;
    for (int f = 0; f < kFrames; ++f) {
        QPixmap pm(kFrameSize, kFrameSize);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kFrameSize / 2.0, kFrameSize / 2.0);
        for (int s = 0; s < kFrames; ++s) {
            // Counts how far a spoke trails the bright one; adding kFrames keeps the dividend
            // positive. In frame 0, spoke 11 has age 1 and opacity 11/12, spoke 1 has age 11 and
            // opacity 1/12.
            const int age = (f - s + kFrames) % kFrames;
            QColor c(Qt::white);
            c.setAlphaF(1.0 - age / double(kFrames));
            p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap));
            const double a = qDegreesToRadians(s * 360.0 / kFrames);
            p.drawLine(QPointF(10 * qCos(a), 10 * qSin(a)), QPointF(20 * qCos(a), 20 * qSin(a)));
        }
        frames << pm;
    }
    return frames;
}

} // namespace

TF_Loading::TF_Loading(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("F_Loading"));
    setWindowOpacity(kDesignOpacity / 255.0);
    pnlMsg = new QLabel(this);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    pnlMsg->setAlignment(Qt::AlignCenter);
    pnlMsg->setAutoFillBackground(true);
    pnlMsg->setWordWrap(true);
    imgLoading = new QLabel(pnlMsg);
    imgLoading->setObjectName(QStringLiteral("imgLoading"));
    imgLoading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cxImageCollection1 = spinnerFrames();
    timer_->setInterval(80);
    connect(timer_, &QTimer::timeout, this, [this] { nextFrame(); });
    retranslateUi();
}

void TF_Loading::retranslateUi() {
    setWindowTitle(tr("F_Loading"));
    pnlMsg->setText(tr("Por favor aguarde. Processanando as informações..."));
    imgLoading->setToolTip(tr("por favor aguarde"));
}

void TF_Loading::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(e);
}

void TF_Loading::ExecutaLoading(QWidget* AOwner, const QString& AMensagem, int ATransparencia,
                                const QColor& ACorFundo) {
    setWindowOpacity(qBound(0, ATransparencia, 255) / 255.0);
    pnlMsg->setText(AMensagem);
    QPalette pal = pnlMsg->palette();
    pal.setColor(QPalette::Window, ACorFundo);
    // Keeps the text readable on whatever background was passed: white on dark, black on light.
    pal.setColor(QPalette::WindowText, ACorFundo.lightness() < 128 ? Qt::white : Qt::black);
    pnlMsg->setPalette(pal);
    // The overlay is a window of its own, so it needs screen coordinates. Without an owner it
    // keeps its present geometry.
    if (AOwner)
        setGeometry(QRect(AOwner->mapToGlobal(QPoint(0, 0)), AOwner->size()));
    pnlMsg->setGeometry(rect());
    // The point size is -1 for a font set in pixels, hence the fallback.
    const int fontSize =
        pnlMsg->font().pointSize() > 0 ? pnlMsg->font().pointSize() : pnlMsg->font().pixelSize();
    imgLoading->setGeometry(0, height() / 2 + fontSize, width(), kFrameSize);
    frame_ = 0;
    nextFrame();
    timer_->start();
    show();
    // Paints now instead of waiting for the event loop, which a busy caller may not reach for a
    // while.
    repaint();
}

void TF_Loading::nextFrame() {
    if (cxImageCollection1.isEmpty())
        return;
    imgLoading->setPixmap(cxImageCollection1[frame_ % cxImageCollection1.size()]);
    ++frame_;
}

} // namespace compras
