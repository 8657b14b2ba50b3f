#include "store/LearningSql.h"
#include "store/ExamHistory.h"
#include "store/SqlStatement.h"

#include <QHash>
#include <QPair>

#include <algorithm>
#include <vector>

using namespace Sql;

namespace {

struct Pending
{
    QByteArray key; ///< UTF-8, the order of the table's key (SQLite's BINARY collation is memcmp)
    QuestionResult result;
};

QString textOf(QByteArrayView utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

namespace LearningSql {

Result<int> record(sqlite3 *db, const QString &uniqueCode, const QList<QuestionOutcome> &outcomes, qint64 nowMs)
{
    if (outcomes.isEmpty())
        return 0;
    // In key order, so that one pass over the exam's records (stored in that order) finds them
    // all; stable, so that a key listed twice is applied in the attempt's order.
    std::vector<Pending> pending;
    pending.reserve(size_t(outcomes.size()));
    for (const QuestionOutcome &o : outcomes)
        pending.push_back({o.key.toUtf8(), o.result});
    std::stable_sort(pending.begin(), pending.end(), [](const Pending &a, const Pending &b) { return a.key < b.key; });

    // One state per distinct key: what is stored (a never seen question has box 0), then the rule.
    struct Target
    {
        size_t first, end; ///< its outcomes in `pending`
        LearningState state;
    };
    std::vector<Target> targets;
    for (size_t i = 0; i < pending.size();) {
        size_t j = i + 1;
        while (j < pending.size() && pending[j].key == pending[i].key)
            ++j;
        targets.push_back({i, j, LearningState()});
        i = j;
    }

    const QByteArray code = uniqueCode.toUtf8();
    {
        // Read before any write: a scan must not run over rows that this transaction changes.
        Statement scan(db, "SELECT question_key, box, due_date, times_seen, times_wrong, last_seen "
                           "FROM learning_record WHERE exam_uniquecode = ? ORDER BY question_key");
        if (!scan.prepared() || !scan.bindUtf8(1, code))
            return dbFail<int>(db, "read the learning records");
        size_t t = 0;
        int rc = SQLITE_DONE;
        while (t < targets.size() && (rc = scan.step()) == SQLITE_ROW) {
            const QByteArrayView key = scan.utf8(0);
            while (t < targets.size() && QByteArrayView(pending[targets[t].first].key) < key)
                ++t;
            if (t < targets.size() && QByteArrayView(pending[targets[t].first].key) == key) {
                sqlite3_stmt *row = scan.get();
                targets[t].state = {Sqlite::sqlite3_column_int(row, 1), Sqlite::sqlite3_column_int64(row, 2),
                                    Sqlite::sqlite3_column_int64(row, 3), Sqlite::sqlite3_column_int64(row, 4),
                                    Sqlite::sqlite3_column_int64(row, 5)};
                ++t;
            }
        }
        if (t < targets.size() && rc != SQLITE_DONE)
            return dbFail<int>(db, "read the learning records");
    }

    Statement write(db, "INSERT INTO learning_record (exam_uniquecode, question_key, box, due_date, times_seen, "
                        "times_wrong, last_seen) VALUES (?, ?, ?, ?, ?, ?, ?) "
                        "ON CONFLICT (exam_uniquecode, question_key) DO UPDATE SET box = excluded.box, "
                        "due_date = excluded.due_date, times_seen = excluded.times_seen, "
                        "times_wrong = excluded.times_wrong, last_seen = excluded.last_seen");
    if (!write.prepared() || !write.bindUtf8(1, code))
        return dbFail<int>(db, "write the learning records");
    for (Target &target : targets) {
        for (size_t i = target.first; i < target.end; ++i)
            target.state = LeitnerRule::next(target.state, pending[i].result, nowMs);
        const LearningState &s = target.state;
        if (!write.bindUtf8(2, pending[target.first].key) || !write.bindInt(3, s.box) || !write.bindInt(4, s.due)
            || !write.bindInt(5, s.timesSeen) || !write.bindInt(6, s.timesWrong) || !write.bindInt(7, s.lastSeen)
            || write.step() != SQLITE_DONE || !write.reset())
            return dbFail<int>(db, "write the learning records");
    }
    return int(targets.size());
}

Result<QHash<QString, int>> dueCounts(sqlite3 *db, qint64 nowMs, bool withRecords)
{
    using Counts = QHash<QString, int>;
    Statement st(db, withRecords ? QByteArray("SELECT l.exam_uniquecode, (SELECT count(*) FROM learning_record r "
                                              "WHERE r.exam_uniquecode = l.exam_uniquecode AND r.due_date <= ?) "
                                              "FROM exam_list l WHERE l.exam_uniquecode IS NOT NULL")
                                 : QByteArray("SELECT exam_uniquecode, 0 FROM exam_list WHERE exam_uniquecode IS NOT NULL"));
    if (!st.prepared() || (withRecords && !st.bindInt(1, nowMs)))
        return dbFail<Counts>(db, "due counts");
    Counts counts;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        counts.insert(textOf(st.utf8(0)), Sqlite::sqlite3_column_int(st.get(), 1));
    if (rc != SQLITE_DONE)
        return dbFail<Counts>(db, "due counts");
    return counts;
}

Result<int> dueCount(sqlite3 *db, const QString &uniqueCode, qint64 nowMs)
{
    const QByteArray code = uniqueCode.toUtf8();
    Statement st(db, "SELECT count(*) FROM learning_record WHERE exam_uniquecode = ? AND due_date <= ?");
    if (!st.prepared() || !st.bindUtf8(1, code) || !st.bindInt(2, nowMs) || st.step() != SQLITE_ROW)
        return dbFail<int>(db, "due count");
    return Sqlite::sqlite3_column_int(st.get(), 0);
}

Result<QStringList> dueKeys(sqlite3 *db, const QString &uniqueCode, qint64 nowMs)
{
    const QByteArray code = uniqueCode.toUtf8();
    // The index (exam, due date) holds the key after them: this order needs no sort.
    Statement st(db, "SELECT question_key FROM learning_record WHERE exam_uniquecode = ? AND due_date <= ? "
                     "ORDER BY due_date, question_key");
    if (!st.prepared() || !st.bindUtf8(1, code) || !st.bindInt(2, nowMs))
        return dbFail<QStringList>(db, "due questions");
    QStringList keys;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        keys.append(textOf(st.utf8(0)));
    if (rc != SQLITE_DONE)
        return dbFail<QStringList>(db, "due questions");
    return keys;
}

namespace {

/// The finished attempts' figures: one pass over four stored numbers of each.
bool attemptFigures(sqlite3 *db, const QByteArray &code, bool (*passes)(double), ExamProgress &p)
{
    // Id order is the index's (not_finish, exam, id): no sort in the database.
    Statement st(db, "SELECT exam_count, incorrect_count, elapsed_sec, exam_test_datetime FROM exam_history "
                     "WHERE not_finish = 0 AND exam_uniquecode = ? ORDER BY id");
    if (!st.prepared() || !st.bindUtf8(1, code))
        return false;
    sqlite3_stmt *row = st.get();
    // Attempts of one exam share few (count, incorrect) pairs: each score is worked out once.
    QHash<QPair<qint64, qint64>, double> scoreOf;
    qint64 seconds = 0, questions = 0;
    double sum = 0;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        bool readable = true;
        for (int c = 0; c < 4; ++c) {
            const int type = Sqlite::sqlite3_column_type(row, c);
            readable = readable && (type == SQLITE_INTEGER || type == SQLITE_NULL);
        }
        if (!readable)
            continue; // as the lists skip a row written with a wrong type
        const qint64 count = Sqlite::sqlite3_column_int64(row, 0);
        const qint64 incorrect = Sqlite::sqlite3_column_int64(row, 1);
        auto known = scoreOf.constFind({count, incorrect});
        if (known == scoreOf.cend())
            known = scoreOf.insert({count, incorrect}, ExamHistory::scoreOf(count, incorrect));
        const double score = *known;
        p.scores.append({Sqlite::sqlite3_column_int64(row, 3), score});
        sum += score;
        p.best = p.attempts == 0 ? score : std::max(p.best, score);
        if (passes && passes(score))
            ++p.passes;
        ++p.attempts;
        if (count > 0) {
            seconds += Sqlite::sqlite3_column_int64(row, 2);
            questions += count;
        }
    }
    if (rc != SQLITE_DONE)
        return false;
    // Oldest first by start; attempts started at the same moment in the order they were stored.
    const auto byStart = [](const ExamProgress::Score &a, const ExamProgress::Score &b) { return a.when < b.when; };
    if (!std::is_sorted(p.scores.cbegin(), p.scores.cend(), byStart))
        std::stable_sort(p.scores.begin(), p.scores.end(), byStart);
    if (p.attempts > 0) {
        p.last = p.scores.constLast().score;
        p.average = QString::number(sum / p.attempts, 'f', 2).toDouble();
    }
    p.secondsPerQuestion = questions > 0 ? double(seconds) / double(questions) : 0;
    return true;
}

/// The boxes and the questions missed most often: one pass over the exam's records.
bool recordFigures(sqlite3 *db, const QByteArray &code, ExamProgress &p)
{
    Statement st(db, "SELECT box, times_wrong, times_seen, question_key FROM learning_record "
                     "WHERE exam_uniquecode = ? ORDER BY question_key");
    if (!st.prepared() || !st.bindUtf8(1, code))
        return false;
    sqlite3_stmt *row = st.get();
    // Rows come in key order, so a row that only ties with one kept already stays out (its key is
    // larger): the key text is read only for a row that enters the list.
    const auto ahead = [](qint64 wrong, qint64 seen, const ExamProgress::Missed &m) {
        return wrong > m.timesWrong || (wrong == m.timesWrong && seen < m.timesSeen);
    };
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        const int box = Sqlite::sqlite3_column_int(row, 0);
        if (box >= 1 && box <= int(p.boxes.size()))
            ++p.boxes[size_t(box - 1)];
        const qint64 wrong = Sqlite::sqlite3_column_int64(row, 1);
        const qint64 seen = Sqlite::sqlite3_column_int64(row, 2);
        if (wrong <= 0)
            continue;
        if (p.mostMissed.size() == ExamProgress::kMostMissed && !ahead(wrong, seen, p.mostMissed.constLast()))
            continue;
        auto at = std::find_if(p.mostMissed.begin(), p.mostMissed.end(),
                               [&](const ExamProgress::Missed &m) { return ahead(wrong, seen, m); });
        p.mostMissed.insert(at, {textOf(st.utf8(3)), wrong, seen});
        if (p.mostMissed.size() > ExamProgress::kMostMissed)
            p.mostMissed.removeLast();
    }
    return rc == SQLITE_DONE;
}

} // namespace

Result<ExamProgress> progress(sqlite3 *db, const QString &uniqueCode, bool (*passes)(double), bool withRecords)
{
    const QByteArray code = uniqueCode.toUtf8();
    ExamProgress p;
    if (!attemptFigures(db, code, passes, p) || (withRecords && !recordFigures(db, code, p)))
        return dbFail<ExamProgress>(db, "progress");
    return p;
}

Result<int> remove(sqlite3 *db, const QString &uniqueCode)
{
    return changeRows(db, "DELETE FROM learning_record WHERE exam_uniquecode = ?", {RowValue::of(uniqueCode)});
}

} // namespace LearningSql
