#include "store/SchemaMigration.h"

#include "store/SqliteCalls.h"

#include <string>

namespace {

// Reads SQLite's current error state for `db`, so it must run straight after the failing call,
// before another call on the same handle replaces that message and code.
int failed(sqlite3 *db, const char *what, std::string *why)
{
    *why = std::string(what) + ": " + Sqlite::sqlite3_errmsg(db);
    return Sqlite::sqlite3_extended_errcode(db);
}

int exec(sqlite3 *db, const char *sql, const char *what, std::string *why)
{
    // `sqlite3_exec` runs every semicolon-separated statement in `sql`, which the last block of
    // step 1 relies on; on failure the code returned is the extended code from `failed`, not
    // `sqlite3_exec`'s own.
    return Sqlite::sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? SQLITE_OK : failed(db, what, why);
}

// ---- version 1: the attempt's origin, learning records

// The columns of exam_history in the first release, which step 1 carries over.
constexpr const char *firstHistoryColumns =
    "id, candidate_score, elapsed_sec, exam_code, exam_count, exam_filename, exam_test_datetime, "
    "exam_test_uniquecode, exam_title, exam_uniquecode, exam_version, full_exam_answer, full_exam_is_saved, "
    "incomplete_count, incorrect_count, marked_count, not_finish, passing_score, test_mode, test_range, "
    "exam_import_date, exam_imagepath, exam_setting, full_exam";

// Rows moved at a time: each batch is deleted from the old table before the next one is
// written, so the pages of the exam texts are reused and the file does not double.
constexpr int moveBatch = 16;

/// The attempt gets two columns before its exam text. ALTER TABLE would add them after it,
/// where every list read of them would walk the text's overflow pages (megabytes a row), so
/// the table is made anew and its rows are moved over, keeping their ids.
int originAndLearning(sqlite3 *db, std::string *why)
{
    // The two new columns are not in `firstHistoryColumns`, so the batched move leaves them NULL
    // in every carried-over row.
    int rc = exec(db,
                  "CREATE TABLE exam_history_next (\n"
                  "    id                      INTEGER PRIMARY KEY,\n"
                  "    candidate_score         INTEGER,\n"
                  "    elapsed_sec             INTEGER,\n"
                  "    exam_code               TEXT,\n"
                  "    exam_count              INTEGER,\n"
                  "    exam_filename           TEXT,\n"
                  "    exam_test_datetime      INTEGER,\n"
                  "    exam_test_uniquecode    TEXT,\n"
                  "    exam_title              TEXT,\n"
                  "    exam_uniquecode         TEXT,\n"
                  "    exam_version            TEXT,\n"
                  "    full_exam_answer        TEXT,\n"
                  "    full_exam_is_saved      INTEGER,\n"
                  "    incomplete_count        INTEGER,\n"
                  "    incorrect_count         INTEGER,\n"
                  "    marked_count            INTEGER,\n"
                  "    not_finish              INTEGER,\n"
                  "    passing_score           INTEGER,\n"
                  "    test_mode               INTEGER,\n"
                  "    test_range              TEXT,\n"
                  "    exam_import_date        INTEGER,\n"
                  "    exam_imagepath          TEXT,\n"
                  "    exam_setting            TEXT,\n"
                  "    -- The attempt this one was made from (its exam_test_uniquecode), and its\n"
                  "    -- kind (ExamHistory::AttemptKind); NULL in rows of earlier releases: ordinary.\n"
                  "    origin_test_uniquecode  TEXT,\n"
                  "    attempt_kind            INTEGER,\n"
                  "    -- The exam text is last: it can be megabytes, and a list that reads the\n"
                  "    -- columns before it then never walks its overflow pages.\n"
                  "    full_exam               TEXT\n"
                  ")",
                  "create the attempts' table", why);
    if (rc != SQLITE_OK)
        return rc;

    // Both statements take the lowest ids of the old table, so each delete removes exactly the
    // rows just copied. For ids 1 to 40 the loop copies 1–16, 17–32, then 33–40, and the next copy
    // inserts nothing. A row copied twice would fail on the kept `id` primary key, so the delete
    // must follow every copy.
    const std::string move = std::string("INSERT INTO exam_history_next (") + firstHistoryColumns + ") SELECT "
        + firstHistoryColumns + " FROM exam_history ORDER BY id LIMIT " + std::to_string(moveBatch);
    const std::string drop = "DELETE FROM exam_history WHERE id IN (SELECT id FROM exam_history ORDER BY id LIMIT "
        + std::to_string(moveBatch) + ")";
    sqlite3_stmt *copy = nullptr, *remove = nullptr;
    rc = Sqlite::sqlite3_prepare_v2(db, move.c_str(), -1, &copy, nullptr);
    // If either prepare fails, its code skips the loop and is turned into a reason at the check
    // below.
    if (rc == SQLITE_OK)
        rc = Sqlite::sqlite3_prepare_v2(db, drop.c_str(), -1, &remove, nullptr);
    while (rc == SQLITE_OK) {
        // Any step result other than `SQLITE_DONE` counts as failure. The generic `SQLITE_ERROR`
        // here is replaced by SQLite's extended code when `failed` runs below.
        if (Sqlite::sqlite3_step(copy) != SQLITE_DONE || Sqlite::sqlite3_reset(copy) != SQLITE_OK) {
            rc = SQLITE_ERROR;
            break;
        }
        // No rows copied means the old table is drained, which ends the move.
        if (Sqlite::sqlite3_changes(db) == 0)
            break;
        if (Sqlite::sqlite3_step(remove) != SQLITE_DONE || Sqlite::sqlite3_reset(remove) != SQLITE_OK)
            rc = SQLITE_ERROR;
    }
    if (rc != SQLITE_OK)
        rc = failed(db, "move the attempts", why);
    // Both statements are finalized on success and failure alike; finalizing a statement that was
    // never prepared (still null) does nothing in SQLite.
    Sqlite::sqlite3_finalize(copy);
    Sqlite::sqlite3_finalize(remove);
    if (rc != SQLITE_OK)
        return rc;

    // Runs only after every row has moved. The renamed table gets its index, and the learning
    // records are keyed by exam and question without a rowid.
    return exec(db,
                "DROP TABLE exam_history;\n"
                "ALTER TABLE exam_history_next RENAME TO exam_history;\n"
                "CREATE INDEX exam_history_state ON exam_history (not_finish, exam_uniquecode, id);\n"
                "-- One record per question of an exam, across its attempts (LeitnerRule).\n"
                "CREATE TABLE learning_record (\n"
                "    exam_uniquecode  TEXT NOT NULL,\n"
                "    question_key     TEXT NOT NULL,   -- QuestionKey::of\n"
                "    box              INTEGER NOT NULL, -- 1 to 5\n"
                "    due_date         INTEGER NOT NULL, -- milliseconds since the Unix epoch\n"
                "    times_seen       INTEGER NOT NULL,\n"
                "    times_wrong      INTEGER NOT NULL, -- wrong or unanswered\n"
                "    last_seen        INTEGER NOT NULL, -- milliseconds since the Unix epoch\n"
                "    PRIMARY KEY (exam_uniquecode, question_key)\n"
                ") WITHOUT ROWID;\n"
                "-- Due counts and due questions of an exam.\n"
                "CREATE INDEX learning_record_due ON learning_record (exam_uniquecode, due_date);\n",
                "add the learning records", why);
}

// `migrate` runs the entries in array order and `current` takes the last one, so versions must
// rise along the list; each entry's version is written to `user_version` after its step succeeds.
constexpr SchemaMigration::Step stepList[] = {
    {1, "the attempt's origin and the learning records", &originAndLearning},
};

} // namespace

std::span<const SchemaMigration::Step> SchemaMigration::steps()
{
    // A span over the static array: nothing is copied, and it stays valid for the whole program.
    return stepList;
}

int SchemaMigration::current()
{
    // Needs at least one entry; with the single entry shown, this is 1.
    return stepList[std::size(stepList) - 1].version;
}

int SchemaMigration::version(sqlite3 *db, int *version, std::string *why)
{
    sqlite3_stmt *st = nullptr;
    int rc = Sqlite::sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = Sqlite::sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            *version = Sqlite::sqlite3_column_int(st, 0);
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK)
        rc = failed(db, "read the schema version", why);
    Sqlite::sqlite3_finalize(st);
    return rc;
}

int SchemaMigration::migrate(sqlite3 *db, int from, std::string *why)
{
    // A file already at or beyond this build's version is left as it is, without opening a
    // transaction.
    if (from >= current())
        return SQLITE_OK;
    // `IMMEDIATE` takes the write lock when the transaction begins, so no other connection can
    // write between the steps.
    int rc = exec(db, "BEGIN IMMEDIATE", "begin the migration", why);
    if (rc != SQLITE_OK)
        return rc;
    for (const Step &step : stepList) {
        if (step.version <= from)
            continue;
        rc = step.apply(db, why);
        if (rc == SQLITE_OK) {
            // Our own constant: PRAGMA takes no bound value.
            const std::string set = "PRAGMA user_version = " + std::to_string(step.version);
            rc = exec(db, set.c_str(), "set the schema version", why);
        }
        if (rc != SQLITE_OK) {
            *why = "to version " + std::to_string(step.version) + ", " + *why;
            // The rollback's own result is ignored; the step's failure code is what the caller
            // gets.
            Sqlite::sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return rc;
        }
    }
    rc = exec(db, "COMMIT", "commit the migration", why);
    if (rc != SQLITE_OK)
        Sqlite::sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}
