/*
 * Brings a file into the library from disk. The file dialog gets its filters and start folder from
 * here, and the chosen path decides the route. An exam file goes straight to ExamImporter. A
 * question bank is first converted on a worker thread and a report is shown; then addToLibrary
 * imports the converted bank, or cancelReport drops it. m_busy turns away new requests while work
 * runs, and each change of state is announced through changed.
 */
#include "ui/library/ImportLocalPageState.h"
#include "app/WhenDone.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "bank/BankConverter.h"
#include "library/ExamImporter.h"
#include "text/BankMessages.h"
#include "text/S.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

ImportLocalPageState::ImportLocalPageState(QObject *parent) : BasePage(parent) {}
ImportLocalPageState::~ImportLocalPageState() = default;

QStringList ImportLocalPageState::nameFilters() const
{
    const QString banks = BankConverter::filePatterns().join(u' ');
    // Three filters: everything (exam files and bank patterns together), exam files only, and
    // banks only.
    return {S::bank_filter_all() + QStringLiteral(" (*.ulk ") + banks + u')',
            S::bank_filter_exams() + QStringLiteral(" (*.ulk)"), S::bank_filter_banks() + QStringLiteral(" (") + banks + u')'};
}

QString ImportLocalPageState::firstExistingFolder(const QString &lastUsed, const QStringList &standard,
                                                 const QString &home)
{
    // The last used folder is tried first, then the standard folders in order; an empty or missing
    // folder is skipped, and home is returned without a check.
    for (const QString &folder : QStringList{lastUsed} + standard) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return home;
}

QUrl ImportLocalPageState::startFolder() const
{
    // Exam files mostly arrive through a browser, so the downloads folder comes first.
    const QString folder = firstExistingFolder(
        Global::prefs().value(lastFolderKey).toString(),
        {QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
        QDir::homePath());
    return QUrl::fromLocalFile(folder);
}

void ImportLocalPageState::DecodeULK(const QUrl &chosen)
{
    if (chosen.isLocalFile())
        Global::prefs().setValue(lastFolderKey, QFileInfo(chosen.toLocalFile()).absolutePath());
    // A non-local URL is passed on as its text.
    importPath(chosen.isLocalFile() ? chosen.toLocalFile() : chosen.toString());
}

void ImportLocalPageState::importPath(const QString &path)
{
    // A request made while busy is dropped rather than queued.
    if (m_busy)
        return;
    // An empty path, as from a closed dialog, leaves the screen with nothing picked.
    if (path.isEmpty()) {
        m_picked = false;
        qCInfo(lcUi).noquote() << "no files";
        pushHomepage();
        return;
    }
    // Bank files take the conversion path and are not imported until the user confirms the report.
    if (BankConverter::isBankFile(path)) {
        convertBank(path);
        return;
    }
    m_busy = true;
    Q_EMIT changed();
    // Decoded and checked before anything is copied; the copy keeps the chosen name.
    ExamImporter::run({path, QFileInfo(path).fileName(), false}, this, [this](const Result<ExamImporter::Outcome> &r) {
        m_busy = false;
        // m_picked is true only after a successful import.
        m_picked = r.ok();
        Q_EMIT changed();
        if (r.ok())
            pushHomepage();
        else
            Q_EMIT importFailed(S::import_failed(), ExamImporter::message(r.code(), r.error()));
    });
}

void ImportLocalPageState::leave()
{
    pushHomepage();
}

void ImportLocalPageState::convertBank(const QString &path)
{
    m_busy = true;
    m_busyText = S::bank_converting();
    Q_EMIT changed();
    // Parsing, unpacking and re-encoding pictures take a while: a worker does them.
    whenDone(QtConcurrent::run([path]() { return std::make_shared<const BankConversion>(BankConverter::convertFile(path)); }),
             this, [this, path](const std::shared_ptr<const BankConversion> &c) {
            m_busy = false;
            m_busyText.clear();
            Q_EMIT changed();
            // A failed conversion shows no report and leaves m_bank as it was.
            if (!c->ok()) {
                Q_EMIT importFailed(S::bank_failed(), BankMessages::failure(c->failure));
                return;
            }
            showReport(path, *c);
            // A conversion that yields nothing still shows its report, but with no m_bank set,
            // addToLibrary does nothing.
            if (c->converted > 0)
                m_bank = c;
            // Announced again because the report fields and m_bank changed after the first signal.
            Q_EMIT changed();
        });
}

void ImportLocalPageState::showReport(const QString &path, const BankConversion &c)
{
    m_bankPath = path;
    m_reportShown = true;
    m_reportFile = QFileInfo(path).fileName();
    m_reportFormat = S::bank_format(c.format);
    m_reportSummary = BankMessages::summary(c);
    m_reportNotes = BankMessages::notes(c);
    // Nothing converted puts that note first; a successful conversion with no notes gets a single
    // line saying so.
    if (c.converted == 0)
        m_reportNotes.prepend(S::bank_nothing());
    else if (m_reportNotes.isEmpty())
        m_reportNotes.append(S::bank_no_notes());
}

void ImportLocalPageState::addToLibrary()
{
    if (m_busy || !m_bank)
        return;
    m_busy = true;
    Q_EMIT changed();
    ExamImporter::Request request;
    request.sourcePath = m_bankPath;
    // "bank.xml" becomes "bank.ulk"; completeBaseName keeps inner dots, so "a.b.txt" becomes
    // "a.b.ulk".
    request.targetName = QFileInfo(m_bankPath).completeBaseName() + QStringLiteral(".ulk");
    request.bank = m_bank;
    ExamImporter::run(request, this, [this](const Result<ExamImporter::Outcome> &r) {
        m_busy = false;
        m_picked = r.ok();
        // The report closes whether or not the import worked.
        m_reportShown = false;
        Q_EMIT changed();
        if (r.ok())
            pushHomepage();
        else
            Q_EMIT importFailed(S::import_failed(), ExamImporter::message(r.code(), r.error()));
    });
}

void ImportLocalPageState::cancelReport()
{
    // Cancelling is refused during an import, which could still be using m_bank.
    if (m_busy)
        return;
    m_bank.reset();
    m_reportShown = false;
    Q_EMIT changed();
    qCInfo(lcUi).noquote() << "bank not added";
    pushHomepage();
}
