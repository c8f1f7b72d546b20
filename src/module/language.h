#pragma once
// The language dispatcher: languages 1 Portuguese (the texts as written), 2 Spanish, 3 English.
// Switching installs the translations of every layer (:/i18n/*_<lang>.qm) and Qt's own for the
// language; Qt then tells every open window, which re-translates its texts.

#include <QHash>
#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

namespace compras {

class TsiLangDispatcher : public QObject {
    Q_OBJECT
public:
    explicit TsiLangDispatcher(QObject* parent = nullptr);
    ~TsiLangDispatcher() override;

    // "Portuguese", "Spanish", "English" (numbered from 1).
    static QStringList langNames();
    int activeLanguage() const { return active_; }
    // Out-of-range numbers select Portuguese.
    void setActiveLanguage(int language);

signals:
    void languageChanged(int language);

private:
    void removeTranslators();
    void installQtTranslations(int language);
    int active_ = 1;
    bool installed_ = false; // the translators of active_ are in place
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// The grid's own texts (captions of empty views, summary names ...), read from the optional file
// "traducaodevexpress.ini" beside the host executable. The file names its languages in a
// [Languages] section (0=..., 1=...) and holds one section per language with id=text entries.
class GridLocalizer {
public:
    // Loads the file and selects the language at `index` (clamped to those present); false when
    // the file does not exist (the built-in texts stay).
    bool load(const QString& path, int index);
    bool active() const { return active_; }
    QString language() const { return language_; }
    QString text(const QString& id, const QString& fallback) const;
    // The localizer the grids ask (owned by the data module; null before the module loads).
    static GridLocalizer* current();
    static void setCurrent(GridLocalizer* l);

private:
    bool active_ = false;
    QString language_;
    QHash<QString, QString> texts_;
};

} // namespace compras
