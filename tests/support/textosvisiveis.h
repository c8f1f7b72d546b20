#pragma once
// The run-time side of the translation check: which texts a window shows, and whether each went
// through Qt's translator. A caption set as a plain literal stays Portuguese whatever the language
// although the translation files are complete; comparing what a window shows in Portuguese with
// what it shows in another language, and asking whether the translator was asked for the text,
// finds it.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTranslator>

class QWidget;

namespace testing_support {

// One caption a user reads: the widget (or its window), what part of it, and the text.
struct TextoVisivel {
    const QObject* dono;
    QString onde; // "objectName:kind[index]" for the report
    QString texto;
};

// The captions of a window and of its visible children: window titles, labels, buttons, group
// titles, tabs, the non-editable choices of combo boxes and the column titles of grids. Values
// from the data (data-bound labels and editors, grid cells) are not captions and are left out.
QList<TextoVisivel> textosVisiveis(QWidget* janela);

// The captions narrower than their text (labels on one line, buttons, column titles): clipped,
// as "nviar Invitacione" was.
QStringList legendasCortadas(QWidget* janela);

// Installed above every other translator, it notes each text the screens ask to translate and
// lets the others answer. Call reinstala() after a switch of language (newer translators are asked
// first).
class TextosTraduzidos : public QTranslator {
public:
    TextosTraduzidos();
    ~TextosTraduzidos() override;
    void reinstala();
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool pedido(const QString& texto) const;

private:
    mutable QSet<QString> pedidos_;
};

// The captions that read the same in `outro` as in `portugues` and were never asked of the
// translator: texts that do not follow the language. Captions without letters, and those in
// `iguais` (names that every language writes the same), are not counted.
QStringList naoTraduzidos(const QList<TextoVisivel>& portugues, const QList<TextoVisivel>& outro,
                          const TextosTraduzidos& traduzidos, const QSet<QString>& iguais = {});

} // namespace testing_support
