<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK">
<context>
    <name></name>
    <message id="Accept">
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="all_questions">
        <source>All Questions</source>
        <translation>全部題目</translation>
    </message>
    <message id="answer">
        <source>Answer:</source>
        <translation>答案:</translation>
    </message>
    <message id="answered">
        <source>Answered</source>
        <translation>已作答</translation>
    </message>
    <message id="appTitle">
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cancel_confirm">
        <source>The answers and marks given since this test was opened will not be kept. Discard them?</source>
        <translation>開啟此測驗後所作的答案和標記將不會保留。要放棄嗎？</translation>
    </message>
    <message id="cancle_exam">
        <source>Cancle Exam</source>
        <translation>取消考試</translation>
    </message>
    <message id="comfirm">
        <source>Comfirm</source>
        <translation>確認</translation>
    </message>
    <message id="comfrim_email">
        <source>Comfrim Email</source>
        <translation>確認電子郵件</translation>
    </message>
    <message id="comfrim_password">
        <source>Comfrim Password</source>
        <translation>確認密碼</translation>
    </message>
    <message id="confirm_account">
        <source>Confirm Account</source>
        <translation>確認帳戶</translation>
    </message>
    <message id="continue_">
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message id="Correct_answers">
        <source>Correct answers</source>
        <translation>正確答案</translation>
    </message>
    <message id="Date">
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="delete_the_exam_flie">
        <source>Delete the exam flie?</source>
        <translation>刪除考試檔案？</translation>
    </message>
    <message id="delete_the_exam_history">
        <source>Delete the exam history?</source>
        <translation>刪除考試記錄？</translation>
    </message>
    <message id="delete_ulk_files">
        <source>Delete Ulk Files</source>
        <translation>刪除 ULK 檔案</translation>
    </message>
    <message id="donwloading">
        <source>Donwloading...</source>
        <translation>正在下載...</translation>
    </message>
    <message id="download_failed">
        <source>Download failed!</source>
        <translation>下載失敗！</translation>
    </message>
    <message id="download_with_url">
        <source>Download with URL</source>
        <translation>透過 URL 下載</translation>
    </message>
    <message id="email">
        <source>email</source>
        <translation>電子郵件</translation>
    </message>
    <message id="email_is_already_exists">
        <source>Email is already exists</source>
        <translation>此電子郵件已被註冊</translation>
    </message>
    <message id="End">
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message id="end_exam">
        <source>End Exam</source>
        <translation>結束考試</translation>
    </message>
    <message id="Entire_Exam">
        <source>Entire Exam</source>
        <translation>完整考試</translation>
    </message>
    <message id="Exam">
        <source>Exam: </source>
        <translation>考試: </translation>
    </message>
    <message id="Exam_Details">
        <source>Exam Details</source>
        <translation>考試詳情</translation>
    </message>
    <message id="ExamCode_Test">
        <source>%1  Test</source>
        <translation>%1  測試</translation>
    </message>
    <message id="exams">
        <source>Exams</source>
        <translation>考試</translation>
    </message>
    <message id="exams_list">
        <source>Exams List</source>
        <translation>考試列表</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="file_url">
        <source>File URL</source>
        <translation>檔案 URL</translation>
    </message>
    <message id="get_from_local">
        <source>Get from Local</source>
        <translation>從本機取得</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message id="import_exam_file">
        <source>Import Exam File</source>
        <translation>匯入考試檔案</translation>
    </message>
    <message id="import_ulk">
        <source>Import .ulk</source>
        <translation>匯入 .ulk</translation>
    </message>
    <message id="incomplete">
        <source>Incomplete</source>
        <translation>未完成</translation>
    </message>
    <message id="keys_scroll">
        <source>Scroll the question</source>
        <translation>捲動題目</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="loading">
        <source>Loading......</source>
        <translation>載入中...</translation>
    </message>
    <message id="mark_removed">
        <source>Mark removed</source>
        <translation>已取消標記</translation>
    </message>
    <message id="marked">
        <source>Marked</source>
        <translation>已標記</translation>
    </message>
    <message id="markup_picture_cut">
        <source>Picture not shown, this page's pictures are too large: %1</source>
        <translation>圖片未顯示（本頁圖片過大）：%1</translation>
    </message>
    <message id="markup_show_more">
        <source>Show more</source>
        <translation>顯示更多</translation>
    </message>
    <message id="markup_text_cut">
        <source>%1 more characters are not shown yet.</source>
        <translation>還有 %1 個字元尚未顯示。</translation>
    </message>
    <message id="Mode">
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message id="Next">
        <source>Next</source>
        <translation>下一題</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>序號</translation>
    </message>
    <message id="Partial_Exam">
        <source>Partial Exam</source>
        <translation>部分考試</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message id="paused_sessions">
        <source>Paused sessions</source>
        <translation>已暫停的考試</translation>
    </message>
    <message id="please_enter_a_valid_url">
        <source>Please enter a valid URL</source>
        <translation>請輸入有效的 URL</translation>
    </message>
    <message id="please_input_your_email_again">
        <source>Please input your email again</source>
        <translation>請再次輸入電子郵件</translation>
    </message>
    <message id="please_input_your_password_again">
        <source>Please input your password again</source>
        <translation>請再次輸入密碼</translation>
    </message>
    <message id="please_select_a_ulk_file">
        <source>Please select a ulk file</source>
        <translation>請選擇 ULK 檔案</translation>
    </message>
    <message id="Previous">
        <source>Previous</source>
        <translation>上一題</translation>
    </message>
    <message id="question_current_of_all">
        <source>Question %1 of %2</source>
        <translation>問題 %1 / %2</translation>
    </message>
    <message id="Questions">
        <source>Questions</source>
        <translation>題目</translation>
    </message>
    <message id="questions_exam_count">
        <source>Questions: %1</source>
        <translation>題目: %1</translation>
    </message>
    <message id="Questions_Range">
        <source>Questions Range</source>
        <translation>題目範圍</translation>
    </message>
    <message id="quick_start">
        <source>Quick start</source>
        <translation>快速開始</translation>
    </message>
    <message id="Random">
        <source>Random </source>
        <translation>隨機 </translation>
    </message>
    <message id="register_account">
        <source>Register Account</source>
        <translation>註冊帳戶</translation>
    </message>
    <message id="register_failed">
        <source>Register Failed!</source>
        <translation>註冊失敗！</translation>
    </message>
    <message id="reregistration_please">
        <source>Re-registration Please</source>
        <translation>請重新註冊</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message id="result_failed">
        <source>Failed</source>
        <translation>未通過</translation>
    </message>
    <message id="result_passed">
        <source>Passed</source>
        <translation>通過</translation>
    </message>
    <message id="Retake_Exam">
        <source>Retake Exam</source>
        <translation>重新考試</translation>
    </message>
    <message id="Score_Report">
        <source>Score Report</source>
        <translation>成績報告</translation>
    </message>
    <message id="Setting">
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message id="Show_Answer">
        <source>Show Answer </source>
        <translation>顯示答案 </translation>
    </message>
    <message id="Start">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="Submit">
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message id="submit_confirm">
        <source>Unanswered: %1
Marked: %2
Submit the test now?</source>
        <translation>未作答：%1
已標記：%2
現在提交嗎？</translation>
    </message>
    <message id="suspend_exam">
        <source>Suspend Exam</source>
        <translation>暫停考試</translation>
    </message>
    <message id="Takes">
        <source>Takes</source>
        <translation>用時</translation>
    </message>
    <message id="test_history">
        <source>Test History</source>
        <translation>考試記錄</translation>
    </message>
    <message id="test_tips">
        <source>'After starting the test, if you quit, no grades will be recorded!</source>
        <translation>考試開始後如中途退出，將不會記錄成績！</translation>
    </message>
    <message id="txt_cancellation_btn">
        <source>Account cancellation</source>
        <translation>刪除帳戶</translation>
    </message>
    <message id="txt_cancellation_content">
        <source>After cancellation, you will not be able to log in and use ULK.</source>
        <translation>刪除後，您將無法登入及使用 ULK。</translation>
    </message>
    <message id="txt_downloads">
        <source>Download Files</source>
        <translation>下載檔案</translation>
    </message>
    <message id="txt_login_btn">
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message id="txt_login_confim_pwd">
        <source>Comfirm Password</source>
        <translation>確認密碼</translation>
    </message>
    <message id="txt_login_failed_msg">
        <source>email or password error.</source>
        <translation>電子郵件或密碼錯誤。</translation>
    </message>
    <message id="txt_login_failed_title">
        <source>Login Failed!</source>
        <translation>登入失敗！</translation>
    </message>
    <message id="txt_login_pwd">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="txt_login_pwd_err">
        <source>The password must be a combination of 8 to 16 digits and characters</source>
        <translation>密碼須為 8 至 16 位英文字母與數字的組合</translation>
    </message>
    <message id="txt_login_pwd_hintText">
        <source>your password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message id="txt_login_title">
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message id="txt_login_usrname">
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message id="txt_login_usrname_err">
        <source>Input your email please!</source>
        <translation>請輸入電子郵件！</translation>
    </message>
    <message id="txt_login_usrname_hintText">
        <source>your email</source>
        <translation>請輸入電子郵件</translation>
    </message>
    <message id="txt_logout_btn">
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message id="txt_memberCenter">
        <source>Member Center</source>
        <translation>會員中心</translation>
    </message>
    <message id="txt_modify_pwd_btn">
        <source>Change Password</source>
        <translation>更改密碼</translation>
    </message>
    <message id="txt_modify_pwd_done">
        <source>Password Changed!</source>
        <translation>密碼已更改！</translation>
    </message>
    <message id="txt_next">
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message id="txt_ok">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="txt_resetpwd_btn">
        <source>Reset Password</source>
        <translation>重設密碼</translation>
    </message>
    <message id="txt_resetpwd_ok">
        <source>The password has been sent to the registration email</source>
        <translation>密碼已傳送至您註冊的電子郵件</translation>
    </message>
    <message id="unanswered">
        <source>Unanswered</source>
        <translation>未作答</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="view">
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message id="waiting">
        <source>Waiting...</source>
        <translation>請稍候...</translation>
    </message>
    <message id="warning">
        <source>Warning:</source>
        <translation>警告:</translation>
    </message>
    <message id="your_answer">
        <source>Your answer: </source>
        <translation>您的答案: </translation>
    </message>
    <message id="your_email">
        <source>your email</source>
        <translation>請輸入電子郵件</translation>
    </message>
    <message id="your_name">
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message id="Your_Score">
        <source>Your Score</source>
        <translation>您的得分</translation>
    </message>
    <message id="err_not_configured">
        <source>The account server is not configured.</source>
        <translation>帳戶伺服器未設定。</translation>
    </message>
    <message id="err_network">
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>無法連線至伺服器。請檢查連線後再試一次。</translation>
    </message>
    <message id="err_server_status">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>伺服器傳回錯誤（HTTP %1）。</translation>
    </message>
    <message id="reset_failed">
        <source>The password reset request failed. Please try again later.</source>
        <translation>密碼重設要求失敗，請稍後再試。</translation>
    </message>
    <message id="delete_account_failed">
        <source>The account could not be deleted. You are still signed in.</source>
        <translation>無法刪除帳戶，您仍處於登入狀態。</translation>
    </message>
    <message id="err_bad_answer">
        <source>The server sent an answer that could not be read.</source>
        <translation>無法讀取伺服器的回應。</translation>
    </message>
    <message id="api_err_too_large">
        <source>The server's answer is larger than %1 MB, so it was not read.</source>
        <translation>伺服器的回應超過 %1 MB，未予讀取。</translation>
    </message>
    <message id="api_err_stalled">
        <source>The server stopped sending its answer for %1 seconds. Try again later.</source>
        <translation>伺服器已有 %1 秒未傳送任何資料。請稍後再試。</translation>
    </message>
    <message id="api_err_timeout">
        <source>The server did not finish its answer within %1 seconds. Try again later.</source>
        <translation>伺服器未在 %1 秒內完成回應。請稍後再試。</translation>
    </message>
    <message id="import_failed">
        <source>Import failed</source>
        <translation>匯入失敗</translation>
    </message>
    <message id="import_err_read">
        <source>The file could not be read.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message id="import_err_container">
        <source>The file is not a valid ULK exam file.</source>
        <translation>此檔案不是有效的 ULK 考試檔案。</translation>
    </message>
    <message id="import_err_decrypt">
        <source>The file could not be decrypted. It may be damaged or made for another key.</source>
        <translation>無法解密檔案。檔案可能已損毀，或是為其他金鑰製作的。</translation>
    </message>
    <message id="import_err_exam">
        <source>The file does not contain a valid exam.</source>
        <translation>此檔案不包含有效的考試。</translation>
    </message>
    <message id="import_err_name">
        <source>The exam contains an unsafe name: %1</source>
        <translation>考試包含不安全的名稱：%1</translation>
    </message>
    <message id="import_err_key">
        <source>The exam key is not configured.</source>
        <translation>未設定考試金鑰。</translation>
    </message>
    <message id="import_err_write">
        <source>The exam file could not be saved in the data folder.</source>
        <translation>無法將考試檔案儲存至資料目錄。</translation>
    </message>
    <message id="download_err_status">
        <source>Download failed: the server answered HTTP %1.</source>
        <translation>下載失敗：伺服器傳回 HTTP %1。</translation>
    </message>
    <message id="download_err_network">
        <source>Download failed: the connection was lost.</source>
        <translation>下載失敗：連線已中斷。</translation>
    </message>
    <message id="download_err_name">
        <source>The address does not end in a usable file name.</source>
        <translation>此網址結尾不含可用的檔案名稱。</translation>
    </message>
    <message id="save_err_attempt_changed">
        <source>The test could not be saved: it was saved elsewhere after you opened it here, and that result stays. Your answers are still here.</source>
        <translation>無法儲存測試：您在此處開啟後，它已在其他地方儲存，該結果將保留。您的答案仍然保留。</translation>
    </message>
    <message id="save_err_attempt_gone">
        <source>The test could not be saved: it is no longer in your library. Your answers are still here.</source>
        <translation>無法儲存測試：它已不在您的題庫中。您的答案仍然保留。</translation>
    </message>
    <message id="save_err_store">
        <source>The test could not be saved. %1 Your answers are still here.</source>
        <translation>無法儲存測試。%1 您的答案仍然保留。</translation>
    </message>
    <message id="save_failed">
        <source>The test could not be saved (%1). Your answers are still here. Please try again.</source>
        <translation>無法儲存測試（%1）。您的答案仍然保留，請重試。</translation>
    </message>
    <message id="attempt_changed_elsewhere">
        <source>This test was saved or removed in another window after it was opened here, so your answers were not written over it. Save them as a new test, or discard them?</source>
        <translation>此測試在這裡開啟後已在另一個視窗中被儲存或刪除，因此您的答案沒有覆蓋它。要將答案另存為新測試，還是放棄？</translation>
    </message>
    <message id="save_as_new_attempt">
        <source>Save as new test</source>
        <translation>另存為新測試</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>放棄</translation>
    </message>
    <message id="retake_exam_gone">
        <source>This exam is no longer in your library, so it cannot be taken again.</source>
        <translation>該考試已不在您的題庫中，無法重新考試。</translation>
    </message>
    <message id="exam_unreadable">
        <source>This exam cannot be opened: its stored file is damaged.</source>
        <translation>無法開啟該考試：其儲存的檔案已損壞。</translation>
    </message>
    <message id="keys_title">
        <source>Keyboard shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message id="keys_choose">
        <source>Choose the option with that letter</source>
        <translation>選擇該字母的選項</translation>
    </message>
    <message id="keys_mark">
        <source>Mark or unmark the question</source>
        <translation>標記或取消標記該題</translation>
    </message>
    <message id="keys_reveal">
        <source>Show or hide the answer</source>
        <translation>顯示或隱藏答案</translation>
    </message>
    <message id="keys_last">
        <source>Submit, or Exit, on the last question</source>
        <translation>在最後一題提交或退出</translation>
    </message>
    <message id="library_read_failed">
        <source>The library could not be read (%1).</source>
        <translation>無法讀取題庫（%1）。</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message id="err_disk_full">
        <source>The disk is full. Free some space and try again.</source>
        <translation>磁碟已滿。請釋出一些空間後再試一次。</translation>
    </message>
    <message id="db_err_busy">
        <source>The library is in use by another program, so nothing was changed. Close the other program or try again in a moment.</source>
        <translation>題庫正被另一個程式使用，因此未做任何變更。請關閉該程式或稍後再試。</translation>
    </message>
    <message id="db_err_readonly">
        <source>The library database %1 is read-only, so nothing was saved.</source>
        <translation>題庫資料庫 %1 為唯讀，因此未儲存任何內容。</translation>
    </message>
    <message id="db_err_damaged">
        <source>The library database %1 is damaged. Restart the program: it keeps the damaged file and starts a fresh library.</source>
        <translation>題庫資料庫 %1 已損毀。請重新啟動程式：它會保留損毀的檔案並建立新的題庫。</translation>
    </message>
    <message id="db_err_other">
        <source>The library database reported an error, so nothing was changed: %1</source>
        <translation>題庫資料庫回報錯誤，因此未做任何變更：%1</translation>
    </message>
    <message id="db_start_title">
        <source>Library database</source>
        <translation>題庫資料庫</translation>
    </message>
    <message id="db_start_recovered">
        <source>The library database %1 could not be read. It was moved to %2, and a new, empty library was started. Your exam files were not touched.</source>
        <translation>無法讀取題庫資料庫 %1。它已移至 %2，並已建立新的空白題庫。您的考試檔案未被更動。</translation>
    </message>
    <message id="db_start_readonly_file">
        <source>The library database %1 is read-only. Your library is shown, but imports and test results cannot be saved until the file can be written.</source>
        <translation>題庫資料庫 %1 為唯讀。題庫可以檢視，但在該檔案可寫入之前，無法儲存匯入的考試與測驗結果。</translation>
    </message>
    <message id="db_start_readonly_folder">
        <source>The folder %1 of the library database is read-only, so the library cannot be opened. Make the folder writable and start the program again.</source>
        <translation>題庫資料庫所在的資料夾 %1 為唯讀，因此無法開啟題庫。請將資料夾設為可寫入，然後重新啟動程式。</translation>
    </message>
    <message id="db_start_failed">
        <source>The library database %1 could not be opened: %2</source>
        <translation>無法開啟題庫資料庫 %1：%2</translation>
    </message>
    <message id="import_err_too_large">
        <source>The file is larger than %1 MB, too large for an exam file.</source>
        <translation>檔案大於 %1 MB，作為考試檔案過大。</translation>
    </message>
    <message id="import_err_exists">
        <source>This exam is already in your library.</source>
        <translation>此考試已在您的題庫中。</translation>
    </message>
    <message id="import_err_copy">
        <source>The exam file could not be saved in the data folder %1: %2</source>
        <translation>無法將考試檔案儲存到資料夾 %1：%2</translation>
    </message>
    <message id="download_err_refused">
        <source>Download failed: the server refused the connection.</source>
        <translation>下載失敗：伺服器拒絕了連線。</translation>
    </message>
    <message id="download_err_host">
        <source>Download failed: the server %1 could not be found.</source>
        <translation>下載失敗：找不到伺服器 %1。</translation>
    </message>
    <message id="download_err_tls">
        <source>Download failed: a secure connection to the server could not be made.</source>
        <translation>下載失敗：無法與伺服器建立安全連線。</translation>
    </message>
    <message id="download_err_too_large">
        <source>Download stopped: the file is larger than %1 MB, too large for an exam file.</source>
        <translation>下載已停止：檔案大於 %1 MB，作為考試檔案過大。</translation>
    </message>
    <message id="download_err_stalled">
        <source>Download failed: the server sent nothing for %1 seconds.</source>
        <translation>下載失敗：伺服器在 %1 秒內沒有傳送任何資料。</translation>
    </message>
    <message id="remove_err_file">
        <source>The exam was removed from the library, but its file %1 could not be deleted: %2</source>
        <translation>考試已從題庫中移除，但無法刪除其檔案 %1：%2</translation>
    </message>
    <message id="signing_in">
        <source>Signing in...</source>
        <translation>正在登入...</translation>
    </message>
    <message id="empty_exams">
        <source>No exams yet. Press + to import an exam file.</source>
        <translation>還沒有考試。按 + 匯入考試檔案。</translation>
    </message>
    <message id="empty_paused">
        <source>No paused tests. A test you suspend waits here until you continue it.</source>
        <translation>沒有已暫停的考試。暫停的考試會保留在這裡，直到你繼續。</translation>
    </message>
    <message id="empty_history">
        <source>No finished tests yet. Each test you finish appears here with its score.</source>
        <translation>還沒有已完成的考試。每次完成的考試都會連同分數顯示在這裡。</translation>
    </message>
    <message id="empty_test_history">
        <source>No tests yet. Every test you suspend or finish appears here.</source>
        <translation>還沒有考試記錄。你暫停或完成的每次考試都會顯示在這裡。</translation>
    </message>
    <message id="empty_downloads">
        <source>No exam files yet. Import one with "Import Exam File" in the menu.</source>
        <translation>還沒有考試檔案。請透過選單中的「匯入考試檔案」匯入。</translation>
    </message>
    <message id="area_of">
        <source>Area %1 of %2</source>
        <translation>第 %1 個區域，共 %2 個</translation>
    </message>
    <message id="target_of">
        <source>Target %1 of %2</source>
        <translation>第 %1 個目標，共 %2 個</translation>
    </message>
    <message id="label_picked">
        <source>Picked: %1. Choose a target for it, or press Escape.</source>
        <translation>已選取：%1。請選擇要放置的目標，或按 Esc 取消。</translation>
    </message>
    <message id="picture_unanswerable">
        <source>This question has no interactive picture, so it cannot be answered here. It is not counted as wrong.</source>
        <translation>此題沒有可操作的圖片，無法在此作答，不計為錯誤。</translation>
    </message>
    <message id="keys_picture">
        <source>Picture questions: go to a label, target or area, then pick, place or click it</source>
        <translation>圖片題：移到標籤、目標或區域；選取、放置或點擊</translation>
    </message>
    <message id="language_in_force">
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message id="result_right">
        <source>Right</source>
        <translation>正確</translation>
    </message>
    <message id="result_wrong">
        <source>Wrong</source>
        <translation>錯誤</translation>
    </message>
    <message id="result_unscored">
        <source>Not scored</source>
        <translation>不計分</translation>
    </message>
    <message id="pdf_result">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="pdf_given">
        <source>Your answer</source>
        <translation>您的答案</translation>
    </message>
    <message id="pdf_correct">
        <source>Correct answer</source>
        <translation>正確答案</translation>
    </message>
    <message id="pdf_number">
        <source>No.</source>
        <translation>題號</translation>
    </message>
    <message id="bank_report_title">
        <source>Conversion report</source>
        <translation>轉換報告</translation>
    </message>
    <message id="bank_format">
        <source>Format: %1</source>
        <translation>格式：%1</translation>
    </message>
    <message id="bank_summary">
        <source>Questions converted: %1, skipped: %2</source>
        <translation>已轉換 %1 題，略過 %2 題</translation>
    </message>
    <message id="bank_note_skipped">
        <source>Question %1: skipped, %2</source>
        <translation>第 %1 題：已略過，%2</translation>
    </message>
    <message id="bank_note_approximated">
        <source>Question %1: converted, %2</source>
        <translation>第 %1 題：已轉換，%2</translation>
    </message>
    <message id="bank_reason_kind">
        <source>kind not supported (%1)</source>
        <translation>不支援的題型（%1）</translation>
    </message>
    <message id="bank_reason_no_correct">
        <source>no correct answer</source>
        <translation>沒有正確答案</translation>
    </message>
    <message id="bank_reason_shape">
        <source>shape approximated (%1)</source>
        <translation>形狀已近似（%1）</translation>
    </message>
    <message id="bank_reason_picture">
        <source>picture missing (%1)</source>
        <translation>缺少圖片（%1）</translation>
    </message>
    <message id="bank_reason_picture_unnamed">
        <source>picture missing</source>
        <translation>缺少圖片</translation>
    </message>
    <message id="bank_reason_incomplete">
        <source>question incomplete</source>
        <translation>題目不完整</translation>
    </message>
    <message id="bank_add">
        <source>Add to library</source>
        <translation>加入題庫</translation>
    </message>
    <message id="bank_converting">
        <source>Converting the question bank…</source>
        <translation>正在轉換題庫…</translation>
    </message>
    <message id="bank_nothing">
        <source>No question could be converted, so nothing is added to the library.</source>
        <translation>沒有可轉換的題目，因此不會加入任何內容到題庫。</translation>
    </message>
    <message id="bank_failed">
        <source>Question bank not imported</source>
        <translation>題庫未匯入</translation>
    </message>
    <message id="bank_where_line">
        <source>%1, line %2</source>
        <translation>%1，第 %2 行</translation>
    </message>
    <message id="bank_err_malformed">
        <source>%1: the file is malformed (%2).</source>
        <translation>%1：檔案格式錯誤（%2）。</translation>
    </message>
    <message id="bank_err_unknown">
        <source>%1 is neither an exam file nor a question bank of a known format (Moodle XML, GIFT, Aiken, IMS QTI).</source>
        <translation>%1 既不是試題檔案，也不是已知格式（Moodle XML、GIFT、Aiken、IMS QTI）的題庫。</translation>
    </message>
    <message id="bank_err_too_large">
        <source>%1 is too large to import (%2).</source>
        <translation>%1 太大，無法匯入（%2）。</translation>
    </message>
    <message id="bank_err_unsafe">
        <source>%1 was refused: its entry "%2" points outside the package.</source>
        <translation>已拒絕 %1：其項目「%2」指向套件之外。</translation>
    </message>
    <message id="bank_err_archive">
        <source>%1 is not a readable content package (%2).</source>
        <translation>%1 不是可讀取的內容套件（%2）。</translation>
    </message>
    <message id="bank_err_refused">
        <source>%1 was refused: it declares a document type or entities, which are never loaded.</source>
        <translation>已拒絕 %1：其中宣告了文件類型或實體，這些一律不載入。</translation>
    </message>
    <message id="bank_filter_all">
        <source>Exam files and question banks</source>
        <translation>試題檔案和題庫</translation>
    </message>
    <message id="bank_filter_exams">
        <source>Exam files</source>
        <translation>試題檔案</translation>
    </message>
    <message id="bank_filter_banks">
        <source>Question banks (Moodle XML, GIFT, Aiken, IMS QTI)</source>
        <translation>題庫（Moodle XML、GIFT、Aiken、IMS QTI）</translation>
    </message>
    <message id="bank_no_notes">
        <source>Every question was converted as it stands.</source>
        <translation>所有題目均已原樣轉換。</translation>
    </message>
    <message id="due_count">
        <source>%1 due</source>
        <translation>%1 題待溫習</translation>
    </message>
    <message id="practise_due_questions">
        <source>Practise due questions</source>
        <translation>練習待溫習的題目</translation>
    </message>
    <message id="practise_when_answers">
        <source>When should the answers be shown?</source>
        <translation>何時顯示答案？</translation>
    </message>
    <message id="practise_after_each">
        <source>After each question</source>
        <translation>每題之後</translation>
    </message>
    <message id="practise_at_end">
        <source>At the end</source>
        <translation>最後</translation>
    </message>
    <message id="practise_none_due">
        <source>No questions are due.</source>
        <translation>沒有待溫習的題目。</translation>
    </message>
    <message id="practise_failed">
        <source>The practice could not be started.</source>
        <translation>無法開始練習。</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message id="progress_title">
        <source>%1 Progress</source>
        <translation>%1 進度</translation>
    </message>
    <message id="progress_attempts">
        <source>Attempts</source>
        <translation>測試次數</translation>
    </message>
    <message id="progress_best">
        <source>Best score</source>
        <translation>最高分</translation>
    </message>
    <message id="progress_last">
        <source>Last score</source>
        <translation>最近得分</translation>
    </message>
    <message id="progress_average">
        <source>Average score</source>
        <translation>平均分</translation>
    </message>
    <message id="progress_passes">
        <source>Passes</source>
        <translation>合格次數</translation>
    </message>
    <message id="progress_time_per_question">
        <source>Time per question</source>
        <translation>每題用時</translation>
    </message>
    <message id="progress_scores">
        <source>Scores over time</source>
        <translation>得分變化</translation>
    </message>
    <message id="progress_show_table">
        <source>Show as table</source>
        <translation>以表格顯示</translation>
    </message>
    <message id="progress_show_chart">
        <source>Show as chart</source>
        <translation>以圖表顯示</translation>
    </message>
    <message id="progress_pass_line">
        <source>Pass line %1 %</source>
        <translation>合格線 %1 %</translation>
    </message>
    <message id="progress_point">
        <source>%1: %2 %</source>
        <translation>%1：%2 %</translation>
    </message>
    <message id="progress_most_missed">
        <source>Questions missed most often</source>
        <translation>最常答錯的題目</translation>
    </message>
    <message id="progress_missed_times">
        <source>Missed %1 of %2 times</source>
        <translation>%2 次中答錯 %1 次</translation>
    </message>
    <message id="progress_boxes">
        <source>Questions in each box</source>
        <translation>各盒中的題目數</translation>
    </message>
    <message id="progress_box">
        <source>Box %1</source>
        <translation>第 %1 盒</translation>
    </message>
    <message id="progress_box_count">
        <source>Box %1: %2 questions</source>
        <translation>第 %1 盒：%2 題</translation>
    </message>
    <message id="progress_empty">
        <source>No finished attempts yet.</source>
        <translation>仍未有已完成的測試。</translation>
    </message>
    <message id="progress_none_missed">
        <source>No question missed yet.</source>
        <translation>仍未有答錯的題目。</translation>
    </message>
    <message id="progress_score">
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message id="progress_question">
        <source>Question %1</source>
        <translation>第 %1 題</translation>
    </message>
    <message id="progress_read_failed">
        <source>The progress could not be read.</source>
        <translation>無法讀取進度。</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message id="theme_system">
        <source>System</source>
        <translation>跟隨系統</translation>
    </message>
    <message id="theme_light">
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message id="theme_dark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="results_heading">
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message id="filter_all_count">
        <source>All (%1)</source>
        <translation>全部 (%1)</translation>
    </message>
    <message id="filter_wrong_count">
        <source>Wrong (%1)</source>
        <translation>錯誤 (%1)</translation>
    </message>
    <message id="filter_unanswered_count">
        <source>Unanswered (%1)</source>
        <translation>未作答 (%1)</translation>
    </message>
    <message id="filter_marked_count">
        <source>Marked (%1)</source>
        <translation>已標記 (%1)</translation>
    </message>
    <message id="retake_heading">
        <source>Retake questions</source>
        <translation>重做題目</translation>
    </message>
    <message id="retake_wrong">
        <source>Retake wrong</source>
        <translation>重做錯題</translation>
    </message>
    <message id="retake_wrong_unanswered">
        <source>Retake wrong and unanswered</source>
        <translation>重做錯題和未作答題</translation>
    </message>
    <message id="retake_marked">
        <source>Retake marked</source>
        <translation>重做已標記題</translation>
    </message>
    <message id="retake_shuffled">
        <source>Shuffle the questions</source>
        <translation>打亂題目順序</translation>
    </message>
    <message id="retake_none">
        <source>Nothing to retake: no question was wrong, unanswered or marked.</source>
        <translation>沒有可重做的題目：沒有錯題、未作答題或已標記題。</translation>
    </message>
    <message id="save_as_pdf">
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message id="pdf_saved">
        <source>Report saved: %1</source>
        <translation>報告已儲存：%1</translation>
    </message>
    <message id="pdf_save_failed">
        <source>The report could not be saved: %1</source>
        <translation>無法儲存報告：%1</translation>
    </message>
    <message id="chart_scores">
        <source>Scores over time</source>
        <translation>成績變化</translation>
    </message>
    <message id="chart_pass_line">
        <source>Pass mark 80%</source>
        <translation>合格線 80%</translation>
    </message>
    <message id="results_row">
        <source>Question %1: %2</source>
        <translation>第 %1 題：%2</translation>
    </message>
    <message id="time_limit">
        <source>Time limit</source>
        <translation>時間限制</translation>
    </message>
    <message id="time_limit_minutes">
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message id="time_left_5">
        <source>5 minutes left</source>
        <translation>剩餘 5 分鐘</translation>
    </message>
    <message id="time_left_1">
        <source>1 minute left</source>
        <translation>剩餘 1 分鐘</translation>
    </message>
    <message id="time_ran_out">
        <source>Time ran out</source>
        <translation>時間已用完</translation>
    </message>
    <message id="time_left_about">
        <source>Time left: %1 min</source>
        <translation>剩餘時間：%1 分鐘</translation>
    </message>
    <message id="time_limit_suggested">
        <source>Suggested: %1 min</source>
        <translation>建議：%1 分鐘</translation>
    </message>
    <message id="save_file">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
</TS>
