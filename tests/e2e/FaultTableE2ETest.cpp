// Every window kind that reads from the server against every fault of the connection and of the
// reply bytes: the connection dropped at several places of the reply, reset, gone silent; a
// frame of a megabyte; NUL bytes; the bytes Windows-1252 leaves undefined; "EOF~" inside a row.
// For each: nothing crashes, the event loop answers throughout, the window ends and says so (a
// lost or silent reply never as a success), the turn is given back, no partial file is left in
// the Reports folder, and a window of the same kind asked for afterwards (on a new connection
// where the old one was lost) gets its turn and succeeds. Each row is a test of its own.

#include "CaseWindowE2E.h"
#include "ResultsE2EFixture.h"

#include "core/Options.h"
#include "district/DistrictCaseWindow.h"
#include "district/DistrictResultsWindow.h"
#include "district/frmCivilCaseDetails.h"
#include "district/frmDiscisNameResults.h"
#include "documents/frmDocTransfer.h"
#include "platform/Codepage.h"
#include "platform/ExternalCommand.h"
#include "support/CommandRecorder.h"
#include "testserver/CaseRecords.h"
#include "testserver/DistrictCaseRecords.h"
#include "testserver/DistrictRecords.h"
#include "testserver/DocumentRecords.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <ostream>

namespace {

using namespace results_e2e;

enum class Kind { NameResults, CaseSummary, CaseTab, DocumentsTab, Download, DistrictResults, DistrictCase };
enum class Fault {
    DropAtFirstByte,
    DropHalfway,
    DropBeforeTheEnd,
    Reset,
    Silence,
    MegabyteFrame,
    NulBytes,
    UndefinedBytes,
    EofInsideData
};

const char *name(Kind kind)
{
    switch (kind) {
    case Kind::NameResults:
        return "NameResults";
    case Kind::CaseSummary:
        return "CaseSummary";
    case Kind::CaseTab:
        return "CaseTab";
    case Kind::DocumentsTab:
        return "DocumentsTab";
    case Kind::Download:
        return "Download";
    case Kind::DistrictResults:
        return "DistrictResults";
    case Kind::DistrictCase:
        return "DistrictCase";
    }
    return "";
}

const char *name(Fault fault)
{
    switch (fault) {
    case Fault::DropAtFirstByte:
        return "DropAtFirstByte";
    case Fault::DropHalfway:
        return "DropHalfway";
    case Fault::DropBeforeTheEnd:
        return "DropBeforeTheEnd";
    case Fault::Reset:
        return "Reset";
    case Fault::Silence:
        return "Silence";
    case Fault::MegabyteFrame:
        return "MegabyteFrame";
    case Fault::NulBytes:
        return "NulBytes";
    case Fault::UndefinedBytes:
        return "UndefinedBytes";
    case Fault::EofInsideData:
        return "EofInsideData";
    }
    return "";
}

// Faults that take the end of the reply away: the window must not report a success.
bool losesTheReply(Fault fault)
{
    return fault <= Fault::Silence;
}

bool losesTheConnection(Fault fault)
{
    return fault <= Fault::Reset;
}

// The reply's bytes with the fault applied (the drop, reset and silence themselves are the
// rule's; this cuts the bytes where they happen).
QByteArray faulted(QByteArray bytes, Fault fault)
{
    // Inside the second frame's text: a data row, or a document's body.
    const qsizetype second = bytes.indexOf('|', bytes.indexOf('|', bytes.indexOf('|') + 1) + 1);
    const qsizetype inside = std::min<qsizetype>(second + 3, bytes.size());
    switch (fault) {
    case Fault::DropAtFirstByte:
        return bytes.left(1);
    case Fault::DropHalfway:
    case Fault::Reset:
    case Fault::Silence:
        return bytes.left(bytes.size() / 2);
    case Fault::DropBeforeTheEnd:
        return bytes.left(bytes.size() - 3);
    case Fault::MegabyteFrame:
        return bytes.insert(second, '|' + QByteArray(1024 * 1024, 'x') + '|');
    case Fault::NulBytes:
        return bytes.insert(inside, QByteArray("\0\0", 2));
    case Fault::UndefinedBytes:
        return bytes.insert(inside, QByteArray("\x81\x8D\x8F\x90\x9D"));
    case Fault::EofInsideData:
        return bytes.insert(inside, QByteArray("EOF~"));
    }
    return bytes;
}

const QString CaseNumber = QStringLiteral("09-2-00321-5");

// The longest the GUI thread may work without the event loop getting a turn: it answers within
// 100 ms throughout. The sanitizers make the same work two to three times slower, so their
// builds allow for that.
#if defined(__SANITIZE_ADDRESS__)
#define VM_FAULT_TABLE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VM_FAULT_TABLE_SANITIZED 1
#endif
#endif
#ifdef VM_FAULT_TABLE_SANITIZED
constexpr qint64 kAnswerMs = 300;
#else
constexpr qint64 kAnswerMs = 100;
#endif
// A pause the thread spent blocked, not working (a wait that does not let events in), counts
// from this long: no window waits so, and the disk of a loaded machine may hold a write briefly.
constexpr qint64 kBlockedMs = 1000;

// How many times over the machine's cores are asked for (at least 1): the load average of the last
// minute per core. Past 1, a thread gets less of a core than it uses, and its processor time
// grows with the load as well (shared caches, the host's own scheduling of a virtual machine).
double overload()
{
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (!loadavg.open(QIODevice::ReadOnly))
        return 1.0;
    const double load = loadavg.readAll().split(' ').value(0).toDouble();
    return std::max(1.0, load / std::max(1, QThread::idealThreadCount()));
}

// Nanoseconds of processor time the calling thread has used.
qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}

#ifndef VM_FAULT_TABLE_SANITIZED
// The processor time, in milliseconds, that the machine the bound was set on takes for the
// reference work below (the least of several runs there).
constexpr double kReferenceWorkMs = 1.2;

// How many times slower than that machine this one does the reference work now (at least 1): a
// megabyte of reply bytes copied and decoded, twenty times, as a window does with a long reply.
// A slower processor, or memory shared with a loaded machine, shows here as it shows in the
// windows' own work; the least of three runs is taken.
double slowness()
{
    static const double factor = [] {
        const QByteArray bytes(1 << 20, 'a');
        double best = 0;
        for (int run = 0; run < 3; ++run) {
            const qint64 start = threadCpuNs();
            qsizetype chars = 0;
            for (int i = 0; i < 20; ++i) {
                QByteArray copy(bytes.constData(), bytes.size());
                chars += Codepage::toUnicode(copy).size();
            }
            const double ms = static_cast<double>(threadCpuNs() - start) / 1e6;
            if (chars > 0 && (run == 0 || ms < best))
                best = ms;
        }
        return std::max(1.0, best / kReferenceWorkMs);
    }();
    return factor;
}
#endif

// Nanoseconds the calling thread has waited, ready to run, for a core (0 where the system does
// not say).
qint64 runQueueWaitNs()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
}

// The pauses of the event loop while the meter lives: a timer on the GUI thread beats every
// 10 ms, and of the time between two beats the meter keeps the longest processor time the thread
// used (the work that held the loop; a machine loaded by the suite running in parallel delays
// the thread, which a wall clock would count against the window) and the longest time as a wall
// clock saw it without the time the thread stood ready to run while other processes had the cores
// (so a thread blocked in a wait counts).
class PauseMeter
{
public:
    PauseMeter()
    {
        m_heart.setTimerType(Qt::PreciseTimer);
        m_heart.setInterval(10);
        QObject::connect(&m_heart, &QTimer::timeout, [this] { beat(); });
        m_beat.start();
        m_cpu = threadCpuNs();
        m_queued = runQueueWaitNs();
        m_heart.start();
    }
    Q_DISABLE_COPY_MOVE(PauseMeter)

    // The longest pauses so far (the running one included), in milliseconds.
    qint64 longestWork()
    {
        beat();
        return m_longestWork;
    }
    qint64 longestUnqueued()
    {
        beat();
        return m_longestUnqueued;
    }

private:
    void beat()
    {
        const qint64 wall = m_beat.restart();
        const qint64 cpu = threadCpuNs();
        const qint64 queued = runQueueWaitNs();
        m_longestWork = std::max(m_longestWork, (cpu - m_cpu) / 1000000);
        m_longestUnqueued =
            std::max(m_longestUnqueued, wall - std::clamp<qint64>((queued - m_queued) / 1000000, 0, wall));
        m_cpu = cpu;
        m_queued = queued;
    }

    QElapsedTimer m_beat;
    QTimer m_heart;
    qint64 m_cpu{0};
    qint64 m_queued{0};
    qint64 m_longestWork{0};
    qint64 m_longestUnqueued{0};
};

struct Row
{
    Kind kind;
    Fault fault;
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << name(row.kind) << '/' << name(row.fault);
}

class FaultTable : public ResultsE2ETest, public ::testing::WithParamInterface<Row>
{
protected:
    void SetUp() override
    {
        ResultsE2ETest::SetUp();
        MaxSearchingMsgs = 12;
        WaDisclaimerAccepted = true;
        DefendantAddressSearch = false;
        for (const QList<ScriptRule> &rules :
             {CaseRecords::rules(), DocumentRecords::rules(), DistrictRecords::rules(), DistrictCaseRecords::rules()}) {
            (*server)->script().add(rules);
            normal->add(rules);
        }
        normal->add(NameSearchRecords::rules());
        for (const char *key : {"Names", "Documents"})
            SaveOption(QStringLiteral("CaseSearchTabs"), QString::fromLatin1(key), QStringLiteral("1"));
        for (const char *key : {"Names", "Docket", "Judgments"})
            SaveOption(QStringLiteral("CivilCaseTabs"), QString::fromLatin1(key), QStringLiteral("1"));
        recordCommands(opened);
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Reports")));
    }

    void TearDown() override
    {
        for (const QPointer<QWidget> &w : others) {
            if (w) {
                if (auto *d = qobject_cast<frmDocTransfer *>(w.data()); d != nullptr && d->retrieving())
                    continue;
                delete w.data();
            }
        }
        ExternalCommand::setRecorder({});
        ResultsE2ETest::TearDown();
    }

    // The request the kind's window sends first for what the row faults.
    static QString faultedPrefix(Kind kind)
    {
        switch (kind) {
        case Kind::NameResults:
            return QStringLiteral("WASUP") + Sep + QStringLiteral("SEARCH") + Sep;
        case Kind::CaseSummary:
            return QStringLiteral("WASUP") + Sep + QStringLiteral("SUMMARY") + Sep;
        case Kind::CaseTab:
            return QStringLiteral("WASUP") + Sep + QStringLiteral("NAMES") + Sep;
        case Kind::DocumentsTab:
            return QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOCTAB") + Sep;
        case Kind::Download:
            return QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOC") + Sep;
        case Kind::DistrictResults:
            return QStringLiteral("WADISCIS") + Sep + QStringLiteral("SEARCH") + Sep;
        case Kind::DistrictCase:
            return QStringLiteral("WADISCIS") + Sep + Sep + Sep + Sep;
        }
        return QString();
    }

    // The first such request gets the faulted reply; later ones the plain records.
    void scriptTheFault(Kind kind, Fault fault)
    {
        ScriptRule rule;
        rule.prefix = faultedPrefix(kind);
        rule.uses = 1;
        const std::shared_ptr<ServerScript> records = normal;
        rule.reply.rawHandler = [records, fault](const QString &request) {
            return faulted(records->match(request).render(request), fault);
        };
        if (losesTheConnection(fault)) {
            // Closed once everything the handler gave was written.
            rule.reply.dropAfterBytes = qint64{1} << 40;
            rule.reply.reset = fault == Fault::Reset;
        }
        (*server)->script().add(rule);
    }

    QWidget *openWindow(Kind kind)
    {
        QWidget *w = nullptr;
        switch (kind) {
        case Kind::NameResults:
            // The fixture keeps it and deletes it.
            w = open({waLine(QStringLiteral("SMITH"), QStringLiteral("King"))});
            w->show();
            break;
        case Kind::CaseSummary:
        case Kind::CaseTab:
        case Kind::DocumentsTab: {
            frmCaseDetails *c = newQueuedCaseWindow(QStringLiteral("WA"), CaseNumber, QStringLiteral("King"));
            c->Timer1.setInterval(10);
            c->show();
            w = c;
            others.emplace_back(w);
            break;
        }
        case Kind::Download: {
            const QString line = DocumentRecords::documentLine(CaseNumber, QStringLiteral("P7"), QStringLiteral("1"),
                                                               QStringLiteral("12/01/2004"), QStringLiteral("3"),
                                                               QStringLiteral("Summons"));
            frmDocTransfer *d = OpenDocumentDownload(line, CaseNumber, QStringLiteral("King"),
                                                     QStringLiteral("Summons"), QStringLiteral("3"));
            d->Timer1.setInterval(10);
            d->Timer1.start();
            w = d;
            others.emplace_back(w);
            break;
        }
        case Kind::DistrictResults: {
            auto *r = new frmDiscisNameResults;
            r->lboxQueue = QStringList{QStringList{
                QStringLiteral("WADISCIS"), QStringLiteral("SEARCH"), QStringLiteral("SMITH"), QStringLiteral("JOHN"),
                QStringLiteral("Q"), QStringLiteral("K1C"), QStringLiteral("CV"), QStringLiteral("CNCI"), QString()}
                                           .join(Sep)};
            r->txtMasterKey = MakeRequestKey();
            QueueForm().FIFO.append(r->txtMasterKey);
            r->Timer1.setInterval(10);
            r->Timer1.start();
            r->show();
            w = r;
            others.emplace_back(w);
            break;
        }
        case Kind::DistrictCase: {
            auto *c = new frmCivilCaseDetails;
            c->lblCaseType->setText(QStringLiteral("CIVIL  CV"));
            c->lblCourtName->setText(QStringLiteral("King Cty. - Seattle Municipal Court (K1C)"));
            c->txtCaseNumber = QStringLiteral("CV0012345");
            c->lblCaseNo->setText(c->txtCaseNumber);
            c->txtCourtCode = QStringLiteral("K1C");
            c->txtCaseType = QStringLiteral("CV");
            c->txtMasterKey = MakeRequestKey();
            QueueForm().FIFO.append(c->txtMasterKey);
            c->Timer1.setInterval(10);
            c->Timer1.start();
            c->TmrSearchOnDemand.setInterval(10);
            c->show();
            w = c;
            others.emplace_back(w);
            break;
        }
        }
        return w;
    }

    // Whether the window's work has ended (the turn given back and nothing pending).
    static bool ended(Kind kind, QWidget *w)
    {
        switch (kind) {
        case Kind::NameResults: {
            auto *r = static_cast<frmNameSearchResults *>(w);
            return !r->loopRunning() && r->cmdSearchResults[2]->isEnabled();
        }
        case Kind::CaseSummary:
        case Kind::CaseTab:
        case Kind::DocumentsTab: {
            auto *c = static_cast<frmCaseDetails *>(w);
            return !c->loopRunning() && !c->Timer1.isActive() && !RequestTurn::isQueued(c->txtMasterKey);
        }
        case Kind::Download:
            return static_cast<frmDocTransfer *>(w)->closed();
        case Kind::DistrictResults: {
            auto *r = static_cast<DistrictResultsWindow *>(w);
            return !r->loopRunning() && r->cmdSearchResults[2]->isEnabled();
        }
        case Kind::DistrictCase: {
            auto *c = static_cast<DistrictCaseWindow *>(w);
            return !c->loopRunning() && !c->TmrSearchOnDemand.isActive() && !c->Timer1.isActive() &&
                   !RequestTurn::isQueued(c->txtMasterKey);
        }
        }
        return true;
    }

    // What the window says of its outcome, and whether that is a success.
    QString outcome(Kind kind, QWidget *w) const
    {
        switch (kind) {
        case Kind::NameResults:
            return static_cast<frmNameSearchResults *>(w)->lblStatus->text();
        case Kind::CaseSummary:
        case Kind::CaseTab:
            return static_cast<frmCaseDetails *>(w)->lblStatus->text();
        case Kind::DocumentsTab: {
            // An incomplete Documents tab leaves the run's status as it is ("Search Complete")
            // and says so in the warning line.
            const auto *c = static_cast<frmCaseDetails *>(w);
            if (c->lblWarning->isHidden() || c->lblWarning->text().isEmpty())
                return c->lblStatus->text();
            return c->lblStatus->text() + QStringLiteral(" / ") + c->lblWarning->text();
        }
        case Kind::Download:
            return opened.isEmpty() ? QStringLiteral("failed") : QStringLiteral("saved");
        case Kind::DistrictResults:
            return static_cast<DistrictResultsWindow *>(w)->lblStatus->text();
        case Kind::DistrictCase:
            return static_cast<DistrictCaseWindow *>(w)->lblStatus->text();
        }
        return QString();
    }

    bool succeeded(Kind kind, QWidget *w) const
    {
        const QString text = outcome(kind, w);
        switch (kind) {
        case Kind::NameResults:
        case Kind::DistrictResults:
            return text.startsWith(QLatin1String("Search Complete"));
        case Kind::CaseSummary:
        case Kind::CaseTab:
        case Kind::DocumentsTab:
            return text == QLatin1String("Search Complete");
        case Kind::Download:
            return text == QLatin1String("saved");
        case Kind::DistrictCase:
            return text == QLatin1String("Search Complete") || text.endsWith(QLatin1String("Complete .."));
        }
        return false;
    }

    // Runs the window to its end (the event loop's pauses are measured meanwhile by the row).
    static bool runWindow(Kind kind, QWidget *w)
    {
        const QPointer<QWidget> guard = w;
        return Waits::waitUntil([&] { return guard.isNull() || ended(kind, guard.data()); }, 20000);
    }

    QStringList reportFiles() const
    {
        return QDir(folder.file(QStringLiteral("Reports"))).entryList(QDir::Files | QDir::Hidden);
    }

    std::shared_ptr<ServerScript> normal = std::make_shared<ServerScript>();
    std::vector<QPointer<QWidget>> others; // the windows other than name results
    QList<ExternalCommand> opened;
};

TEST_P(FaultTable, WindowEndsSaysSoAndTheNextOneWorks)
{
    const Row row = GetParam();
    for (int i = 0; i < 4; ++i)
        Prompts::answerButton(Prompts::Ok);
    scriptTheFault(row.kind, row.fault);

    // Both windows are measured from the moment the first one stands (building the process's
    // first window also loads the toolkit's fonts and styles once), and what they still draw
    // once they have ended.
    QWidget *first = openWindow(row.kind);
    PauseMeter meter;
    ASSERT_TRUE(runWindow(row.kind, first)) << outcome(row.kind, first).toStdString();
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_FALSE(SearchInProgress);
    if (losesTheReply(row.fault))
        EXPECT_FALSE(succeeded(row.kind, first)) << outcome(row.kind, first).toStdString();
    EXPECT_FALSE(outcome(row.kind, first).isEmpty());
    // Nothing half written stays in the Reports folder.
    for (const QString &file : reportFiles())
        EXPECT_TRUE(row.kind == Kind::Download && succeeded(row.kind, first)) << file.toStdString();

    // The next window of the kind gets its turn (on a new connection after a lost one) and works.
    if (!ConnectionIsOpen()) {
        CloseConnection();
        ASSERT_TRUE(ConnectToRouter(QStringLiteral("127.0.0.1")));
    }
    LoggedIn = true;
    opened.clear();
    QWidget *next = openWindow(row.kind);
    ASSERT_TRUE(runWindow(row.kind, next));
    EXPECT_TRUE(succeeded(row.kind, next)) << outcome(row.kind, next).toStdString();
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_FALSE(SearchInProgress);

    Waits::pumpFor(50);
    const qint64 work = meter.longestWork();
    const qint64 blocked = meter.longestUnqueued();
    // On a machine asked for more than its cores (other processes than the suite), or one slower
    // at the reference work than the machine the bound was set on, the bound grows in proportion.
#ifdef VM_FAULT_TABLE_SANITIZED
    const double scale = overload(); // the sanitized bound allows for the slower code already
#else
    const double scale = std::max(overload(), slowness());
#endif
    const auto allowed = static_cast<qint64>(static_cast<double>(kAnswerMs) * scale);
    RecordProperty("longest_work_ms", static_cast<int>(work));
    RecordProperty("longest_pause_ms", static_cast<int>(blocked));
    RecordProperty("work_allowed_ms", static_cast<int>(allowed));
    EXPECT_LE(work, allowed) << "the window worked that long without letting events in";
    EXPECT_LE(blocked, kBlockedMs) << "the event loop stood still";
}

std::vector<Row> allRows()
{
    std::vector<Row> rows;
    for (const Kind kind : {Kind::NameResults, Kind::CaseSummary, Kind::CaseTab, Kind::DocumentsTab, Kind::Download,
                            Kind::DistrictResults, Kind::DistrictCase}) {
        for (const Fault fault :
             {Fault::DropAtFirstByte, Fault::DropHalfway, Fault::DropBeforeTheEnd, Fault::Reset, Fault::Silence,
              Fault::MegabyteFrame, Fault::NulBytes, Fault::UndefinedBytes, Fault::EofInsideData})
            rows.push_back({kind, fault});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(KindsAndFaults, FaultTable, ::testing::ValuesIn(allRows()),
                         [](const ::testing::TestParamInfo<Row> &info) {
                             return std::string(name(info.param.kind)) + "_" + name(info.param.fault);
                         });

} // namespace
