#pragma once

#include "app/DeploymentSettings.h"
#include "app/User.h"

#include <QFuture>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class InitExam;

/// @brief Process-wide state: preferences, the user profile, the deployment settings and data paths.
class Global
{
public:
    /// @brief Where user data lives: `profileDir` puts everything under one folder; empty means the platform's places.
    static void configure(const DeploymentSettings &settings, const QString &profileDir);

    /// @brief Opens the preferences, prepares the data directories on the first run, loads the saved profile.
    ///
    /// The first run's "firstRun" flag is written on a worker thread once the first frame is up
    /// (FirstFrame), without waiting for it (see waitForFirstRunFlag).
    static void init();
    /// @brief Waits until the first run's flag is written (or its write failed); at once when none is
    /// pending or its write still waits for the first frame.
    static void waitForFirstRunFlag();
    /// @brief Writes the user profile (without its token) to the preferences.
    static void saveProfile();

    static User user;
    static QVariant tempStr; ///< hand-over between two account steps; the second step takes it out

    static inline const QString ExamFilesDirectory = QStringLiteral("ulkdata");
    static inline const QString ExamImgsDirectory = QStringLiteral("imgs");
    static inline const QString cache_name_firstRun = QStringLiteral("firstRun");
    static inline const QString cache_name_proflie = QStringLiteral("proflie");

    /// @brief "ulkdata" joined with "imgs" by the platform's separator.
    static QString ExamImgsFilesDirectory();
    static QString ExamImgsURL() { return s_settings.ExamImgsURL; }
    static QString AesKey() { return s_settings.AesKey; }
    static QString AccessToken() { return s_settings.AccessToken; }
    static QString ApiBaseUrl() { return s_settings.ApiBaseUrl; }
    static const DeploymentSettings &settings() { return s_settings; }

    /// @brief The base directory: the profile folder, else application support (Windows) or documents.
    static QString baseDirectory();
    /// @brief base/ulkdata
    static QString dataDirectory();
    /// @brief base/ulkdata/imgs
    static QString imageDirectory();
    /// @brief The database file: profile/ulksimulator.db, else the platform's data location.
    static QString databasePath();
    /// @brief The preferences store; opened by init, or at first use.
    static QSettings &prefs();
    /// @brief The single attempt in progress; made by the last step of init, or at its first read before that.
    static InitExam &initExam();

    /// @brief Forgets everything (tests start each case from a clean state), once a pending write
    /// is done; a first run's flag still waiting for the first frame is dropped (so is it by configure).
    static void reset();

private:
    static DeploymentSettings s_settings;
    static QString s_profileDir;
    static std::unique_ptr<QSettings> s_prefs;
    static QFuture<void> s_firstRunFlag;
};
