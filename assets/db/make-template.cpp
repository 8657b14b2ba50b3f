// make-template OUT SCHEMA: the empty library database the application ships.
//
// Runs the first release's schema (assets/db/schema.sql), then the migration steps of
// SchemaMigration, so that the template has exactly the schema a migrated library gets.
// A build step (src/core/CMakeLists.txt); exits non-zero, saying why, on any failure.

#include "store/SchemaMigration.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-template OUT.db SCHEMA.sql\n");
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream schema;
    schema << in.rdbuf();
    if (!in || schema.str().empty()) {
        std::fprintf(stderr, "make-template: cannot read %s\n", argv[2]);
        return 1;
    }
    std::remove(argv[1]);
    sqlite3 *db = nullptr;
    std::string why;
    int rc = sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char *error = nullptr;
    if (rc == SQLITE_OK && sqlite3_exec(db, schema.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        why = std::string(argv[2]) + ": " + (error ? error : "failed");
        rc = SQLITE_ERROR;
    }
    sqlite3_free(error);
    int version = -1;
    if (rc == SQLITE_OK)
        rc = SchemaMigration::migrate(db, 0, &why);
    if (rc == SQLITE_OK)
        rc = SchemaMigration::version(db, &version, &why);
    if (rc == SQLITE_OK && version != SchemaMigration::current()) {
        why = "the template ends at version " + std::to_string(version);
        rc = SQLITE_ERROR;
    }
    // The pages of the tables a step made anew go back: the template ships without free pages.
    if (rc == SQLITE_OK && sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr) != SQLITE_OK) {
        why = std::string("VACUUM: ") + sqlite3_errmsg(db);
        rc = SQLITE_ERROR;
    }
    if (rc != SQLITE_OK && why.empty())
        why = db ? sqlite3_errmsg(db) : "cannot open";
    if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) {
        why = "cannot close";
        rc = SQLITE_ERROR;
    }
    if (rc != SQLITE_OK) {
        std::fprintf(stderr, "make-template: %s: %s\n", argv[1], why.c_str());
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
