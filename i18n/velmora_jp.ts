<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="Accept">
        <source>Accept</source>
        <translation>決定</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="all_questions">
        <source>All Questions</source>
        <translation>すべての問題</translation>
    </message>
    <message id="answer">
        <source>Answer:</source>
        <translation>解答:</translation>
    </message>
    <message id="answered">
        <source>Answered</source>
        <translation>回答済み</translation>
    </message>
    <message id="appTitle">
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="cancel_confirm">
        <source>The answers and marks given since this test was opened will not be kept. Discard them?</source>
        <translation>このテストを開いてからの回答とマークは保存されません。破棄しますか？</translation>
    </message>
    <message id="cancle_exam">
        <source>Cancle Exam</source>
        <translation>試験を中止</translation>
    </message>
    <message id="comfirm">
        <source>Comfirm</source>
        <translation>確認</translation>
    </message>
    <message id="comfrim_email">
        <source>Comfrim Email</source>
        <translation>メールアドレス（確認）</translation>
    </message>
    <message id="comfrim_password">
        <source>Comfrim Password</source>
        <translation>パスワード（確認）</translation>
    </message>
    <message id="confirm_account">
        <source>Confirm Account</source>
        <translation>アカウントの確認</translation>
    </message>
    <message id="continue_">
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message id="Correct_answers">
        <source>Correct answers</source>
        <translation>正解</translation>
    </message>
    <message id="Date">
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="delete_the_exam_flie">
        <source>Delete the exam flie?</source>
        <translation>試験ファイルを削除しますか？</translation>
    </message>
    <message id="delete_the_exam_history">
        <source>Delete the exam history?</source>
        <translation>試験履歴を削除しますか？</translation>
    </message>
    <message id="delete_ulk_files">
        <source>Delete Ulk Files</source>
        <translation>ULKファイルを削除</translation>
    </message>
    <message id="donwloading">
        <source>Donwloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message id="download_failed">
        <source>Download failed!</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message id="download_with_url">
        <source>Download with URL</source>
        <translation>URLからダウンロード</translation>
    </message>
    <message id="email">
        <source>email</source>
        <translation>メールアドレス</translation>
    </message>
    <message id="email_is_already_exists">
        <source>Email is already exists</source>
        <translation>このメールアドレスは既に登録されています</translation>
    </message>
    <message id="End">
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message id="end_exam">
        <source>End Exam</source>
        <translation>試験を終了</translation>
    </message>
    <message id="Entire_Exam">
        <source>Entire Exam</source>
        <translation>試験全体</translation>
    </message>
    <message id="Exam">
        <source>Exam: </source>
        <translation>試験: </translation>
    </message>
    <message id="Exam_Details">
        <source>Exam Details</source>
        <translation>試験の詳細</translation>
    </message>
    <message id="ExamCode_Test">
        <source>%1  Test</source>
        <translation>%1 テスト</translation>
    </message>
    <message id="exams">
        <source>Exams</source>
        <translation>試験</translation>
    </message>
    <message id="exams_list">
        <source>Exams List</source>
        <translation>試験一覧</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message id="file_url">
        <source>File URL</source>
        <translation>ファイルのURL</translation>
    </message>
    <message id="get_from_local">
        <source>Get from Local</source>
        <translation>ローカルから取得</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="import_exam_file">
        <source>Import Exam File</source>
        <translation>試験ファイルをインポート</translation>
    </message>
    <message id="import_ulk">
        <source>Import .ulk</source>
        <translation>.ulkをインポート</translation>
    </message>
    <message id="incomplete">
        <source>Incomplete</source>
        <translation>未完了</translation>
    </message>
    <message id="keys_scroll">
        <source>Scroll the question</source>
        <translation>問題をスクロール</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="loading">
        <source>Loading......</source>
        <translation>読み込み中...</translation>
    </message>
    <message id="mark_removed">
        <source>Mark removed</source>
        <translation>マークを解除しました</translation>
    </message>
    <message id="marked">
        <source>Marked</source>
        <translation>マーク済み</translation>
    </message>
    <message id="markup_picture_cut">
        <source>Picture not shown, this page's pictures are too large: %1</source>
        <translation>画像は表示されません（このページの画像が大きすぎます）: %1</translation>
    </message>
    <message id="markup_show_more">
        <source>Show more</source>
        <translation>さらに表示</translation>
    </message>
    <message id="markup_text_cut">
        <source>%1 more characters are not shown yet.</source>
        <translation>まだ表示されていない文字が %1 文字あります。</translation>
    </message>
    <message id="Mode">
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message id="Next">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message id="Partial_Exam">
        <source>Partial Exam</source>
        <translation>試験の一部</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message id="paused_sessions">
        <source>Paused sessions</source>
        <translation>一時停止中の試験</translation>
    </message>
    <message id="please_enter_a_valid_url">
        <source>Please enter a valid URL</source>
        <translation>有効なURLを入力してください</translation>
    </message>
    <message id="please_input_your_email_again">
        <source>Please input your email again</source>
        <translation>メールアドレスをもう一度入力してください</translation>
    </message>
    <message id="please_input_your_password_again">
        <source>Please input your password again</source>
        <translation>パスワードをもう一度入力してください</translation>
    </message>
    <message id="please_select_a_ulk_file">
        <source>Please select a ulk file</source>
        <translation>ULKファイルを選択してください</translation>
    </message>
    <message id="Previous">
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message id="question_current_of_all">
        <source>Question %1 of %2</source>
        <translation>%2 質問 %1</translation>
    </message>
    <message id="Questions">
        <source>Questions</source>
        <translation>問題</translation>
    </message>
    <message id="questions_exam_count">
        <source>Questions: %1</source>
        <translation>質問: %1</translation>
    </message>
    <message id="Questions_Range">
        <source>Questions Range</source>
        <translation>問題の範囲</translation>
    </message>
    <message id="quick_start">
        <source>Quick start</source>
        <translation>クイックスタート</translation>
    </message>
    <message id="Random">
        <source>Random </source>
        <translation>ランダム </translation>
    </message>
    <message id="register_account">
        <source>Register Account</source>
        <translation>アカウント登録</translation>
    </message>
    <message id="register_failed">
        <source>Register Failed!</source>
        <translation>登録に失敗しました</translation>
    </message>
    <message id="reregistration_please">
        <source>Re-registration Please</source>
        <translation>再登録してください</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message id="result_failed">
        <source>Failed</source>
        <translation>不合格</translation>
    </message>
    <message id="result_passed">
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message id="Retake_Exam">
        <source>Retake Exam</source>
        <translation>再受験</translation>
    </message>
    <message id="Score_Report">
        <source>Score Report</source>
        <translation>成績レポート</translation>
    </message>
    <message id="Setting">
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message id="Show_Answer">
        <source>Show Answer </source>
        <translation>解答を表示 </translation>
    </message>
    <message id="Start">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="Submit">
        <source>Submit</source>
        <translation>提出</translation>
    </message>
    <message id="submit_confirm">
        <source>Unanswered: %1
Marked: %2
Submit the test now?</source>
        <translation>未回答: %1
マーク済み: %2
今すぐ提出しますか？</translation>
    </message>
    <message id="suspend_exam">
        <source>Suspend Exam</source>
        <translation>試験を一時停止</translation>
    </message>
    <message id="Takes">
        <source>Takes</source>
        <translation>所要時間</translation>
    </message>
    <message id="test_history">
        <source>Test History</source>
        <translation>受験履歴</translation>
    </message>
    <message id="test_tips">
        <source>'After starting the test, if you quit, no grades will be recorded!</source>
        <translation>試験開始後に中断すると、成績は記録されません。</translation>
    </message>
    <message id="txt_cancellation_btn">
        <source>Account cancellation</source>
        <translation>アカウント削除</translation>
    </message>
    <message id="txt_cancellation_content">
        <source>After cancellation, you will not be able to log in and use ULK.</source>
        <translation>削除すると、ログインおよびULKの利用ができなくなります。</translation>
    </message>
    <message id="txt_downloads">
        <source>Download Files</source>
        <translation>ファイルをダウンロード</translation>
    </message>
    <message id="txt_login_btn">
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message id="txt_login_confim_pwd">
        <source>Comfirm Password</source>
        <translation>パスワード（確認）</translation>
    </message>
    <message id="txt_login_failed_msg">
        <source>email or password error.</source>
        <translation>メールアドレスまたはパスワードが正しくありません。</translation>
    </message>
    <message id="txt_login_failed_title">
        <source>Login Failed!</source>
        <translation>ログインに失敗しました</translation>
    </message>
    <message id="txt_login_pwd">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="txt_login_pwd_err">
        <source>The password must be a combination of 8 to 16 digits and characters</source>
        <translation>パスワードは英字と数字を組み合わせた8～16文字で入力してください</translation>
    </message>
    <message id="txt_login_pwd_hintText">
        <source>your password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message id="txt_login_title">
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message id="txt_login_usrname">
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message id="txt_login_usrname_err">
        <source>Input your email please!</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message id="txt_login_usrname_hintText">
        <source>your email</source>
        <translation>メールアドレスを入力</translation>
    </message>
    <message id="txt_logout_btn">
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message id="txt_memberCenter">
        <source>Member Center</source>
        <translation>会員センター</translation>
    </message>
    <message id="txt_modify_pwd_btn">
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message id="txt_modify_pwd_done">
        <source>Password Changed!</source>
        <translation>パスワードを変更しました</translation>
    </message>
    <message id="txt_next">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="txt_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="txt_resetpwd_btn">
        <source>Reset Password</source>
        <translation>パスワードをリセット</translation>
    </message>
    <message id="txt_resetpwd_ok">
        <source>The password has been sent to the registration email</source>
        <translation>登録済みのメールアドレスにパスワードを送信しました</translation>
    </message>
    <message id="unanswered">
        <source>Unanswered</source>
        <translation>未回答</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message id="view">
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message id="waiting">
        <source>Waiting...</source>
        <translation>お待ちください...</translation>
    </message>
    <message id="warning">
        <source>Warning:</source>
        <translation>警告:</translation>
    </message>
    <message id="your_answer">
        <source>Your answer: </source>
        <translation>あなたの解答: </translation>
    </message>
    <message id="your_email">
        <source>your email</source>
        <translation>メールアドレスを入力</translation>
    </message>
    <message id="your_name">
        <source>Your Name</source>
        <translation>お名前</translation>
    </message>
    <message id="Your_Score">
        <source>Your Score</source>
        <translation>あなたのスコア</translation>
    </message>
    <message id="err_not_configured">
        <source>The account server is not configured.</source>
        <translation>アカウントサーバーが設定されていません。</translation>
    </message>
    <message id="err_network">
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>サーバーに接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="err_server_status">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>サーバーがエラーを返しました (HTTP %1)。</translation>
    </message>
    <message id="reset_failed">
        <source>The password reset request failed. Please try again later.</source>
        <translation>パスワードのリセット要求に失敗しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="delete_account_failed">
        <source>The account could not be deleted. You are still signed in.</source>
        <translation>アカウントを削除できませんでした。ログイン状態は維持されています。</translation>
    </message>
    <message id="err_bad_answer">
        <source>The server sent an answer that could not be read.</source>
        <translation>サーバーの応答を読み取れませんでした。</translation>
    </message>
    <message id="api_err_too_large">
        <source>The server's answer is larger than %1 MB, so it was not read.</source>
        <translation>サーバーの応答が %1 MB を超えているため、読み込みませんでした。</translation>
    </message>
    <message id="api_err_stalled">
        <source>The server stopped sending its answer for %1 seconds. Try again later.</source>
        <translation>サーバーからの応答が %1 秒間途絶えました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="api_err_timeout">
        <source>The server did not finish its answer within %1 seconds. Try again later.</source>
        <translation>サーバーの応答が %1 秒以内に完了しませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="import_failed">
        <source>Import failed</source>
        <translation>インポートに失敗しました</translation>
    </message>
    <message id="import_err_read">
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message id="import_err_container">
        <source>The file is not a valid ULK exam file.</source>
        <translation>このファイルは有効なULK試験ファイルではありません。</translation>
    </message>
    <message id="import_err_decrypt">
        <source>The file could not be decrypted. It may be damaged or made for another key.</source>
        <translation>ファイルを復号できませんでした。破損しているか、別のキー用に作成された可能性があります。</translation>
    </message>
    <message id="import_err_exam">
        <source>The file does not contain a valid exam.</source>
        <translation>このファイルには有効な試験が含まれていません。</translation>
    </message>
    <message id="import_err_name">
        <source>The exam contains an unsafe name: %1</source>
        <translation>試験に安全でない名前が含まれています: %1</translation>
    </message>
    <message id="import_err_key">
        <source>The exam key is not configured.</source>
        <translation>試験キーが設定されていません。</translation>
    </message>
    <message id="import_err_write">
        <source>The exam file could not be saved in the data folder.</source>
        <translation>試験ファイルをデータフォルダーに保存できませんでした。</translation>
    </message>
    <message id="download_err_status">
        <source>Download failed: the server answered HTTP %1.</source>
        <translation>ダウンロードに失敗しました: サーバーが HTTP %1 を返しました。</translation>
    </message>
    <message id="download_err_network">
        <source>Download failed: the connection was lost.</source>
        <translation>ダウンロードに失敗しました: 接続が切断されました。</translation>
    </message>
    <message id="download_err_name">
        <source>The address does not end in a usable file name.</source>
        <translation>アドレスの末尾に使用可能なファイル名がありません。</translation>
    </message>
    <message id="save_err_attempt_changed">
        <source>The test could not be saved: it was saved elsewhere after you opened it here, and that result stays. Your answers are still here.</source>
        <translation>テストを保存できませんでした。ここで開いた後に別の場所で保存されており、その結果が残ります。解答はそのまま残っています。</translation>
    </message>
    <message id="save_err_attempt_gone">
        <source>The test could not be saved: it is no longer in your library. Your answers are still here.</source>
        <translation>テストを保存できませんでした。このテストはもうライブラリにありません。解答はそのまま残っています。</translation>
    </message>
    <message id="save_err_store">
        <source>The test could not be saved. %1 Your answers are still here.</source>
        <translation>テストを保存できませんでした。%1 解答はそのまま残っています。</translation>
    </message>
    <message id="save_failed">
        <source>The test could not be saved (%1). Your answers are still here. Please try again.</source>
        <translation>テストを保存できませんでした（%1）。解答はそのまま残っています。もう一度お試しください。</translation>
    </message>
    <message id="attempt_changed_elsewhere">
        <source>This test was saved or removed in another window after it was opened here, so your answers were not written over it. Save them as a new test, or discard them?</source>
        <translation>このテストはここで開いた後に別のウィンドウで保存または削除されたため、解答は上書きされていません。新しいテストとして保存しますか、それとも破棄しますか？</translation>
    </message>
    <message id="save_as_new_attempt">
        <source>Save as new test</source>
        <translation>新しいテストとして保存</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message id="retake_exam_gone">
        <source>This exam is no longer in your library, so it cannot be taken again.</source>
        <translation>この試験はライブラリにもう存在しないため、再受験できません。</translation>
    </message>
    <message id="exam_unreadable">
        <source>This exam cannot be opened: its stored file is damaged.</source>
        <translation>この試験を開けません。保存されたファイルが破損しています。</translation>
    </message>
    <message id="keys_title">
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message id="keys_choose">
        <source>Choose the option with that letter</source>
        <translation>その文字の選択肢を選ぶ</translation>
    </message>
    <message id="keys_mark">
        <source>Mark or unmark the question</source>
        <translation>問題をマークする／マークを外す</translation>
    </message>
    <message id="keys_reveal">
        <source>Show or hide the answer</source>
        <translation>解答を表示／非表示</translation>
    </message>
    <message id="keys_last">
        <source>Submit, or Exit, on the last question</source>
        <translation>最後の問題で提出または終了</translation>
    </message>
    <message id="library_read_failed">
        <source>The library could not be read (%1).</source>
        <translation>ライブラリを読み込めませんでした（%1）。</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="err_disk_full">
        <source>The disk is full. Free some space and try again.</source>
        <translation>ディスクがいっぱいです。空き容量を確保してから、もう一度お試しください。</translation>
    </message>
    <message id="db_err_busy">
        <source>The library is in use by another program, so nothing was changed. Close the other program or try again in a moment.</source>
        <translation>ライブラリは別のプログラムで使用中のため、何も変更されませんでした。そのプログラムを閉じるか、しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="db_err_readonly">
        <source>The library database %1 is read-only, so nothing was saved.</source>
        <translation>ライブラリのデータベース %1 は読み取り専用のため、何も保存されませんでした。</translation>
    </message>
    <message id="db_err_damaged">
        <source>The library database %1 is damaged. Restart the program: it keeps the damaged file and starts a fresh library.</source>
        <translation>ライブラリのデータベース %1 が破損しています。プログラムを再起動してください。破損したファイルは保管され、新しいライブラリが作成されます。</translation>
    </message>
    <message id="db_err_other">
        <source>The library database reported an error, so nothing was changed: %1</source>
        <translation>ライブラリのデータベースがエラーを報告したため、何も変更されませんでした: %1</translation>
    </message>
    <message id="db_start_title">
        <source>Library database</source>
        <translation>ライブラリのデータベース</translation>
    </message>
    <message id="db_start_recovered">
        <source>The library database %1 could not be read. It was moved to %2, and a new, empty library was started. Your exam files were not touched.</source>
        <translation>ライブラリのデータベース %1 を読み込めませんでした。%2 に移動し、新しい空のライブラリを作成しました。試験ファイルには手を加えていません。</translation>
    </message>
    <message id="db_start_readonly_file">
        <source>The library database %1 is read-only. Your library is shown, but imports and test results cannot be saved until the file can be written.</source>
        <translation>ライブラリのデータベース %1 は読み取り専用です。ライブラリは表示されますが、ファイルに書き込めるようになるまで、インポートやテスト結果は保存できません。</translation>
    </message>
    <message id="db_start_readonly_folder">
        <source>The folder %1 of the library database is read-only, so the library cannot be opened. Make the folder writable and start the program again.</source>
        <translation>ライブラリのデータベースのフォルダー %1 が読み取り専用のため、ライブラリを開けません。フォルダーを書き込み可能にしてから、プログラムを再起動してください。</translation>
    </message>
    <message id="db_start_failed">
        <source>The library database %1 could not be opened: %2</source>
        <translation>ライブラリのデータベース %1 を開けませんでした: %2</translation>
    </message>
    <message id="import_err_too_large">
        <source>The file is larger than %1 MB, too large for an exam file.</source>
        <translation>ファイルが %1 MB を超えており、試験ファイルとしては大きすぎます。</translation>
    </message>
    <message id="import_err_exists">
        <source>This exam is already in your library.</source>
        <translation>この試験はすでにライブラリにあります。</translation>
    </message>
    <message id="import_err_copy">
        <source>The exam file could not be saved in the data folder %1: %2</source>
        <translation>試験ファイルをデータフォルダー %1 に保存できませんでした: %2</translation>
    </message>
    <message id="download_err_refused">
        <source>Download failed: the server refused the connection.</source>
        <translation>ダウンロードに失敗しました: サーバーが接続を拒否しました。</translation>
    </message>
    <message id="download_err_host">
        <source>Download failed: the server %1 could not be found.</source>
        <translation>ダウンロードに失敗しました: サーバー %1 が見つかりませんでした。</translation>
    </message>
    <message id="download_err_tls">
        <source>Download failed: a secure connection to the server could not be made.</source>
        <translation>ダウンロードに失敗しました: サーバーとの安全な接続を確立できませんでした。</translation>
    </message>
    <message id="download_err_too_large">
        <source>Download stopped: the file is larger than %1 MB, too large for an exam file.</source>
        <translation>ダウンロードを中止しました: ファイルが %1 MB を超えており、試験ファイルとしては大きすぎます。</translation>
    </message>
    <message id="download_err_stalled">
        <source>Download failed: the server sent nothing for %1 seconds.</source>
        <translation>ダウンロードに失敗しました: サーバーから %1 秒間データが届きませんでした。</translation>
    </message>
    <message id="remove_err_file">
        <source>The exam was removed from the library, but its file %1 could not be deleted: %2</source>
        <translation>試験はライブラリから削除されましたが、ファイル %1 を削除できませんでした: %2</translation>
    </message>
    <message id="signing_in">
        <source>Signing in...</source>
        <translation>サインインしています...</translation>
    </message>
    <message id="empty_exams">
        <source>No exams yet. Press + to import an exam file.</source>
        <translation>試験はまだありません。+ を押して試験ファイルをインポートしてください。</translation>
    </message>
    <message id="empty_paused">
        <source>No paused tests. A test you suspend waits here until you continue it.</source>
        <translation>一時停止中のテストはありません。中断したテストは、続行するまでここに表示されます。</translation>
    </message>
    <message id="empty_history">
        <source>No finished tests yet. Each test you finish appears here with its score.</source>
        <translation>終了したテストはまだありません。終了したテストはスコアとともにここに表示されます。</translation>
    </message>
    <message id="empty_test_history">
        <source>No tests yet. Every test you suspend or finish appears here.</source>
        <translation>テストの記録はまだありません。中断または終了したテストはすべてここに表示されます。</translation>
    </message>
    <message id="empty_downloads">
        <source>No exam files yet. Import one with "Import Exam File" in the menu.</source>
        <translation>試験ファイルはまだありません。メニューの「試験ファイルをインポート」からインポートしてください。</translation>
    </message>
    <message id="area_of">
        <source>Area %1 of %2</source>
        <translation>エリア %1 / %2</translation>
    </message>
    <message id="target_of">
        <source>Target %1 of %2</source>
        <translation>ターゲット %1 / %2</translation>
    </message>
    <message id="label_picked">
        <source>Picked: %1. Choose a target for it, or press Escape.</source>
        <translation>選択中: %1。置き場所を選ぶか、Esc キーを押してください。</translation>
    </message>
    <message id="picture_unanswerable">
        <source>This question has no interactive picture, so it cannot be answered here. It is not counted as wrong.</source>
        <translation>この問題には操作できる画像がないため、ここでは解答できません。不正解には数えられません。</translation>
    </message>
    <message id="keys_picture">
        <source>Picture questions: go to a label, target or area, then pick, place or click it</source>
        <translation>画像問題: ラベル・ターゲット・エリアへ移動し、選択・配置・クリックする</translation>
    </message>
    <message id="language_in_force">
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message id="result_right">
        <source>Right</source>
        <translation>正解</translation>
    </message>
    <message id="result_wrong">
        <source>Wrong</source>
        <translation>不正解</translation>
    </message>
    <message id="result_unscored">
        <source>Not scored</source>
        <translation>採点対象外</translation>
    </message>
    <message id="pdf_result">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="pdf_given">
        <source>Your answer</source>
        <translation>あなたの解答</translation>
    </message>
    <message id="pdf_correct">
        <source>Correct answer</source>
        <translation>正答</translation>
    </message>
    <message id="pdf_number">
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message id="bank_report_title">
        <source>Conversion report</source>
        <translation>変換レポート</translation>
    </message>
    <message id="bank_format">
        <source>Format: %1</source>
        <translation>形式: %1</translation>
    </message>
    <message id="bank_summary">
        <source>Questions converted: %1, skipped: %2</source>
        <translation>%1 問を変換、%2 問をスキップ</translation>
    </message>
    <message id="bank_note_skipped">
        <source>Question %1: skipped, %2</source>
        <translation>問題 %1: スキップ、%2</translation>
    </message>
    <message id="bank_note_approximated">
        <source>Question %1: converted, %2</source>
        <translation>問題 %1: 変換済み、%2</translation>
    </message>
    <message id="bank_reason_kind">
        <source>kind not supported (%1)</source>
        <translation>未対応の問題形式 (%1)</translation>
    </message>
    <message id="bank_reason_no_correct">
        <source>no correct answer</source>
        <translation>正解がありません</translation>
    </message>
    <message id="bank_reason_shape">
        <source>shape approximated (%1)</source>
        <translation>形状を近似 (%1)</translation>
    </message>
    <message id="bank_reason_picture">
        <source>picture missing (%1)</source>
        <translation>画像がありません (%1)</translation>
    </message>
    <message id="bank_reason_picture_unnamed">
        <source>picture missing</source>
        <translation>画像がありません</translation>
    </message>
    <message id="bank_reason_incomplete">
        <source>question incomplete</source>
        <translation>問題が不完全です</translation>
    </message>
    <message id="bank_add">
        <source>Add to library</source>
        <translation>ライブラリに追加</translation>
    </message>
    <message id="bank_converting">
        <source>Converting the question bank…</source>
        <translation>問題集を変換しています…</translation>
    </message>
    <message id="bank_nothing">
        <source>No question could be converted, so nothing is added to the library.</source>
        <translation>変換できた問題がないため、ライブラリには何も追加されません。</translation>
    </message>
    <message id="bank_failed">
        <source>Question bank not imported</source>
        <translation>問題集を取り込めませんでした</translation>
    </message>
    <message id="bank_where_line">
        <source>%1, line %2</source>
        <translation>%1、%2 行目</translation>
    </message>
    <message id="bank_err_malformed">
        <source>%1: the file is malformed (%2).</source>
        <translation>%1: ファイルの形式が正しくありません (%2)。</translation>
    </message>
    <message id="bank_err_unknown">
        <source>%1 is neither an exam file nor a question bank of a known format (Moodle XML, GIFT, Aiken, IMS QTI).</source>
        <translation>%1 は試験ファイルでも、対応形式 (Moodle XML、GIFT、Aiken、IMS QTI) の問題集でもありません。</translation>
    </message>
    <message id="bank_err_too_large">
        <source>%1 is too large to import (%2).</source>
        <translation>%1 は大きすぎて取り込めません (%2)。</translation>
    </message>
    <message id="bank_err_unsafe">
        <source>%1 was refused: its entry "%2" points outside the package.</source>
        <translation>%1 を拒否しました: エントリ「%2」がパッケージの外を指しています。</translation>
    </message>
    <message id="bank_err_archive">
        <source>%1 is not a readable content package (%2).</source>
        <translation>%1 は読み取れるコンテンツパッケージではありません (%2)。</translation>
    </message>
    <message id="bank_err_refused">
        <source>%1 was refused: it declares a document type or entities, which are never loaded.</source>
        <translation>%1 を拒否しました: 読み込まない文書型宣言またはエンティティが含まれています。</translation>
    </message>
    <message id="bank_filter_all">
        <source>Exam files and question banks</source>
        <translation>試験ファイルと問題集</translation>
    </message>
    <message id="bank_filter_exams">
        <source>Exam files</source>
        <translation>試験ファイル</translation>
    </message>
    <message id="bank_filter_banks">
        <source>Question banks (Moodle XML, GIFT, Aiken, IMS QTI)</source>
        <translation>問題集 (Moodle XML、GIFT、Aiken、IMS QTI)</translation>
    </message>
    <message id="bank_no_notes">
        <source>Every question was converted as it stands.</source>
        <translation>すべての問題をそのまま変換しました。</translation>
    </message>
    <message id="due_count">
        <source>%1 due</source>
        <translation>%1 問が復習予定</translation>
    </message>
    <message id="practise_due_questions">
        <source>Practise due questions</source>
        <translation>復習予定の問題を練習</translation>
    </message>
    <message id="practise_when_answers">
        <source>When should the answers be shown?</source>
        <translation>解答をいつ表示しますか？</translation>
    </message>
    <message id="practise_after_each">
        <source>After each question</source>
        <translation>各問題の後</translation>
    </message>
    <message id="practise_at_end">
        <source>At the end</source>
        <translation>最後に</translation>
    </message>
    <message id="practise_none_due">
        <source>No questions are due.</source>
        <translation>復習予定の問題はありません。</translation>
    </message>
    <message id="practise_failed">
        <source>The practice could not be started.</source>
        <translation>練習を開始できませんでした。</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message id="progress_title">
        <source>%1 Progress</source>
        <translation>%1 の進捗</translation>
    </message>
    <message id="progress_attempts">
        <source>Attempts</source>
        <translation>受験回数</translation>
    </message>
    <message id="progress_best">
        <source>Best score</source>
        <translation>最高点</translation>
    </message>
    <message id="progress_last">
        <source>Last score</source>
        <translation>前回の点数</translation>
    </message>
    <message id="progress_average">
        <source>Average score</source>
        <translation>平均点</translation>
    </message>
    <message id="progress_passes">
        <source>Passes</source>
        <translation>合格回数</translation>
    </message>
    <message id="progress_time_per_question">
        <source>Time per question</source>
        <translation>1 問あたりの時間</translation>
    </message>
    <message id="progress_scores">
        <source>Scores over time</source>
        <translation>点数の推移</translation>
    </message>
    <message id="progress_show_table">
        <source>Show as table</source>
        <translation>表で表示</translation>
    </message>
    <message id="progress_show_chart">
        <source>Show as chart</source>
        <translation>グラフで表示</translation>
    </message>
    <message id="progress_pass_line">
        <source>Pass line %1 %</source>
        <translation>合格ライン %1 %</translation>
    </message>
    <message id="progress_point">
        <source>%1: %2 %</source>
        <translation>%1：%2 %</translation>
    </message>
    <message id="progress_most_missed">
        <source>Questions missed most often</source>
        <translation>よく間違える問題</translation>
    </message>
    <message id="progress_missed_times">
        <source>Missed %1 of %2 times</source>
        <translation>%2 回中 %1 回不正解</translation>
    </message>
    <message id="progress_boxes">
        <source>Questions in each box</source>
        <translation>ボックスごとの問題数</translation>
    </message>
    <message id="progress_box">
        <source>Box %1</source>
        <translation>ボックス %1</translation>
    </message>
    <message id="progress_box_count">
        <source>Box %1: %2 questions</source>
        <translation>ボックス %1：%2 問</translation>
    </message>
    <message id="progress_empty">
        <source>No finished attempts yet.</source>
        <translation>終了した受験はまだありません。</translation>
    </message>
    <message id="progress_none_missed">
        <source>No question missed yet.</source>
        <translation>まだ間違えた問題はありません。</translation>
    </message>
    <message id="progress_score">
        <source>Score</source>
        <translation>点数</translation>
    </message>
    <message id="progress_question">
        <source>Question %1</source>
        <translation>問題 %1</translation>
    </message>
    <message id="progress_read_failed">
        <source>The progress could not be read.</source>
        <translation>進捗を読み込めませんでした。</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message id="theme_system">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="theme_light">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="theme_dark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="results_heading">
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message id="filter_all_count">
        <source>All (%1)</source>
        <translation>すべて (%1)</translation>
    </message>
    <message id="filter_wrong_count">
        <source>Wrong (%1)</source>
        <translation>不正解 (%1)</translation>
    </message>
    <message id="filter_unanswered_count">
        <source>Unanswered (%1)</source>
        <translation>未回答 (%1)</translation>
    </message>
    <message id="filter_marked_count">
        <source>Marked (%1)</source>
        <translation>マーク済み (%1)</translation>
    </message>
    <message id="retake_heading">
        <source>Retake questions</source>
        <translation>問題を再受験</translation>
    </message>
    <message id="retake_wrong">
        <source>Retake wrong</source>
        <translation>不正解を再受験</translation>
    </message>
    <message id="retake_wrong_unanswered">
        <source>Retake wrong and unanswered</source>
        <translation>不正解と未回答を再受験</translation>
    </message>
    <message id="retake_marked">
        <source>Retake marked</source>
        <translation>マーク済みを再受験</translation>
    </message>
    <message id="retake_shuffled">
        <source>Shuffle the questions</source>
        <translation>問題をシャッフル</translation>
    </message>
    <message id="retake_none">
        <source>Nothing to retake: no question was wrong, unanswered or marked.</source>
        <translation>再受験する問題はありません。不正解、未回答、マーク済みの問題はありません。</translation>
    </message>
    <message id="save_as_pdf">
        <source>Save as PDF</source>
        <translation>PDFとして保存</translation>
    </message>
    <message id="pdf_saved">
        <source>Report saved: %1</source>
        <translation>レポートを保存しました: %1</translation>
    </message>
    <message id="pdf_save_failed">
        <source>The report could not be saved: %1</source>
        <translation>レポートを保存できませんでした: %1</translation>
    </message>
    <message id="chart_scores">
        <source>Scores over time</source>
        <translation>スコアの推移</translation>
    </message>
    <message id="chart_pass_line">
        <source>Pass mark 80%</source>
        <translation>合格ライン 80%</translation>
    </message>
    <message id="results_row">
        <source>Question %1: %2</source>
        <translation>問題 %1: %2</translation>
    </message>
    <message id="time_limit">
        <source>Time limit</source>
        <translation>制限時間</translation>
    </message>
    <message id="time_limit_minutes">
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message id="time_left_5">
        <source>5 minutes left</source>
        <translation>残り5分</translation>
    </message>
    <message id="time_left_1">
        <source>1 minute left</source>
        <translation>残り1分</translation>
    </message>
    <message id="time_ran_out">
        <source>Time ran out</source>
        <translation>時間切れになりました</translation>
    </message>
    <message id="time_left_about">
        <source>Time left: %1 min</source>
        <translation>残り時間: %1 分</translation>
    </message>
    <message id="time_limit_suggested">
        <source>Suggested: %1 min</source>
        <translation>目安: %1 分</translation>
    </message>
    <message id="save_file">
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
</TS>
