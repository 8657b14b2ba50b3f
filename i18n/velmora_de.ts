<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Accept">
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="all_questions">
        <source>All Questions</source>
        <translation>Alle Fragen</translation>
    </message>
    <message id="answer">
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message id="answered">
        <source>Answered</source>
        <translation>Beantwortet</translation>
    </message>
    <message id="appTitle">
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cancel_confirm">
        <source>The answers and marks given since this test was opened will not be kept. Discard them?</source>
        <translation>Die Antworten und Markierungen seit dem Öffnen dieses Tests werden nicht behalten. Verwerfen?</translation>
    </message>
    <message id="cancle_exam">
        <source>Cancle Exam</source>
        <translation>Prüfung abbrechen</translation>
    </message>
    <message id="comfirm">
        <source>Comfirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="comfrim_email">
        <source>Comfrim Email</source>
        <translation>E-Mail bestätigen</translation>
    </message>
    <message id="comfrim_password">
        <source>Comfrim Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="confirm_account">
        <source>Confirm Account</source>
        <translation>Konto bestätigen</translation>
    </message>
    <message id="continue_">
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="Correct_answers">
        <source>Correct answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message id="Date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="delete_the_exam_flie">
        <source>Delete the exam flie?</source>
        <translation>Prüfungsdatei löschen?</translation>
    </message>
    <message id="delete_the_exam_history">
        <source>Delete the exam history?</source>
        <translation>Prüfungsverlauf löschen?</translation>
    </message>
    <message id="delete_ulk_files">
        <source>Delete Ulk Files</source>
        <translation>ULK-Dateien löschen</translation>
    </message>
    <message id="donwloading">
        <source>Donwloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message id="download_failed">
        <source>Download failed!</source>
        <translation>Download fehlgeschlagen!</translation>
    </message>
    <message id="download_with_url">
        <source>Download with URL</source>
        <translation>Per URL herunterladen</translation>
    </message>
    <message id="email">
        <source>email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="email_is_already_exists">
        <source>Email is already exists</source>
        <translation>E-Mail-Adresse bereits registriert</translation>
    </message>
    <message id="End">
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message id="end_exam">
        <source>End Exam</source>
        <translation>Prüfung beenden</translation>
    </message>
    <message id="Entire_Exam">
        <source>Entire Exam</source>
        <translation>Gesamte Prüfung</translation>
    </message>
    <message id="Exam">
        <source>Exam: </source>
        <translation>Prüfung: </translation>
    </message>
    <message id="Exam_Details">
        <source>Exam Details</source>
        <translation>Prüfungsdetails</translation>
    </message>
    <message id="ExamCode_Test">
        <source>%1  Test</source>
        <translation>%1  Prüfung</translation>
    </message>
    <message id="exams">
        <source>Exams</source>
        <translation>Prüfungen</translation>
    </message>
    <message id="exams_list">
        <source>Exams List</source>
        <translation>Prüfungsliste</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="file_url">
        <source>File URL</source>
        <translation>Datei-URL</translation>
    </message>
    <message id="get_from_local">
        <source>Get from Local</source>
        <translation>Lokale Datei wählen</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="import_exam_file">
        <source>Import Exam File</source>
        <translation>Prüfungsdatei importieren</translation>
    </message>
    <message id="import_ulk">
        <source>Import .ulk</source>
        <translation>.ulk importieren</translation>
    </message>
    <message id="incomplete">
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message id="keys_scroll">
        <source>Scroll the question</source>
        <translation>Frage scrollen</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="loading">
        <source>Loading......</source>
        <translation>Wird geladen...</translation>
    </message>
    <message id="mark_removed">
        <source>Mark removed</source>
        <translation>Markierung entfernt</translation>
    </message>
    <message id="marked">
        <source>Marked</source>
        <translation>Markiert</translation>
    </message>
    <message id="markup_picture_cut">
        <source>Picture not shown, this page's pictures are too large: %1</source>
        <translation>Bild nicht angezeigt, die Bilder dieser Seite sind zu groß: %1</translation>
    </message>
    <message id="markup_show_more">
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message id="markup_text_cut">
        <source>%1 more characters are not shown yet.</source>
        <translation>%1 weitere Zeichen werden noch nicht angezeigt.</translation>
    </message>
    <message id="Mode">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="Next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message id="Partial_Exam">
        <source>Partial Exam</source>
        <translation>Teilprüfung</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message id="paused_sessions">
        <source>Paused sessions</source>
        <translation>Pausierte Sitzungen</translation>
    </message>
    <message id="please_enter_a_valid_url">
        <source>Please enter a valid URL</source>
        <translation>Bitte eine gültige URL eingeben</translation>
    </message>
    <message id="please_input_your_email_again">
        <source>Please input your email again</source>
        <translation>Bitte E-Mail-Adresse erneut eingeben</translation>
    </message>
    <message id="please_input_your_password_again">
        <source>Please input your password again</source>
        <translation>Bitte Passwort erneut eingeben</translation>
    </message>
    <message id="please_select_a_ulk_file">
        <source>Please select a ulk file</source>
        <translation>Bitte eine ULK-Datei auswählen</translation>
    </message>
    <message id="Previous">
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message id="question_current_of_all">
        <source>Question %1 of %2</source>
        <translation>Fragen %1 von %2</translation>
    </message>
    <message id="Questions">
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message id="questions_exam_count">
        <source>Questions: %1</source>
        <translation>Fragen: %1</translation>
    </message>
    <message id="Questions_Range">
        <source>Questions Range</source>
        <translation>Fragenbereich</translation>
    </message>
    <message id="quick_start">
        <source>Quick start</source>
        <translation>Schnellstart</translation>
    </message>
    <message id="Random">
        <source>Random </source>
        <translation>Zufällig </translation>
    </message>
    <message id="register_account">
        <source>Register Account</source>
        <translation>Konto registrieren</translation>
    </message>
    <message id="register_failed">
        <source>Register Failed!</source>
        <translation>Registrierung fehlgeschlagen!</translation>
    </message>
    <message id="reregistration_please">
        <source>Re-registration Please</source>
        <translation>Bitte erneut registrieren</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="result_failed">
        <source>Failed</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message id="result_passed">
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message id="Retake_Exam">
        <source>Retake Exam</source>
        <translation>Prüfung wiederholen</translation>
    </message>
    <message id="Score_Report">
        <source>Score Report</source>
        <translation>Ergebnisbericht</translation>
    </message>
    <message id="Setting">
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="Show_Answer">
        <source>Show Answer </source>
        <translation>Antwort anzeigen </translation>
    </message>
    <message id="Start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="Submit">
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message id="submit_confirm">
        <source>Unanswered: %1
Marked: %2
Submit the test now?</source>
        <translation>Unbeantwortet: %1
Markiert: %2
Test jetzt abgeben?</translation>
    </message>
    <message id="suspend_exam">
        <source>Suspend Exam</source>
        <translation>Prüfung pausieren</translation>
    </message>
    <message id="Takes">
        <source>Takes</source>
        <translation>Dauer</translation>
    </message>
    <message id="test_history">
        <source>Test History</source>
        <translation>Prüfungsverlauf</translation>
    </message>
    <message id="test_tips">
        <source>'After starting the test, if you quit, no grades will be recorded!</source>
        <translation>Wenn Sie die Prüfung nach dem Start abbrechen, wird kein Ergebnis gespeichert!</translation>
    </message>
    <message id="txt_cancellation_btn">
        <source>Account cancellation</source>
        <translation>Konto löschen</translation>
    </message>
    <message id="txt_cancellation_content">
        <source>After cancellation, you will not be able to log in and use ULK.</source>
        <translation>Nach der Löschung können Sie sich nicht mehr anmelden und ULK nicht mehr nutzen.</translation>
    </message>
    <message id="txt_downloads">
        <source>Download Files</source>
        <translation>Dateien herunterladen</translation>
    </message>
    <message id="txt_login_btn">
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message id="txt_login_confim_pwd">
        <source>Comfirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="txt_login_failed_msg">
        <source>email or password error.</source>
        <translation>E-Mail-Adresse oder Passwort ist falsch.</translation>
    </message>
    <message id="txt_login_failed_title">
        <source>Login Failed!</source>
        <translation>Anmeldung fehlgeschlagen!</translation>
    </message>
    <message id="txt_login_pwd">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="txt_login_pwd_err">
        <source>The password must be a combination of 8 to 16 digits and characters</source>
        <translation>Das Passwort muss aus 8 bis 16 Buchstaben und Ziffern bestehen</translation>
    </message>
    <message id="txt_login_pwd_hintText">
        <source>your password</source>
        <translation>Ihr Passwort</translation>
    </message>
    <message id="txt_login_title">
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message id="txt_login_usrname">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="txt_login_usrname_err">
        <source>Input your email please!</source>
        <translation>Bitte E-Mail-Adresse eingeben!</translation>
    </message>
    <message id="txt_login_usrname_hintText">
        <source>your email</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message id="txt_logout_btn">
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message id="txt_memberCenter">
        <source>Member Center</source>
        <translation>Mitgliederbereich</translation>
    </message>
    <message id="txt_modify_pwd_btn">
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message id="txt_modify_pwd_done">
        <source>Password Changed!</source>
        <translation>Passwort geändert!</translation>
    </message>
    <message id="txt_next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="txt_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="txt_resetpwd_btn">
        <source>Reset Password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message id="txt_resetpwd_ok">
        <source>The password has been sent to the registration email</source>
        <translation>Das Passwort wurde an Ihre registrierte E-Mail-Adresse gesendet</translation>
    </message>
    <message id="unanswered">
        <source>Unanswered</source>
        <translation>Unbeantwortet</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="view">
        <source>View</source>
        <translation>Anzeigen</translation>
    </message>
    <message id="waiting">
        <source>Waiting...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message id="warning">
        <source>Warning:</source>
        <translation>Warnung:</translation>
    </message>
    <message id="your_answer">
        <source>Your answer: </source>
        <translation>Ihre Antwort: </translation>
    </message>
    <message id="your_email">
        <source>your email</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message id="your_name">
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message id="Your_Score">
        <source>Your Score</source>
        <translation>Ihr Ergebnis</translation>
    </message>
    <message id="err_not_configured">
        <source>The account server is not configured.</source>
        <translation>Der Kontoserver ist nicht konfiguriert.</translation>
    </message>
    <message id="err_network">
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Der Server ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message id="err_server_status">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>Der Server hat einen Fehler gemeldet (HTTP %1).</translation>
    </message>
    <message id="reset_failed">
        <source>The password reset request failed. Please try again later.</source>
        <translation>Das Zurücksetzen des Passworts ist fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="delete_account_failed">
        <source>The account could not be deleted. You are still signed in.</source>
        <translation>Das Konto konnte nicht gelöscht werden. Sie sind weiterhin angemeldet.</translation>
    </message>
    <message id="err_bad_answer">
        <source>The server sent an answer that could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message id="api_err_too_large">
        <source>The server's answer is larger than %1 MB, so it was not read.</source>
        <translation>Die Antwort des Servers ist größer als %1 MB und wurde nicht gelesen.</translation>
    </message>
    <message id="api_err_stalled">
        <source>The server stopped sending its answer for %1 seconds. Try again later.</source>
        <translation>Der Server hat %1 Sekunden lang nichts mehr gesendet. Versuchen Sie es später erneut.</translation>
    </message>
    <message id="api_err_timeout">
        <source>The server did not finish its answer within %1 seconds. Try again later.</source>
        <translation>Der Server hat seine Antwort nicht innerhalb von %1 Sekunden abgeschlossen. Versuchen Sie es später erneut.</translation>
    </message>
    <message id="import_failed">
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message id="import_err_read">
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message id="import_err_container">
        <source>The file is not a valid ULK exam file.</source>
        <translation>Die Datei ist keine gültige ULK-Prüfungsdatei.</translation>
    </message>
    <message id="import_err_decrypt">
        <source>The file could not be decrypted. It may be damaged or made for another key.</source>
        <translation>Die Datei konnte nicht entschlüsselt werden. Sie ist möglicherweise beschädigt oder für einen anderen Schlüssel erstellt.</translation>
    </message>
    <message id="import_err_exam">
        <source>The file does not contain a valid exam.</source>
        <translation>Die Datei enthält keine gültige Prüfung.</translation>
    </message>
    <message id="import_err_name">
        <source>The exam contains an unsafe name: %1</source>
        <translation>Die Prüfung enthält einen unsicheren Namen: %1</translation>
    </message>
    <message id="import_err_key">
        <source>The exam key is not configured.</source>
        <translation>Der Prüfungsschlüssel ist nicht konfiguriert.</translation>
    </message>
    <message id="import_err_write">
        <source>The exam file could not be saved in the data folder.</source>
        <translation>Die Prüfungsdatei konnte nicht im Datenordner gespeichert werden.</translation>
    </message>
    <message id="download_err_status">
        <source>Download failed: the server answered HTTP %1.</source>
        <translation>Download fehlgeschlagen: Der Server hat mit HTTP %1 geantwortet.</translation>
    </message>
    <message id="download_err_network">
        <source>Download failed: the connection was lost.</source>
        <translation>Download fehlgeschlagen: Die Verbindung wurde unterbrochen.</translation>
    </message>
    <message id="download_err_name">
        <source>The address does not end in a usable file name.</source>
        <translation>Die Adresse endet nicht mit einem verwendbaren Dateinamen.</translation>
    </message>
    <message id="save_err_attempt_changed">
        <source>The test could not be saved: it was saved elsewhere after you opened it here, and that result stays. Your answers are still here.</source>
        <translation>Der Test konnte nicht gespeichert werden: Er wurde an anderer Stelle gespeichert, nachdem Sie ihn hier geöffnet hatten, und dieses Ergebnis bleibt bestehen. Ihre Antworten sind noch da.</translation>
    </message>
    <message id="save_err_attempt_gone">
        <source>The test could not be saved: it is no longer in your library. Your answers are still here.</source>
        <translation>Der Test konnte nicht gespeichert werden: Er ist nicht mehr in Ihrer Bibliothek. Ihre Antworten sind noch da.</translation>
    </message>
    <message id="save_err_store">
        <source>The test could not be saved. %1 Your answers are still here.</source>
        <translation>Der Test konnte nicht gespeichert werden. %1 Ihre Antworten sind noch da.</translation>
    </message>
    <message id="save_failed">
        <source>The test could not be saved (%1). Your answers are still here. Please try again.</source>
        <translation>Der Test konnte nicht gespeichert werden (%1). Ihre Antworten sind noch da. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="attempt_changed_elsewhere">
        <source>This test was saved or removed in another window after it was opened here, so your answers were not written over it. Save them as a new test, or discard them?</source>
        <translation>Dieser Test wurde nach dem Öffnen hier in einem anderen Fenster gespeichert oder entfernt, daher wurden Ihre Antworten nicht darüber geschrieben. Als neuen Test speichern oder verwerfen?</translation>
    </message>
    <message id="save_as_new_attempt">
        <source>Save as new test</source>
        <translation>Als neuen Test speichern</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="retake_exam_gone">
        <source>This exam is no longer in your library, so it cannot be taken again.</source>
        <translation>Diese Prüfung ist nicht mehr in Ihrer Bibliothek und kann daher nicht erneut abgelegt werden.</translation>
    </message>
    <message id="exam_unreadable">
        <source>This exam cannot be opened: its stored file is damaged.</source>
        <translation>Diese Prüfung kann nicht geöffnet werden: Ihre gespeicherte Datei ist beschädigt.</translation>
    </message>
    <message id="keys_title">
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="keys_choose">
        <source>Choose the option with that letter</source>
        <translation>Die Antwort mit diesem Buchstaben wählen</translation>
    </message>
    <message id="keys_mark">
        <source>Mark or unmark the question</source>
        <translation>Frage markieren oder Markierung entfernen</translation>
    </message>
    <message id="keys_reveal">
        <source>Show or hide the answer</source>
        <translation>Antwort zeigen oder verbergen</translation>
    </message>
    <message id="keys_last">
        <source>Submit, or Exit, on the last question</source>
        <translation>Bei der letzten Frage abgeben oder beenden</translation>
    </message>
    <message id="library_read_failed">
        <source>The library could not be read (%1).</source>
        <translation>Die Bibliothek konnte nicht gelesen werden (%1).</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="err_disk_full">
        <source>The disk is full. Free some space and try again.</source>
        <translation>Der Datenträger ist voll. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message id="db_err_busy">
        <source>The library is in use by another program, so nothing was changed. Close the other program or try again in a moment.</source>
        <translation>Die Bibliothek wird von einem anderen Programm verwendet, daher wurde nichts geändert. Schließen Sie das andere Programm oder versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message id="db_err_readonly">
        <source>The library database %1 is read-only, so nothing was saved.</source>
        <translation>Die Bibliotheksdatenbank %1 ist schreibgeschützt, daher wurde nichts gespeichert.</translation>
    </message>
    <message id="db_err_damaged">
        <source>The library database %1 is damaged. Restart the program: it keeps the damaged file and starts a fresh library.</source>
        <translation>Die Bibliotheksdatenbank %1 ist beschädigt. Starten Sie das Programm neu: Es bewahrt die beschädigte Datei auf und legt eine neue Bibliothek an.</translation>
    </message>
    <message id="db_err_other">
        <source>The library database reported an error, so nothing was changed: %1</source>
        <translation>Die Bibliotheksdatenbank meldete einen Fehler, daher wurde nichts geändert: %1</translation>
    </message>
    <message id="db_start_title">
        <source>Library database</source>
        <translation>Bibliotheksdatenbank</translation>
    </message>
    <message id="db_start_recovered">
        <source>The library database %1 could not be read. It was moved to %2, and a new, empty library was started. Your exam files were not touched.</source>
        <translation>Die Bibliotheksdatenbank %1 konnte nicht gelesen werden. Sie wurde nach %2 verschoben, und eine neue, leere Bibliothek wurde angelegt. Ihre Prüfungsdateien bleiben unverändert.</translation>
    </message>
    <message id="db_start_readonly_file">
        <source>The library database %1 is read-only. Your library is shown, but imports and test results cannot be saved until the file can be written.</source>
        <translation>Die Bibliotheksdatenbank %1 ist schreibgeschützt. Ihre Bibliothek wird angezeigt, aber Importe und Testergebnisse können erst gespeichert werden, wenn die Datei beschreibbar ist.</translation>
    </message>
    <message id="db_start_readonly_folder">
        <source>The folder %1 of the library database is read-only, so the library cannot be opened. Make the folder writable and start the program again.</source>
        <translation>Der Ordner %1 der Bibliotheksdatenbank ist schreibgeschützt, daher kann die Bibliothek nicht geöffnet werden. Machen Sie den Ordner beschreibbar und starten Sie das Programm erneut.</translation>
    </message>
    <message id="db_start_failed">
        <source>The library database %1 could not be opened: %2</source>
        <translation>Die Bibliotheksdatenbank %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message id="import_err_too_large">
        <source>The file is larger than %1 MB, too large for an exam file.</source>
        <translation>Die Datei ist größer als %1 MB und damit zu groß für eine Prüfungsdatei.</translation>
    </message>
    <message id="import_err_exists">
        <source>This exam is already in your library.</source>
        <translation>Diese Prüfung ist bereits in Ihrer Bibliothek.</translation>
    </message>
    <message id="import_err_copy">
        <source>The exam file could not be saved in the data folder %1: %2</source>
        <translation>Die Prüfungsdatei konnte nicht im Datenordner %1 gespeichert werden: %2</translation>
    </message>
    <message id="download_err_refused">
        <source>Download failed: the server refused the connection.</source>
        <translation>Download fehlgeschlagen: Der Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message id="download_err_host">
        <source>Download failed: the server %1 could not be found.</source>
        <translation>Download fehlgeschlagen: Der Server %1 wurde nicht gefunden.</translation>
    </message>
    <message id="download_err_tls">
        <source>Download failed: a secure connection to the server could not be made.</source>
        <translation>Download fehlgeschlagen: Es konnte keine sichere Verbindung zum Server hergestellt werden.</translation>
    </message>
    <message id="download_err_too_large">
        <source>Download stopped: the file is larger than %1 MB, too large for an exam file.</source>
        <translation>Download abgebrochen: Die Datei ist größer als %1 MB und damit zu groß für eine Prüfungsdatei.</translation>
    </message>
    <message id="download_err_stalled">
        <source>Download failed: the server sent nothing for %1 seconds.</source>
        <translation>Download fehlgeschlagen: Der Server hat %1 Sekunden lang nichts gesendet.</translation>
    </message>
    <message id="remove_err_file">
        <source>The exam was removed from the library, but its file %1 could not be deleted: %2</source>
        <translation>Die Prüfung wurde aus der Bibliothek entfernt, aber ihre Datei %1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message id="signing_in">
        <source>Signing in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message id="empty_exams">
        <source>No exams yet. Press + to import an exam file.</source>
        <translation>Noch keine Prüfungen. Drücken Sie +, um eine Prüfungsdatei zu importieren.</translation>
    </message>
    <message id="empty_paused">
        <source>No paused tests. A test you suspend waits here until you continue it.</source>
        <translation>Keine pausierten Tests. Ein Test, den Sie unterbrechen, wartet hier, bis Sie ihn fortsetzen.</translation>
    </message>
    <message id="empty_history">
        <source>No finished tests yet. Each test you finish appears here with its score.</source>
        <translation>Noch keine abgeschlossenen Tests. Jeder beendete Test erscheint hier mit seinem Ergebnis.</translation>
    </message>
    <message id="empty_test_history">
        <source>No tests yet. Every test you suspend or finish appears here.</source>
        <translation>Noch keine Tests. Jeder Test, den Sie unterbrechen oder beenden, erscheint hier.</translation>
    </message>
    <message id="empty_downloads">
        <source>No exam files yet. Import one with "Import Exam File" in the menu.</source>
        <translation>Noch keine Prüfungsdateien. Importieren Sie eine über „Prüfungsdatei importieren“ im Menü.</translation>
    </message>
    <message id="area_of">
        <source>Area %1 of %2</source>
        <translation>Bereich %1 von %2</translation>
    </message>
    <message id="target_of">
        <source>Target %1 of %2</source>
        <translation>Ziel %1 von %2</translation>
    </message>
    <message id="label_picked">
        <source>Picked: %1. Choose a target for it, or press Escape.</source>
        <translation>Ausgewählt: %1. Wählen Sie ein Ziel dafür oder drücken Sie Esc.</translation>
    </message>
    <message id="picture_unanswerable">
        <source>This question has no interactive picture, so it cannot be answered here. It is not counted as wrong.</source>
        <translation>Diese Frage hat kein interaktives Bild und kann hier nicht beantwortet werden. Sie wird nicht als falsch gewertet.</translation>
    </message>
    <message id="keys_picture">
        <source>Picture questions: go to a label, target or area, then pick, place or click it</source>
        <translation>Bildfragen: zu einer Beschriftung, einem Ziel oder Bereich wechseln; auswählen, ablegen oder anklicken</translation>
    </message>
    <message id="language_in_force">
        <source>In use</source>
        <translation>Aktiv</translation>
    </message>
    <message id="result_right">
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message id="result_wrong">
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message id="result_unscored">
        <source>Not scored</source>
        <translation>Nicht gewertet</translation>
    </message>
    <message id="pdf_result">
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message id="pdf_given">
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message id="pdf_correct">
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message id="pdf_number">
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message id="bank_report_title">
        <source>Conversion report</source>
        <translation>Umwandlungsbericht</translation>
    </message>
    <message id="bank_format">
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message id="bank_summary">
        <source>Questions converted: %1, skipped: %2</source>
        <translation>Umgewandelte Fragen: %1, übersprungen: %2</translation>
    </message>
    <message id="bank_note_skipped">
        <source>Question %1: skipped, %2</source>
        <translation>Frage %1: übersprungen, %2</translation>
    </message>
    <message id="bank_note_approximated">
        <source>Question %1: converted, %2</source>
        <translation>Frage %1: umgewandelt, %2</translation>
    </message>
    <message id="bank_reason_kind">
        <source>kind not supported (%1)</source>
        <translation>Fragetyp nicht unterstützt (%1)</translation>
    </message>
    <message id="bank_reason_no_correct">
        <source>no correct answer</source>
        <translation>keine richtige Antwort</translation>
    </message>
    <message id="bank_reason_shape">
        <source>shape approximated (%1)</source>
        <translation>Form angenähert (%1)</translation>
    </message>
    <message id="bank_reason_picture">
        <source>picture missing (%1)</source>
        <translation>Bild fehlt (%1)</translation>
    </message>
    <message id="bank_reason_picture_unnamed">
        <source>picture missing</source>
        <translation>Bild fehlt</translation>
    </message>
    <message id="bank_reason_incomplete">
        <source>question incomplete</source>
        <translation>Frage unvollständig</translation>
    </message>
    <message id="bank_add">
        <source>Add to library</source>
        <translation>Zur Bibliothek hinzufügen</translation>
    </message>
    <message id="bank_converting">
        <source>Converting the question bank…</source>
        <translation>Fragensammlung wird umgewandelt …</translation>
    </message>
    <message id="bank_nothing">
        <source>No question could be converted, so nothing is added to the library.</source>
        <translation>Keine Frage ließ sich umwandeln, daher wird nichts zur Bibliothek hinzugefügt.</translation>
    </message>
    <message id="bank_failed">
        <source>Question bank not imported</source>
        <translation>Fragensammlung nicht importiert</translation>
    </message>
    <message id="bank_where_line">
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message id="bank_err_malformed">
        <source>%1: the file is malformed (%2).</source>
        <translation>%1: Die Datei ist fehlerhaft (%2).</translation>
    </message>
    <message id="bank_err_unknown">
        <source>%1 is neither an exam file nor a question bank of a known format (Moodle XML, GIFT, Aiken, IMS QTI).</source>
        <translation>%1 ist weder eine Prüfungsdatei noch eine Fragensammlung eines bekannten Formats (Moodle XML, GIFT, Aiken, IMS QTI).</translation>
    </message>
    <message id="bank_err_too_large">
        <source>%1 is too large to import (%2).</source>
        <translation>%1 ist zu groß für den Import (%2).</translation>
    </message>
    <message id="bank_err_unsafe">
        <source>%1 was refused: its entry "%2" points outside the package.</source>
        <translation>%1 wurde abgelehnt: Der Eintrag „%2“ zeigt aus dem Paket hinaus.</translation>
    </message>
    <message id="bank_err_archive">
        <source>%1 is not a readable content package (%2).</source>
        <translation>%1 ist kein lesbares Inhaltspaket (%2).</translation>
    </message>
    <message id="bank_err_refused">
        <source>%1 was refused: it declares a document type or entities, which are never loaded.</source>
        <translation>%1 wurde abgelehnt: Die Datei deklariert einen Dokumenttyp oder Entitäten, die nie geladen werden.</translation>
    </message>
    <message id="bank_filter_all">
        <source>Exam files and question banks</source>
        <translation>Prüfungsdateien und Fragensammlungen</translation>
    </message>
    <message id="bank_filter_exams">
        <source>Exam files</source>
        <translation>Prüfungsdateien</translation>
    </message>
    <message id="bank_filter_banks">
        <source>Question banks (Moodle XML, GIFT, Aiken, IMS QTI)</source>
        <translation>Fragensammlungen (Moodle XML, GIFT, Aiken, IMS QTI)</translation>
    </message>
    <message id="bank_no_notes">
        <source>Every question was converted as it stands.</source>
        <translation>Alle Fragen wurden unverändert umgewandelt.</translation>
    </message>
    <message id="due_count">
        <source>%1 due</source>
        <translation>%1 fällig</translation>
    </message>
    <message id="practise_due_questions">
        <source>Practise due questions</source>
        <translation>Fällige Fragen üben</translation>
    </message>
    <message id="practise_when_answers">
        <source>When should the answers be shown?</source>
        <translation>Wann sollen die Antworten gezeigt werden?</translation>
    </message>
    <message id="practise_after_each">
        <source>After each question</source>
        <translation>Nach jeder Frage</translation>
    </message>
    <message id="practise_at_end">
        <source>At the end</source>
        <translation>Am Ende</translation>
    </message>
    <message id="practise_none_due">
        <source>No questions are due.</source>
        <translation>Keine Fragen sind fällig.</translation>
    </message>
    <message id="practise_failed">
        <source>The practice could not be started.</source>
        <translation>Die Übung konnte nicht gestartet werden.</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message id="progress_title">
        <source>%1 Progress</source>
        <translation>Fortschritt: %1</translation>
    </message>
    <message id="progress_attempts">
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message id="progress_best">
        <source>Best score</source>
        <translation>Beste Punktzahl</translation>
    </message>
    <message id="progress_last">
        <source>Last score</source>
        <translation>Letzte Punktzahl</translation>
    </message>
    <message id="progress_average">
        <source>Average score</source>
        <translation>Durchschnitt</translation>
    </message>
    <message id="progress_passes">
        <source>Passes</source>
        <translation>Bestanden</translation>
    </message>
    <message id="progress_time_per_question">
        <source>Time per question</source>
        <translation>Zeit pro Frage</translation>
    </message>
    <message id="progress_scores">
        <source>Scores over time</source>
        <translation>Punktzahlen im Verlauf</translation>
    </message>
    <message id="progress_show_table">
        <source>Show as table</source>
        <translation>Als Tabelle zeigen</translation>
    </message>
    <message id="progress_show_chart">
        <source>Show as chart</source>
        <translation>Als Diagramm zeigen</translation>
    </message>
    <message id="progress_pass_line">
        <source>Pass line %1 %</source>
        <translation>Bestehensgrenze %1 %</translation>
    </message>
    <message id="progress_point">
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message id="progress_most_missed">
        <source>Questions missed most often</source>
        <translation>Am häufigsten verfehlte Fragen</translation>
    </message>
    <message id="progress_missed_times">
        <source>Missed %1 of %2 times</source>
        <translation>%1 von %2 Malen verfehlt</translation>
    </message>
    <message id="progress_boxes">
        <source>Questions in each box</source>
        <translation>Fragen je Lernstufe</translation>
    </message>
    <message id="progress_box">
        <source>Box %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message id="progress_box_count">
        <source>Box %1: %2 questions</source>
        <translation>Stufe %1: %2 Fragen</translation>
    </message>
    <message id="progress_empty">
        <source>No finished attempts yet.</source>
        <translation>Noch keine abgeschlossenen Versuche.</translation>
    </message>
    <message id="progress_none_missed">
        <source>No question missed yet.</source>
        <translation>Noch keine Frage verfehlt.</translation>
    </message>
    <message id="progress_score">
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message id="progress_question">
        <source>Question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message id="progress_read_failed">
        <source>The progress could not be read.</source>
        <translation>Der Fortschritt konnte nicht gelesen werden.</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message id="theme_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="theme_light">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="theme_dark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="results_heading">
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message id="filter_all_count">
        <source>All (%1)</source>
        <translation>Alle (%1)</translation>
    </message>
    <message id="filter_wrong_count">
        <source>Wrong (%1)</source>
        <translation>Falsch (%1)</translation>
    </message>
    <message id="filter_unanswered_count">
        <source>Unanswered (%1)</source>
        <translation>Unbeantwortet (%1)</translation>
    </message>
    <message id="filter_marked_count">
        <source>Marked (%1)</source>
        <translation>Markiert (%1)</translation>
    </message>
    <message id="retake_heading">
        <source>Retake questions</source>
        <translation>Fragen wiederholen</translation>
    </message>
    <message id="retake_wrong">
        <source>Retake wrong</source>
        <translation>Falsche wiederholen</translation>
    </message>
    <message id="retake_wrong_unanswered">
        <source>Retake wrong and unanswered</source>
        <translation>Falsche und unbeantwortete wiederholen</translation>
    </message>
    <message id="retake_marked">
        <source>Retake marked</source>
        <translation>Markierte wiederholen</translation>
    </message>
    <message id="retake_shuffled">
        <source>Shuffle the questions</source>
        <translation>Fragen mischen</translation>
    </message>
    <message id="retake_none">
        <source>Nothing to retake: no question was wrong, unanswered or marked.</source>
        <translation>Nichts zu wiederholen: keine Frage war falsch, unbeantwortet oder markiert.</translation>
    </message>
    <message id="save_as_pdf">
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message id="pdf_saved">
        <source>Report saved: %1</source>
        <translation>Bericht gespeichert: %1</translation>
    </message>
    <message id="pdf_save_failed">
        <source>The report could not be saved: %1</source>
        <translation>Der Bericht konnte nicht gespeichert werden: %1</translation>
    </message>
    <message id="chart_scores">
        <source>Scores over time</source>
        <translation>Ergebnisse im Zeitverlauf</translation>
    </message>
    <message id="chart_pass_line">
        <source>Pass mark 80%</source>
        <translation>Bestehensgrenze 80%</translation>
    </message>
    <message id="results_row">
        <source>Question %1: %2</source>
        <translation>Frage %1: %2</translation>
    </message>
    <message id="time_limit">
        <source>Time limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message id="time_limit_minutes">
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="time_left_5">
        <source>5 minutes left</source>
        <translation>Noch 5 Minuten</translation>
    </message>
    <message id="time_left_1">
        <source>1 minute left</source>
        <translation>Noch 1 Minute</translation>
    </message>
    <message id="time_ran_out">
        <source>Time ran out</source>
        <translation>Die Zeit ist abgelaufen</translation>
    </message>
    <message id="time_left_about">
        <source>Time left: %1 min</source>
        <translation>Verbleibende Zeit: %1 Min.</translation>
    </message>
    <message id="time_limit_suggested">
        <source>Suggested: %1 min</source>
        <translation>Vorschlag: %1 Min.</translation>
    </message>
    <message id="save_file">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
</TS>
