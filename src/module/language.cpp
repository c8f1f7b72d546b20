/*
 * Switches the application's translators and supplies the grid's texts from an INI file.
 * setActiveLanguage takes out the previous set, installs Qt's texts and then the module's, and
 * finally emits languageChanged. The grid's texts are independent of that: load fills a table,
 * text answers from it or with the caller's fallback, and the current localizer is a global
 * pointer that owns nothing.
 */
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace compras {

TsiLangDispatcher::TsiLangDispatcher(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

TsiLangDispatcher::~TsiLangDispatcher() {
    removeTranslators();
}

QStringList TsiLangDispatcher::langNames() {
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

void TsiLangDispatcher::removeTranslators() {
    // The application does not own the translators it uses, so each is taken out before clear()
    // destroys it.
    for (auto& t : translators_)
        QCoreApplication::removeTranslator(t.get());
    translators_.clear();
    installed_ = false;
}

void TsiLangDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > 3)
        language = 1;
    // The language starts as 1 with nothing installed, so the flag is needed for a first call with
    // 1 to load Qt's Portuguese texts.
    if (language == active_ && installed_)
        return;
    removeTranslators();
    active_ = language;
    installed_ = true;
    // Qt searches the translator installed last first. Loading its own texts before the module's
    // lets the module's wording win where both translate the same text.
    installQtTranslations(language);
    if (language != 1) {
        const QString suffix = language == 2 ? QStringLiteral("_es.qm") : QStringLiteral("_en.qm");
        const QDir dir(QStringLiteral(":/i18n"));
        for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
            if (!file.endsWith(suffix))
                continue;
            auto t = std::make_unique<QTranslator>();
            if (t->load(dir.filePath(file))) {
                QCoreApplication::installTranslator(t.get());
                translators_.push_back(std::move(t));
            }
        }
    }
    // Installing or removing a translator already told every window; screens that keep texts
    // outside their widgets listen here.
    emit languageChanged(active_);
}

// Qt's own texts (file dialogs, standard buttons, "File not found") are English unless Qt's
// translations are loaded: Portuguese needs them too. A machine without them keeps Qt's English.
void TsiLangDispatcher::installQtTranslations(int language) {
    static const char* const bases[] = {"qtbase_pt_BR", "qtbase_es", "qtbase_en"};
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto t = std::make_unique<QTranslator>();
    // The index relies on the range check in setActiveLanguage: languages 1 to 3 become 0 to 2, in
    // the order of the array.
    if (t->load(QString::fromLatin1(bases[language - 1]), dir)) {
        QCoreApplication::installTranslator(t.get());
        translators_.push_back(std::move(t));
    }
}

namespace {
GridLocalizer* g_localizer = nullptr;
}

GridLocalizer* GridLocalizer::current() {
    return g_localizer;
}

void GridLocalizer::setCurrent(GridLocalizer* l) {
    g_localizer = l;
}

bool GridLocalizer::load(const QString& path, int index) {
    // The old texts go before anything is read, so after a failed load text() gives back the
    // fallbacks and no leftovers.
    active_ = false;
    texts_.clear();
    if (!QFileInfo::exists(path))
        return false;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Languages"));
    QStringList keys = ini.childKeys();
    // Sorted as numbers, because in text order "10" would come before "2" and the index would pick
    // another language.
    std::sort(keys.begin(), keys.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QStringList names;
    for (const QString& k : keys)
        names << ini.value(k).toString();
    ini.endGroup();
    if (names.isEmpty())
        return false;
    // With a single language in the file, index 1 becomes 0. The check for an empty list above is
    // required, since the upper bound would otherwise be -1.
    language_ = names.at(std::clamp(index, 0, int(names.size()) - 1));
    ini.beginGroup(language_);
    for (const QString& k : ini.childKeys())
        texts_.insert(k, ini.value(k).toString());
    ini.endGroup();
    active_ = true;
    return true;
}

QString GridLocalizer::text(const QString& id, const QString& fallback) const {
    if (!active_)
        return fallback;
    return texts_.value(id, fallback);
}

} // namespace compras
