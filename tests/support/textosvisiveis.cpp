/*
 * Collects the captions of a window, finds those that are cut off, and tells which ones ignore the
 * language. textosVisiveis() is run on the same window before and after a switch of language, and
 * naoTraduzidos() compares the two lists by widget and place. TextosTraduzidos must be installed
 * while the captions are being set, because it learns of a text only when Qt asks for its
 * translation. Controls that show data are skipped throughout.
 */
#include "textosvisiveis.h"

#include "data/datasetmodel.h"
#include "data/dbcontrols.h"
#include "data/dbradiogroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

namespace testing_support {

namespace {

// The number in the label is the logical section, so hidden columns leave gaps: with column 1
// hidden, the labels run coluna[0], coluna[2]. The owner recorded is the header, while the name is
// that of its view.
void titulosColunas(QHeaderView* h, const QString& nome, QList<TextoVisivel>& r) {
    if (!h || !h->model() || h->isHidden())
        return;
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i))
            continue;
        r.append({h, nome + QStringLiteral(":coluna[%1]").arg(i),
                  h->model()->headerData(i, h->orientation()).toString()});
    }
}

// Data-bound controls show values, not captions; a data check box's caption is a caption.
bool mostraDado(const QWidget* w) {
    return qobject_cast<const compras::data::DBText*>(w) ||
           qobject_cast<const compras::data::DBLookupComboBox*>(w) ||
           qobject_cast<const compras::data::DBComboBox*>(w);
}

} // namespace

// isVisibleTo() asks whether a child would show if `janela` did, so the window itself may still be
// hidden; `janela` is taken without that test.
QList<TextoVisivel> textosVisiveis(QWidget* janela) {
    QList<TextoVisivel> r;
    QList<QWidget*> widgets{janela};
    widgets += janela->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w != janela && !w->isVisibleTo(janela))
            continue;
        if (mostraDado(w))
            continue;
        // Unnamed widgets of one class get the same label here, which is why the owner is part of
        // the key in naoTraduzidos().
        const QString nome = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        // Outside the chain below, because a window may have a title and also be one of the kinds
        // that follow.
        if (w->isWindow())
            r.append({w, nome + QStringLiteral(":titulo"), w->windowTitle()});
        if (auto* l = qobject_cast<QLabel*>(w))
            r.append({w, nome + QStringLiteral(":texto"), l->text()});
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            r.append({w, nome + QStringLiteral(":texto"), b->text()});
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            r.append({w, nome + QStringLiteral(":titulo"), g->title()});
        else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                r.append({w, nome + QStringLiteral(":aba[%1]").arg(i), t->tabText(i)});
        } else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable()) {
            for (int i = 0; i < c->count(); ++i)
                r.append({w, nome + QStringLiteral(":item[%1]").arg(i), c->itemText(i)});
        } else if (auto* v = qobject_cast<QTableView*>(w))
            titulosColunas(v->horizontalHeader(), nome, r);
        else if (auto* arvore = qobject_cast<QTreeView*>(w))
            titulosColunas(arvore->header(), nome, r);
    }
    return r;
}

// Reports two kinds of cut: a control narrower than its size hint, and one that ends beyond its
// parent. QRect::right() is x + width - 1, so x = 10 with width 90 gives 99 and fits a parent of
// 100, while width 91 gives 100 and is reported as 101 > 100.
QStringList legendasCortadas(QWidget* janela) {
    static const QRegularExpression letra(QStringLiteral("\\p{L}"));
    QStringList r;
    QList<QWidget*> widgets{janela};
    widgets += janela->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if ((w != janela && !w->isVisibleTo(janela)) || mostraDado(w))
            continue;
        QString texto;
        // A wrapping label can grow downwards, so its width says nothing. It leaves `texto` empty,
        // and both checks then fail for want of a letter.
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
            texto = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texto = b->text();
        if (texto.contains(letra) && w->width() < w->sizeHint().width())
            r << QStringLiteral("%1 \"%2\": %3 < %4")
                     .arg(w->objectName(), texto)
                     .arg(w->width())
                     .arg(w->sizeHint().width());
        // A caption reaching past its parent's right edge is cut by the parent.
        if (QWidget* pai = w->parentWidget(); texto.contains(letra) && pai && w != janela &&
                                              w->geometry().right() >= pai->width())
            r << QStringLiteral("%1 \"%2\": %3 > %4 (%5)")
                     .arg(w->objectName(), texto)
                     .arg(w->geometry().right() + 1)
                     .arg(pai->width())
                     .arg(pai->objectName());
        auto* v = qobject_cast<QTableView*>(w);
        QHeaderView* h = v ? v->horizontalHeader() : nullptr;
        if (!h || !h->model() || h->isHidden())
            continue;
        for (int i = 0; i < h->count(); ++i) {
            // A column of width 0 is treated as hidden, not as clipped.
            if (h->isSectionHidden(i) || h->sectionSize(i) == 0)
                continue;
            const QString titulo = h->model()->headerData(i, Qt::Horizontal).toString();
            if (titulo.contains(letra) && h->sectionSize(i) < h->sectionSizeHint(i))
                r << QStringLiteral("%1 coluna \"%2\": %3 < %4")
                         .arg(w->objectName(), titulo)
                         .arg(h->sectionSize(i))
                         .arg(h->sectionSizeHint(i));
        }
    }
    return r;
}

TextosTraduzidos::TextosTraduzidos() {
    QCoreApplication::installTranslator(this);
}

TextosTraduzidos::~TextosTraduzidos() {
    QCoreApplication::removeTranslator(this);
}

// Qt asks the translator installed last first, so removing and installing again puts this one back
// in front.
void TextosTraduzidos::reinstala() {
    QCoreApplication::removeTranslator(this);
    QCoreApplication::installTranslator(this);
}

// The null string makes Qt go on to the next translator. The context is ignored: a text requested
// in one context counts as requested wherever it is shown.
QString TextosTraduzidos::translate(const char*, const char* sourceText, const char*, int) const {
    if (sourceText)
        pedidos_.insert(QString::fromUtf8(sourceText));
    return QString();
}

// Tries the exact text first, then each requested text with placeholders as a pattern: "Processo
// %1 de %2" accepts "Processo 12 de 2024".
bool TextosTraduzidos::pedido(const QString& texto) const {
    if (pedidos_.contains(texto))
        return true;
    // A text with placeholders shows with its values in them.
    static const QRegularExpression marca(QStringLiteral("%\\d"));
    for (const QString& p : pedidos_) {
        if (!p.contains(marca))
            continue;
        QStringList partes = p.split(marca);
        // The fixed parts are escaped so that a dot or a parenthesis in a caption stands for
        // itself.
        for (QString& parte : partes)
            parte = QRegularExpression::escape(parte);
        // The anchors demand the whole text, and the dot matches line breaks because a value may
        // span lines.
        const QRegularExpression modelo(QStringLiteral("\\A") + partes.join(QStringLiteral(".*")) +
                                            QStringLiteral("\\z"),
                                        QRegularExpression::DotMatchesEverythingOption);
        if (modelo.match(texto).hasMatch())
            return true;
    }
    return false;
}

QStringList naoTraduzidos(const QList<TextoVisivel>& portugues, const QList<TextoVisivel>& outro,
                          const TextosTraduzidos& traduzidos, const QSet<QString>& iguais) {
    static const QRegularExpression letra(QStringLiteral("\\p{L}"));
    // The owner serves as identity and is not dereferenced. Both lists must come from the same
    // living widgets, since a caption without a counterpart in `portugues` is skipped.
    QHash<QPair<const QObject*, QString>, QString> antes;
    for (const TextoVisivel& t : portugues)
        antes.insert({t.dono, t.onde}, t.texto);
    QStringList r;
    for (const TextoVisivel& t : outro) {
        const auto it = antes.constFind({t.dono, t.onde});
        // A single character is a symbol ("X", "+"), not a word.
        if (it == antes.constEnd() || *it != t.texto || t.texto.trimmed().size() < 2 ||
            !t.texto.contains(letra) || iguais.contains(t.texto) || traduzidos.pedido(t.texto))
            continue;
        r << t.onde + QStringLiteral(": \"") + t.texto + QLatin1Char('"');
    }
    return r;
}

} // namespace testing_support
