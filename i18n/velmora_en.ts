<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Accept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="all_questions">
        <source>All Questions</source>
        <translation>All Questions</translation>
    </message>
    <message id="answer">
        <source>Answer:</source>
        <translation>Answer:</translation>
    </message>
    <message id="answered">
        <source>Answered</source>
        <translation>Answered</translation>
    </message>
    <message id="appTitle">
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="cancel_confirm">
        <source>The answers and marks given since this test was opened will not be kept. Discard them?</source>
        <translation>The answers and marks given since this test was opened will not be kept. Discard them?</translation>
    </message>
    <message id="cancle_exam">
        <source>Cancle Exam</source>
        <translation>Cancle Exam</translation>
    </message>
    <message id="comfirm">
        <source>Comfirm</source>
        <translation>Comfirm</translation>
    </message>
    <message id="comfrim_email">
        <source>Comfrim Email</source>
        <translation>Comfrim Email</translation>
    </message>
    <message id="comfrim_password">
        <source>Comfrim Password</source>
        <translation>Comfrim Password</translation>
    </message>
    <message id="confirm_account">
        <source>Confirm Account</source>
        <translation>Confirm Account</translation>
    </message>
    <message id="continue_">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="Correct_answers">
        <source>Correct answers</source>
        <translation>Correct answers</translation>
    </message>
    <message id="Date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="delete_the_exam_flie">
        <source>Delete the exam flie?</source>
        <translation>Delete the exam flie?</translation>
    </message>
    <message id="delete_the_exam_history">
        <source>Delete the exam history?</source>
        <translation>Delete the exam history?</translation>
    </message>
    <message id="delete_ulk_files">
        <source>Delete Ulk Files</source>
        <translation>Delete Ulk Files</translation>
    </message>
    <message id="donwloading">
        <source>Donwloading...</source>
        <translation>Donwloading...</translation>
    </message>
    <message id="download_failed">
        <source>Download failed!</source>
        <translation>Download failed!</translation>
    </message>
    <message id="download_with_url">
        <source>Download with URL</source>
        <translation>Download with URL</translation>
    </message>
    <message id="email">
        <source>email</source>
        <translation>email</translation>
    </message>
    <message id="email_is_already_exists">
        <source>Email is already exists</source>
        <translation>Email is already exists</translation>
    </message>
    <message id="End">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="end_exam">
        <source>End Exam</source>
        <translation>End Exam</translation>
    </message>
    <message id="Entire_Exam">
        <source>Entire Exam</source>
        <translation>Entire Exam</translation>
    </message>
    <message id="Exam">
        <source>Exam: </source>
        <translation>Exam: </translation>
    </message>
    <message id="Exam_Details">
        <source>Exam Details</source>
        <translation>Exam Details</translation>
    </message>
    <message id="ExamCode_Test">
        <source>%1  Test</source>
        <translation>%1  Test</translation>
    </message>
    <message id="exams">
        <source>Exams</source>
        <translation>Exams</translation>
    </message>
    <message id="exams_list">
        <source>Exams List</source>
        <translation>Exams List</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="file_url">
        <source>File URL</source>
        <translation>File URL</translation>
    </message>
    <message id="get_from_local">
        <source>Get from Local</source>
        <translation>Get from Local</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="import_exam_file">
        <source>Import Exam File</source>
        <translation>Import Exam File</translation>
    </message>
    <message id="import_ulk">
        <source>Import .ulk</source>
        <translation>Import .ulk</translation>
    </message>
    <message id="incomplete">
        <source>Incomplete</source>
        <translation>Incomplete</translation>
    </message>
    <message id="keys_scroll">
        <source>Scroll the question</source>
        <translation>Scroll the question</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="loading">
        <source>Loading......</source>
        <translation>Loading......</translation>
    </message>
    <message id="mark_removed">
        <source>Mark removed</source>
        <translation>Mark removed</translation>
    </message>
    <message id="marked">
        <source>Marked</source>
        <translation>Marked</translation>
    </message>
    <message id="markup_picture_cut">
        <source>Picture not shown, this page's pictures are too large: %1</source>
        <translation>Picture not shown, this page's pictures are too large: %1</translation>
    </message>
    <message id="markup_show_more">
        <source>Show more</source>
        <translation>Show more</translation>
    </message>
    <message id="markup_text_cut">
        <source>%1 more characters are not shown yet.</source>
        <translation>%1 more characters are not shown yet.</translation>
    </message>
    <message id="Mode">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="Next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="Partial_Exam">
        <source>Partial Exam</source>
        <translation>Partial Exam</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="paused_sessions">
        <source>Paused sessions</source>
        <translation>Paused sessions</translation>
    </message>
    <message id="please_enter_a_valid_url">
        <source>Please enter a valid URL</source>
        <translation>Please enter a valid URL</translation>
    </message>
    <message id="please_input_your_email_again">
        <source>Please input your email again</source>
        <translation>Please input your email again</translation>
    </message>
    <message id="please_input_your_password_again">
        <source>Please input your password again</source>
        <translation>Please input your password again</translation>
    </message>
    <message id="please_select_a_ulk_file">
        <source>Please select a ulk file</source>
        <translation>Please select a ulk file</translation>
    </message>
    <message id="Previous">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="question_current_of_all">
        <source>Question %1 of %2</source>
        <translation>Question %1 of %2</translation>
    </message>
    <message id="Questions">
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message id="questions_exam_count">
        <source>Questions: %1</source>
        <translation>Questions: %1</translation>
    </message>
    <message id="Questions_Range">
        <source>Questions Range</source>
        <translation>Questions Range</translation>
    </message>
    <message id="quick_start">
        <source>Quick start</source>
        <translation>Quick start</translation>
    </message>
    <message id="Random">
        <source>Random </source>
        <translation>Random </translation>
    </message>
    <message id="register_account">
        <source>Register Account</source>
        <translation>Register Account</translation>
    </message>
    <message id="register_failed">
        <source>Register Failed!</source>
        <translation>Register Failed!</translation>
    </message>
    <message id="reregistration_please">
        <source>Re-registration Please</source>
        <translation>Re-registration Please</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="result_failed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="result_passed">
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message id="Retake_Exam">
        <source>Retake Exam</source>
        <translation>Retake Exam</translation>
    </message>
    <message id="Score_Report">
        <source>Score Report</source>
        <translation>Score Report</translation>
    </message>
    <message id="Setting">
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message id="Show_Answer">
        <source>Show Answer </source>
        <translation>Show Answer </translation>
    </message>
    <message id="Start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="Submit">
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message id="submit_confirm">
        <source>Unanswered: %1
Marked: %2
Submit the test now?</source>
        <translation>Unanswered: %1
Marked: %2
Submit the test now?</translation>
    </message>
    <message id="suspend_exam">
        <source>Suspend Exam</source>
        <translation>Suspend Exam</translation>
    </message>
    <message id="Takes">
        <source>Takes</source>
        <translation>Takes</translation>
    </message>
    <message id="test_history">
        <source>Test History</source>
        <translation>Test History</translation>
    </message>
    <message id="test_tips">
        <source>'After starting the test, if you quit, no grades will be recorded!</source>
        <translation>'After starting the test, if you quit, no grades will be recorded!</translation>
    </message>
    <message id="txt_cancellation_btn">
        <source>Account cancellation</source>
        <translation>Account cancellation</translation>
    </message>
    <message id="txt_cancellation_content">
        <source>After cancellation, you will not be able to log in and use ULK.</source>
        <translation>After cancellation, you will not be able to log in and use ULK.</translation>
    </message>
    <message id="txt_downloads">
        <source>Download Files</source>
        <translation>Download Files</translation>
    </message>
    <message id="txt_login_btn">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="txt_login_confim_pwd">
        <source>Comfirm Password</source>
        <translation>Comfirm Password</translation>
    </message>
    <message id="txt_login_failed_msg">
        <source>email or password error.</source>
        <translation>email or password error.</translation>
    </message>
    <message id="txt_login_failed_title">
        <source>Login Failed!</source>
        <translation>Login Failed!</translation>
    </message>
    <message id="txt_login_pwd">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="txt_login_pwd_err">
        <source>The password must be a combination of 8 to 16 digits and characters</source>
        <translation>The password must be a combination of 8 to 16 digits and characters</translation>
    </message>
    <message id="txt_login_pwd_hintText">
        <source>your password</source>
        <translation>your password</translation>
    </message>
    <message id="txt_login_title">
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message id="txt_login_usrname">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="txt_login_usrname_err">
        <source>Input your email please!</source>
        <translation>Input your email please!</translation>
    </message>
    <message id="txt_login_usrname_hintText">
        <source>your email</source>
        <translation>your email</translation>
    </message>
    <message id="txt_logout_btn">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message id="txt_memberCenter">
        <source>Member Center</source>
        <translation>Member Center</translation>
    </message>
    <message id="txt_modify_pwd_btn">
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message id="txt_modify_pwd_done">
        <source>Password Changed!</source>
        <translation>Password Changed!</translation>
    </message>
    <message id="txt_next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="txt_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="txt_resetpwd_btn">
        <source>Reset Password</source>
        <translation>Reset Password</translation>
    </message>
    <message id="txt_resetpwd_ok">
        <source>The password has been sent to the registration email</source>
        <translation>The password has been sent to the registration email</translation>
    </message>
    <message id="unanswered">
        <source>Unanswered</source>
        <translation>Unanswered</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="view">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="waiting">
        <source>Waiting...</source>
        <translation>Waiting...</translation>
    </message>
    <message id="warning">
        <source>Warning:</source>
        <translation>Warning:</translation>
    </message>
    <message id="your_answer">
        <source>Your answer: </source>
        <translation>Your answer: </translation>
    </message>
    <message id="your_email">
        <source>your email</source>
        <translation>your email</translation>
    </message>
    <message id="your_name">
        <source>Your Name</source>
        <translation>Your Name</translation>
    </message>
    <message id="Your_Score">
        <source>Your Score</source>
        <translation>Your Score</translation>
    </message>
    <message id="err_not_configured">
        <source>The account server is not configured.</source>
        <translation>The account server is not configured.</translation>
    </message>
    <message id="err_network">
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Could not reach the server. Check your connection and try again.</translation>
    </message>
    <message id="err_server_status">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>The server answered with an error (HTTP %1).</translation>
    </message>
    <message id="reset_failed">
        <source>The password reset request failed. Please try again later.</source>
        <translation>The password reset request failed. Please try again later.</translation>
    </message>
    <message id="delete_account_failed">
        <source>The account could not be deleted. You are still signed in.</source>
        <translation>The account could not be deleted. You are still signed in.</translation>
    </message>
    <message id="err_bad_answer">
        <source>The server sent an answer that could not be read.</source>
        <translation>The server sent an answer that could not be read.</translation>
    </message>
    <message id="api_err_too_large">
        <source>The server's answer is larger than %1 MB, so it was not read.</source>
        <translation>The server's answer is larger than %1 MB, so it was not read.</translation>
    </message>
    <message id="api_err_stalled">
        <source>The server stopped sending its answer for %1 seconds. Try again later.</source>
        <translation>The server stopped sending its answer for %1 seconds. Try again later.</translation>
    </message>
    <message id="api_err_timeout">
        <source>The server did not finish its answer within %1 seconds. Try again later.</source>
        <translation>The server did not finish its answer within %1 seconds. Try again later.</translation>
    </message>
    <message id="import_failed">
        <source>Import failed</source>
        <translation>Import failed</translation>
    </message>
    <message id="import_err_read">
        <source>The file could not be read.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message id="import_err_container">
        <source>The file is not a valid ULK exam file.</source>
        <translation>The file is not a valid ULK exam file.</translation>
    </message>
    <message id="import_err_decrypt">
        <source>The file could not be decrypted. It may be damaged or made for another key.</source>
        <translation>The file could not be decrypted. It may be damaged or made for another key.</translation>
    </message>
    <message id="import_err_exam">
        <source>The file does not contain a valid exam.</source>
        <translation>The file does not contain a valid exam.</translation>
    </message>
    <message id="import_err_name">
        <source>The exam contains an unsafe name: %1</source>
        <translation>The exam contains an unsafe name: %1</translation>
    </message>
    <message id="import_err_key">
        <source>The exam key is not configured.</source>
        <translation>The exam key is not configured.</translation>
    </message>
    <message id="import_err_write">
        <source>The exam file could not be saved in the data folder.</source>
        <translation>The exam file could not be saved in the data folder.</translation>
    </message>
    <message id="download_err_status">
        <source>Download failed: the server answered HTTP %1.</source>
        <translation>Download failed: the server answered HTTP %1.</translation>
    </message>
    <message id="download_err_network">
        <source>Download failed: the connection was lost.</source>
        <translation>Download failed: the connection was lost.</translation>
    </message>
    <message id="download_err_name">
        <source>The address does not end in a usable file name.</source>
        <translation>The address does not end in a usable file name.</translation>
    </message>
    <message id="save_err_attempt_changed">
        <source>The test could not be saved: it was saved elsewhere after you opened it here, and that result stays. Your answers are still here.</source>
        <translation>The test could not be saved: it was saved elsewhere after you opened it here, and that result stays. Your answers are still here.</translation>
    </message>
    <message id="save_err_attempt_gone">
        <source>The test could not be saved: it is no longer in your library. Your answers are still here.</source>
        <translation>The test could not be saved: it is no longer in your library. Your answers are still here.</translation>
    </message>
    <message id="save_err_store">
        <source>The test could not be saved. %1 Your answers are still here.</source>
        <translation>The test could not be saved. %1 Your answers are still here.</translation>
    </message>
    <message id="save_failed">
        <source>The test could not be saved (%1). Your answers are still here. Please try again.</source>
        <translation>The test could not be saved (%1). Your answers are still here. Please try again.</translation>
    </message>
    <message id="attempt_changed_elsewhere">
        <source>This test was saved or removed in another window after it was opened here, so your answers were not written over it. Save them as a new test, or discard them?</source>
        <translation>This test was saved or removed in another window after it was opened here, so your answers were not written over it. Save them as a new test, or discard them?</translation>
    </message>
    <message id="save_as_new_attempt">
        <source>Save as new test</source>
        <translation>Save as new test</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="retake_exam_gone">
        <source>This exam is no longer in your library, so it cannot be taken again.</source>
        <translation>This exam is no longer in your library, so it cannot be taken again.</translation>
    </message>
    <message id="exam_unreadable">
        <source>This exam cannot be opened: its stored file is damaged.</source>
        <translation>This exam cannot be opened: its stored file is damaged.</translation>
    </message>
    <message id="keys_title">
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message id="keys_choose">
        <source>Choose the option with that letter</source>
        <translation>Choose the option with that letter</translation>
    </message>
    <message id="keys_mark">
        <source>Mark or unmark the question</source>
        <translation>Mark or unmark the question</translation>
    </message>
    <message id="keys_reveal">
        <source>Show or hide the answer</source>
        <translation>Show or hide the answer</translation>
    </message>
    <message id="keys_last">
        <source>Submit, or Exit, on the last question</source>
        <translation>Submit, or Exit, on the last question</translation>
    </message>
    <message id="library_read_failed">
        <source>The library could not be read (%1).</source>
        <translation>The library could not be read (%1).</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="err_disk_full">
        <source>The disk is full. Free some space and try again.</source>
        <translation>The disk is full. Free some space and try again.</translation>
    </message>
    <message id="db_err_busy">
        <source>The library is in use by another program, so nothing was changed. Close the other program or try again in a moment.</source>
        <translation>The library is in use by another program, so nothing was changed. Close the other program or try again in a moment.</translation>
    </message>
    <message id="db_err_readonly">
        <source>The library database %1 is read-only, so nothing was saved.</source>
        <translation>The library database %1 is read-only, so nothing was saved.</translation>
    </message>
    <message id="db_err_damaged">
        <source>The library database %1 is damaged. Restart the program: it keeps the damaged file and starts a fresh library.</source>
        <translation>The library database %1 is damaged. Restart the program: it keeps the damaged file and starts a fresh library.</translation>
    </message>
    <message id="db_err_other">
        <source>The library database reported an error, so nothing was changed: %1</source>
        <translation>The library database reported an error, so nothing was changed: %1</translation>
    </message>
    <message id="db_start_title">
        <source>Library database</source>
        <translation>Library database</translation>
    </message>
    <message id="db_start_recovered">
        <source>The library database %1 could not be read. It was moved to %2, and a new, empty library was started. Your exam files were not touched.</source>
        <translation>The library database %1 could not be read. It was moved to %2, and a new, empty library was started. Your exam files were not touched.</translation>
    </message>
    <message id="db_start_readonly_file">
        <source>The library database %1 is read-only. Your library is shown, but imports and test results cannot be saved until the file can be written.</source>
        <translation>The library database %1 is read-only. Your library is shown, but imports and test results cannot be saved until the file can be written.</translation>
    </message>
    <message id="db_start_readonly_folder">
        <source>The folder %1 of the library database is read-only, so the library cannot be opened. Make the folder writable and start the program again.</source>
        <translation>The folder %1 of the library database is read-only, so the library cannot be opened. Make the folder writable and start the program again.</translation>
    </message>
    <message id="db_start_failed">
        <source>The library database %1 could not be opened: %2</source>
        <translation>The library database %1 could not be opened: %2</translation>
    </message>
    <message id="import_err_too_large">
        <source>The file is larger than %1 MB, too large for an exam file.</source>
        <translation>The file is larger than %1 MB, too large for an exam file.</translation>
    </message>
    <message id="import_err_exists">
        <source>This exam is already in your library.</source>
        <translation>This exam is already in your library.</translation>
    </message>
    <message id="import_err_copy">
        <source>The exam file could not be saved in the data folder %1: %2</source>
        <translation>The exam file could not be saved in the data folder %1: %2</translation>
    </message>
    <message id="download_err_refused">
        <source>Download failed: the server refused the connection.</source>
        <translation>Download failed: the server refused the connection.</translation>
    </message>
    <message id="download_err_host">
        <source>Download failed: the server %1 could not be found.</source>
        <translation>Download failed: the server %1 could not be found.</translation>
    </message>
    <message id="download_err_tls">
        <source>Download failed: a secure connection to the server could not be made.</source>
        <translation>Download failed: a secure connection to the server could not be made.</translation>
    </message>
    <message id="download_err_too_large">
        <source>Download stopped: the file is larger than %1 MB, too large for an exam file.</source>
        <translation>Download stopped: the file is larger than %1 MB, too large for an exam file.</translation>
    </message>
    <message id="download_err_stalled">
        <source>Download failed: the server sent nothing for %1 seconds.</source>
        <translation>Download failed: the server sent nothing for %1 seconds.</translation>
    </message>
    <message id="remove_err_file">
        <source>The exam was removed from the library, but its file %1 could not be deleted: %2</source>
        <translation>The exam was removed from the library, but its file %1 could not be deleted: %2</translation>
    </message>
    <message id="signing_in">
        <source>Signing in...</source>
        <translation>Signing in...</translation>
    </message>
    <message id="empty_exams">
        <source>No exams yet. Press + to import an exam file.</source>
        <translation>No exams yet. Press + to import an exam file.</translation>
    </message>
    <message id="empty_paused">
        <source>No paused tests. A test you suspend waits here until you continue it.</source>
        <translation>No paused tests. A test you suspend waits here until you continue it.</translation>
    </message>
    <message id="empty_history">
        <source>No finished tests yet. Each test you finish appears here with its score.</source>
        <translation>No finished tests yet. Each test you finish appears here with its score.</translation>
    </message>
    <message id="empty_test_history">
        <source>No tests yet. Every test you suspend or finish appears here.</source>
        <translation>No tests yet. Every test you suspend or finish appears here.</translation>
    </message>
    <message id="empty_downloads">
        <source>No exam files yet. Import one with "Import Exam File" in the menu.</source>
        <translation>No exam files yet. Import one with "Import Exam File" in the menu.</translation>
    </message>
    <message id="area_of">
        <source>Area %1 of %2</source>
        <translation>Area %1 of %2</translation>
    </message>
    <message id="target_of">
        <source>Target %1 of %2</source>
        <translation>Target %1 of %2</translation>
    </message>
    <message id="label_picked">
        <source>Picked: %1. Choose a target for it, or press Escape.</source>
        <translation>Picked: %1. Choose a target for it, or press Escape.</translation>
    </message>
    <message id="picture_unanswerable">
        <source>This question has no interactive picture, so it cannot be answered here. It is not counted as wrong.</source>
        <translation>This question has no interactive picture, so it cannot be answered here. It is not counted as wrong.</translation>
    </message>
    <message id="keys_picture">
        <source>Picture questions: go to a label, target or area, then pick, place or click it</source>
        <translation>Picture questions: go to a label, target or area, then pick, place or click it</translation>
    </message>
    <message id="language_in_force">
        <source>In use</source>
        <translation>In use</translation>
    </message>
    <message id="result_right">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="result_wrong">
        <source>Wrong</source>
        <translation>Wrong</translation>
    </message>
    <message id="result_unscored">
        <source>Not scored</source>
        <translation>Not scored</translation>
    </message>
    <message id="pdf_result">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="pdf_given">
        <source>Your answer</source>
        <translation>Your answer</translation>
    </message>
    <message id="pdf_correct">
        <source>Correct answer</source>
        <translation>Correct answer</translation>
    </message>
    <message id="pdf_number">
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message id="bank_report_title">
        <source>Conversion report</source>
        <translation>Conversion report</translation>
    </message>
    <message id="bank_format">
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message id="bank_summary">
        <source>Questions converted: %1, skipped: %2</source>
        <translation>Questions converted: %1, skipped: %2</translation>
    </message>
    <message id="bank_note_skipped">
        <source>Question %1: skipped, %2</source>
        <translation>Question %1: skipped, %2</translation>
    </message>
    <message id="bank_note_approximated">
        <source>Question %1: converted, %2</source>
        <translation>Question %1: converted, %2</translation>
    </message>
    <message id="bank_reason_kind">
        <source>kind not supported (%1)</source>
        <translation>kind not supported (%1)</translation>
    </message>
    <message id="bank_reason_no_correct">
        <source>no correct answer</source>
        <translation>no correct answer</translation>
    </message>
    <message id="bank_reason_shape">
        <source>shape approximated (%1)</source>
        <translation>shape approximated (%1)</translation>
    </message>
    <message id="bank_reason_picture">
        <source>picture missing (%1)</source>
        <translation>picture missing (%1)</translation>
    </message>
    <message id="bank_reason_picture_unnamed">
        <source>picture missing</source>
        <translation>picture missing</translation>
    </message>
    <message id="bank_reason_incomplete">
        <source>question incomplete</source>
        <translation>question incomplete</translation>
    </message>
    <message id="bank_add">
        <source>Add to library</source>
        <translation>Add to library</translation>
    </message>
    <message id="bank_converting">
        <source>Converting the question bank…</source>
        <translation>Converting the question bank…</translation>
    </message>
    <message id="bank_nothing">
        <source>No question could be converted, so nothing is added to the library.</source>
        <translation>No question could be converted, so nothing is added to the library.</translation>
    </message>
    <message id="bank_failed">
        <source>Question bank not imported</source>
        <translation>Question bank not imported</translation>
    </message>
    <message id="bank_where_line">
        <source>%1, line %2</source>
        <translation>%1, line %2</translation>
    </message>
    <message id="bank_err_malformed">
        <source>%1: the file is malformed (%2).</source>
        <translation>%1: the file is malformed (%2).</translation>
    </message>
    <message id="bank_err_unknown">
        <source>%1 is neither an exam file nor a question bank of a known format (Moodle XML, GIFT, Aiken, IMS QTI).</source>
        <translation>%1 is neither an exam file nor a question bank of a known format (Moodle XML, GIFT, Aiken, IMS QTI).</translation>
    </message>
    <message id="bank_err_too_large">
        <source>%1 is too large to import (%2).</source>
        <translation>%1 is too large to import (%2).</translation>
    </message>
    <message id="bank_err_unsafe">
        <source>%1 was refused: its entry "%2" points outside the package.</source>
        <translation>%1 was refused: its entry "%2" points outside the package.</translation>
    </message>
    <message id="bank_err_archive">
        <source>%1 is not a readable content package (%2).</source>
        <translation>%1 is not a readable content package (%2).</translation>
    </message>
    <message id="bank_err_refused">
        <source>%1 was refused: it declares a document type or entities, which are never loaded.</source>
        <translation>%1 was refused: it declares a document type or entities, which are never loaded.</translation>
    </message>
    <message id="bank_filter_all">
        <source>Exam files and question banks</source>
        <translation>Exam files and question banks</translation>
    </message>
    <message id="bank_filter_exams">
        <source>Exam files</source>
        <translation>Exam files</translation>
    </message>
    <message id="bank_filter_banks">
        <source>Question banks (Moodle XML, GIFT, Aiken, IMS QTI)</source>
        <translation>Question banks (Moodle XML, GIFT, Aiken, IMS QTI)</translation>
    </message>
    <message id="bank_no_notes">
        <source>Every question was converted as it stands.</source>
        <translation>Every question was converted as it stands.</translation>
    </message>
    <message id="due_count">
        <source>%1 due</source>
        <translation>%1 due</translation>
    </message>
    <message id="practise_due_questions">
        <source>Practise due questions</source>
        <translation>Practise due questions</translation>
    </message>
    <message id="practise_when_answers">
        <source>When should the answers be shown?</source>
        <translation>When should the answers be shown?</translation>
    </message>
    <message id="practise_after_each">
        <source>After each question</source>
        <translation>After each question</translation>
    </message>
    <message id="practise_at_end">
        <source>At the end</source>
        <translation>At the end</translation>
    </message>
    <message id="practise_none_due">
        <source>No questions are due.</source>
        <translation>No questions are due.</translation>
    </message>
    <message id="practise_failed">
        <source>The practice could not be started.</source>
        <translation>The practice could not be started.</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message id="progress_title">
        <source>%1 Progress</source>
        <translation>%1 Progress</translation>
    </message>
    <message id="progress_attempts">
        <source>Attempts</source>
        <translation>Attempts</translation>
    </message>
    <message id="progress_best">
        <source>Best score</source>
        <translation>Best score</translation>
    </message>
    <message id="progress_last">
        <source>Last score</source>
        <translation>Last score</translation>
    </message>
    <message id="progress_average">
        <source>Average score</source>
        <translation>Average score</translation>
    </message>
    <message id="progress_passes">
        <source>Passes</source>
        <translation>Passes</translation>
    </message>
    <message id="progress_time_per_question">
        <source>Time per question</source>
        <translation>Time per question</translation>
    </message>
    <message id="progress_scores">
        <source>Scores over time</source>
        <translation>Scores over time</translation>
    </message>
    <message id="progress_show_table">
        <source>Show as table</source>
        <translation>Show as table</translation>
    </message>
    <message id="progress_show_chart">
        <source>Show as chart</source>
        <translation>Show as chart</translation>
    </message>
    <message id="progress_pass_line">
        <source>Pass line %1 %</source>
        <translation>Pass line %1 %</translation>
    </message>
    <message id="progress_point">
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message id="progress_most_missed">
        <source>Questions missed most often</source>
        <translation>Questions missed most often</translation>
    </message>
    <message id="progress_missed_times">
        <source>Missed %1 of %2 times</source>
        <translation>Missed %1 of %2 times</translation>
    </message>
    <message id="progress_boxes">
        <source>Questions in each box</source>
        <translation>Questions in each box</translation>
    </message>
    <message id="progress_box">
        <source>Box %1</source>
        <translation>Box %1</translation>
    </message>
    <message id="progress_box_count">
        <source>Box %1: %2 questions</source>
        <translation>Box %1: %2 questions</translation>
    </message>
    <message id="progress_empty">
        <source>No finished attempts yet.</source>
        <translation>No finished attempts yet.</translation>
    </message>
    <message id="progress_none_missed">
        <source>No question missed yet.</source>
        <translation>No question missed yet.</translation>
    </message>
    <message id="progress_score">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="progress_question">
        <source>Question %1</source>
        <translation>Question %1</translation>
    </message>
    <message id="progress_read_failed">
        <source>The progress could not be read.</source>
        <translation>The progress could not be read.</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="theme_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="theme_light">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="theme_dark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="results_heading">
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message id="filter_all_count">
        <source>All (%1)</source>
        <translation>All (%1)</translation>
    </message>
    <message id="filter_wrong_count">
        <source>Wrong (%1)</source>
        <translation>Wrong (%1)</translation>
    </message>
    <message id="filter_unanswered_count">
        <source>Unanswered (%1)</source>
        <translation>Unanswered (%1)</translation>
    </message>
    <message id="filter_marked_count">
        <source>Marked (%1)</source>
        <translation>Marked (%1)</translation>
    </message>
    <message id="retake_heading">
        <source>Retake questions</source>
        <translation>Retake questions</translation>
    </message>
    <message id="retake_wrong">
        <source>Retake wrong</source>
        <translation>Retake wrong</translation>
    </message>
    <message id="retake_wrong_unanswered">
        <source>Retake wrong and unanswered</source>
        <translation>Retake wrong and unanswered</translation>
    </message>
    <message id="retake_marked">
        <source>Retake marked</source>
        <translation>Retake marked</translation>
    </message>
    <message id="retake_shuffled">
        <source>Shuffle the questions</source>
        <translation>Shuffle the questions</translation>
    </message>
    <message id="retake_none">
        <source>Nothing to retake: no question was wrong, unanswered or marked.</source>
        <translation>Nothing to retake: no question was wrong, unanswered or marked.</translation>
    </message>
    <message id="save_as_pdf">
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message id="pdf_saved">
        <source>Report saved: %1</source>
        <translation>Report saved: %1</translation>
    </message>
    <message id="pdf_save_failed">
        <source>The report could not be saved: %1</source>
        <translation>The report could not be saved: %1</translation>
    </message>
    <message id="chart_scores">
        <source>Scores over time</source>
        <translation>Scores over time</translation>
    </message>
    <message id="chart_pass_line">
        <source>Pass mark 80%</source>
        <translation>Pass mark 80%</translation>
    </message>
    <message id="results_row">
        <source>Question %1: %2</source>
        <translation>Question %1: %2</translation>
    </message>
    <message id="time_limit">
        <source>Time limit</source>
        <translation>Time limit</translation>
    </message>
    <message id="time_limit_minutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="time_left_5">
        <source>5 minutes left</source>
        <translation>5 minutes left</translation>
    </message>
    <message id="time_left_1">
        <source>1 minute left</source>
        <translation>1 minute left</translation>
    </message>
    <message id="time_ran_out">
        <source>Time ran out</source>
        <translation>Time ran out</translation>
    </message>
    <message id="time_left_about">
        <source>Time left: %1 min</source>
        <translation>Time left: %1 min</translation>
    </message>
    <message id="time_limit_suggested">
        <source>Suggested: %1 min</source>
        <translation>Suggested: %1 min</translation>
    </message>
    <message id="save_file">
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
</TS>
