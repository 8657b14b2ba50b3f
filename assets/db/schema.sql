-- The library database of the first release: schema version 0 (PRAGMA user_version).
-- Frozen: later versions are the steps of SchemaMigration (src/core/store), which the
-- build runs over this schema to make the shipped template (assets/db/make-template.cpp)
-- and the opening runs over a library of an earlier version. The template is copied on
-- first use only.
PRAGMA journal_mode = DELETE;

CREATE TABLE exam_list (
    id                INTEGER PRIMARY KEY,
    exam_code         TEXT,
    exam_filename     TEXT,
    exam_imagepath    TEXT,
    exam_import_date  INTEGER,
    exam_title        TEXT,
    exam_uniquecode   TEXT,
    exam_version      TEXT,
    exam_length       INTEGER,
    -- The exam text is last: it can be megabytes, and a list that reads the
    -- columns before it then never walks its overflow pages.
    full_exam         TEXT
);
-- One library row per exam; the duplicate test of an import relies on it.
CREATE UNIQUE INDEX exam_list_uniquecode ON exam_list (exam_uniquecode);

CREATE TABLE exam_history (
    id                    INTEGER PRIMARY KEY,
    candidate_score       INTEGER,
    elapsed_sec           INTEGER,
    exam_code             TEXT,
    exam_count            INTEGER,
    exam_filename         TEXT,
    exam_test_datetime    INTEGER,
    exam_test_uniquecode  TEXT,
    exam_title            TEXT,
    exam_uniquecode       TEXT,
    exam_version          TEXT,
    full_exam_answer      TEXT,
    full_exam_is_saved    INTEGER,
    incomplete_count      INTEGER,
    incorrect_count       INTEGER,
    marked_count          INTEGER,
    not_finish            INTEGER,
    passing_score         INTEGER,
    test_mode             INTEGER,
    test_range            TEXT,
    exam_import_date      INTEGER,
    exam_imagepath        TEXT,
    exam_setting          TEXT,
    -- Last, for the same reason as in exam_list.
    full_exam             TEXT
);
-- The lists filter by state and exam, newest first.
CREATE INDEX exam_history_state ON exam_history (not_finish, exam_uniquecode, id);
