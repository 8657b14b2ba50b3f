<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>全部题目</translation>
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
        <translation>打开此测试后所作的答案和标记将不会保留。要放弃吗？</translation>
    </message>
    <message id="cancle_exam">
        <source>Cancle Exam</source>
        <translation>取消考试</translation>
    </message>
    <message id="comfirm">
        <source>Comfirm</source>
        <translation>确认</translation>
    </message>
    <message id="comfrim_email">
        <source>Comfrim Email</source>
        <translation>确认邮箱</translation>
    </message>
    <message id="comfrim_password">
        <source>Comfrim Password</source>
        <translation>确认密码</translation>
    </message>
    <message id="confirm_account">
        <source>Confirm Account</source>
        <translation>确认账号</translation>
    </message>
    <message id="continue_">
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message id="Correct_answers">
        <source>Correct answers</source>
        <translation>正确答案</translation>
    </message>
    <message id="Date">
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="delete_the_exam_flie">
        <source>Delete the exam flie?</source>
        <translation>删除考试文件？</translation>
    </message>
    <message id="delete_the_exam_history">
        <source>Delete the exam history?</source>
        <translation>删除考试记录？</translation>
    </message>
    <message id="delete_ulk_files">
        <source>Delete Ulk Files</source>
        <translation>删除 ULK 文件</translation>
    </message>
    <message id="donwloading">
        <source>Donwloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message id="download_failed">
        <source>Download failed!</source>
        <translation>下载失败！</translation>
    </message>
    <message id="download_with_url">
        <source>Download with URL</source>
        <translation>通过 URL 下载</translation>
    </message>
    <message id="email">
        <source>email</source>
        <translation>邮箱</translation>
    </message>
    <message id="email_is_already_exists">
        <source>Email is already exists</source>
        <translation>该邮箱已被注册</translation>
    </message>
    <message id="End">
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message id="end_exam">
        <source>End Exam</source>
        <translation>结束考试</translation>
    </message>
    <message id="Entire_Exam">
        <source>Entire Exam</source>
        <translation>完整考试</translation>
    </message>
    <message id="Exam">
        <source>Exam: </source>
        <translation>考试: </translation>
    </message>
    <message id="Exam_Details">
        <source>Exam Details</source>
        <translation>考试详情</translation>
    </message>
    <message id="ExamCode_Test">
        <source>%1  Test</source>
        <translation>%1  测试</translation>
    </message>
    <message id="exams">
        <source>Exams</source>
        <translation>考试</translation>
    </message>
    <message id="exams_list">
        <source>Exams List</source>
        <translation>考试列表</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="file_url">
        <source>File URL</source>
        <translation>文件 URL</translation>
    </message>
    <message id="get_from_local">
        <source>Get from Local</source>
        <translation>从本地获取</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="import_exam_file">
        <source>Import Exam File</source>
        <translation>导入考试文件</translation>
    </message>
    <message id="import_ulk">
        <source>Import .ulk</source>
        <translation>导入 .ulk</translation>
    </message>
    <message id="incomplete">
        <source>Incomplete</source>
        <translation>未完成</translation>
    </message>
    <message id="keys_scroll">
        <source>Scroll the question</source>
        <translation>滚动题目</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="loading">
        <source>Loading......</source>
        <translation>加载中...</translation>
    </message>
    <message id="mark_removed">
        <source>Mark removed</source>
        <translation>已取消标记</translation>
    </message>
    <message id="marked">
        <source>Marked</source>
        <translation>已标记</translation>
    </message>
    <message id="markup_picture_cut">
        <source>Picture not shown, this page's pictures are too large: %1</source>
        <translation>图片未显示（本页图片过大）：%1</translation>
    </message>
    <message id="markup_show_more">
        <source>Show more</source>
        <translation>显示更多</translation>
    </message>
    <message id="markup_text_cut">
        <source>%1 more characters are not shown yet.</source>
        <translation>还有 %1 个字符尚未显示。</translation>
    </message>
    <message id="Mode">
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message id="Next">
        <source>Next</source>
        <translation>下一题</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message id="Partial_Exam">
        <source>Partial Exam</source>
        <translation>部分考试</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message id="paused_sessions">
        <source>Paused sessions</source>
        <translation>已暂停的考试</translation>
    </message>
    <message id="please_enter_a_valid_url">
        <source>Please enter a valid URL</source>
        <translation>请输入有效的 URL</translation>
    </message>
    <message id="please_input_your_email_again">
        <source>Please input your email again</source>
        <translation>请再次输入邮箱</translation>
    </message>
    <message id="please_input_your_password_again">
        <source>Please input your password again</source>
        <translation>请再次输入密码</translation>
    </message>
    <message id="please_select_a_ulk_file">
        <source>Please select a ulk file</source>
        <translation>请选择 ULK 文件</translation>
    </message>
    <message id="Previous">
        <source>Previous</source>
        <translation>上一题</translation>
    </message>
    <message id="question_current_of_all">
        <source>Question %1 of %2</source>
        <translation>问题 %1 / %2</translation>
    </message>
    <message id="Questions">
        <source>Questions</source>
        <translation>题目</translation>
    </message>
    <message id="questions_exam_count">
        <source>Questions: %1</source>
        <translation>题目: %1</translation>
    </message>
    <message id="Questions_Range">
        <source>Questions Range</source>
        <translation>题目范围</translation>
    </message>
    <message id="quick_start">
        <source>Quick start</source>
        <translation>快速开始</translation>
    </message>
    <message id="Random">
        <source>Random </source>
        <translation>随机 </translation>
    </message>
    <message id="register_account">
        <source>Register Account</source>
        <translation>注册账号</translation>
    </message>
    <message id="register_failed">
        <source>Register Failed!</source>
        <translation>注册失败！</translation>
    </message>
    <message id="reregistration_please">
        <source>Re-registration Please</source>
        <translation>请重新注册</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="result_failed">
        <source>Failed</source>
        <translation>未通过</translation>
    </message>
    <message id="result_passed">
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message id="Retake_Exam">
        <source>Retake Exam</source>
        <translation>重新考试</translation>
    </message>
    <message id="Score_Report">
        <source>Score Report</source>
        <translation>成绩报告</translation>
    </message>
    <message id="Setting">
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message id="Show_Answer">
        <source>Show Answer </source>
        <translation>显示答案 </translation>
    </message>
    <message id="Start">
        <source>Start</source>
        <translation>开始</translation>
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
已标记：%2
现在提交吗？</translation>
    </message>
    <message id="suspend_exam">
        <source>Suspend Exam</source>
        <translation>暂停考试</translation>
    </message>
    <message id="Takes">
        <source>Takes</source>
        <translation>用时</translation>
    </message>
    <message id="test_history">
        <source>Test History</source>
        <translation>考试记录</translation>
    </message>
    <message id="test_tips">
        <source>'After starting the test, if you quit, no grades will be recorded!</source>
        <translation>考试开始后如中途退出，将不会记录成绩！</translation>
    </message>
    <message id="txt_cancellation_btn">
        <source>Account cancellation</source>
        <translation>注销账号</translation>
    </message>
    <message id="txt_cancellation_content">
        <source>After cancellation, you will not be able to log in and use ULK.</source>
        <translation>注销后，您将无法登录和使用 ULK。</translation>
    </message>
    <message id="txt_downloads">
        <source>Download Files</source>
        <translation>下载文件</translation>
    </message>
    <message id="txt_login_btn">
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message id="txt_login_confim_pwd">
        <source>Comfirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message id="txt_login_failed_msg">
        <source>email or password error.</source>
        <translation>邮箱或密码错误。</translation>
    </message>
    <message id="txt_login_failed_title">
        <source>Login Failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message id="txt_login_pwd">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="txt_login_pwd_err">
        <source>The password must be a combination of 8 to 16 digits and characters</source>
        <translation>密码须为 8 至 16 位字母与数字的组合</translation>
    </message>
    <message id="txt_login_pwd_hintText">
        <source>your password</source>
        <translation>请输入密码</translation>
    </message>
    <message id="txt_login_title">
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message id="txt_login_usrname">
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message id="txt_login_usrname_err">
        <source>Input your email please!</source>
        <translation>请输入邮箱！</translation>
    </message>
    <message id="txt_login_usrname_hintText">
        <source>your email</source>
        <translation>请输入邮箱</translation>
    </message>
    <message id="txt_logout_btn">
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message id="txt_memberCenter">
        <source>Member Center</source>
        <translation>会员中心</translation>
    </message>
    <message id="txt_modify_pwd_btn">
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message id="txt_modify_pwd_done">
        <source>Password Changed!</source>
        <translation>密码已修改！</translation>
    </message>
    <message id="txt_next">
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message id="txt_ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="txt_resetpwd_btn">
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message id="txt_resetpwd_ok">
        <source>The password has been sent to the registration email</source>
        <translation>密码已发送至您的注册邮箱</translation>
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
        <translation>请稍候...</translation>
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
        <translation>请输入邮箱</translation>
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
        <translation>账号服务器未配置。</translation>
    </message>
    <message id="err_network">
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>无法连接到服务器。请检查网络连接后重试。</translation>
    </message>
    <message id="err_server_status">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>服务器返回错误（HTTP %1）。</translation>
    </message>
    <message id="reset_failed">
        <source>The password reset request failed. Please try again later.</source>
        <translation>密码重置请求失败，请稍后重试。</translation>
    </message>
    <message id="delete_account_failed">
        <source>The account could not be deleted. You are still signed in.</source>
        <translation>账号注销失败，您仍处于登录状态。</translation>
    </message>
    <message id="err_bad_answer">
        <source>The server sent an answer that could not be read.</source>
        <translation>无法读取服务器的响应。</translation>
    </message>
    <message id="api_err_too_large">
        <source>The server's answer is larger than %1 MB, so it was not read.</source>
        <translation>服务器的响应超过 %1 MB，未予读取。</translation>
    </message>
    <message id="api_err_stalled">
        <source>The server stopped sending its answer for %1 seconds. Try again later.</source>
        <translation>服务器已有 %1 秒未发送任何数据。请稍后再试。</translation>
    </message>
    <message id="api_err_timeout">
        <source>The server did not finish its answer within %1 seconds. Try again later.</source>
        <translation>服务器未在 %1 秒内完成响应。请稍后再试。</translation>
    </message>
    <message id="import_failed">
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message id="import_err_read">
        <source>The file could not be read.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message id="import_err_container">
        <source>The file is not a valid ULK exam file.</source>
        <translation>该文件不是有效的 ULK 考试文件。</translation>
    </message>
    <message id="import_err_decrypt">
        <source>The file could not be decrypted. It may be damaged or made for another key.</source>
        <translation>无法解密文件。文件可能已损坏，或是为其他密钥生成的。</translation>
    </message>
    <message id="import_err_exam">
        <source>The file does not contain a valid exam.</source>
        <translation>该文件不包含有效的考试。</translation>
    </message>
    <message id="import_err_name">
        <source>The exam contains an unsafe name: %1</source>
        <translation>考试包含不安全的名称：%1</translation>
    </message>
    <message id="import_err_key">
        <source>The exam key is not configured.</source>
        <translation>未配置考试密钥。</translation>
    </message>
    <message id="import_err_write">
        <source>The exam file could not be saved in the data folder.</source>
        <translation>无法将考试文件保存到数据文件夹。</translation>
    </message>
    <message id="download_err_status">
        <source>Download failed: the server answered HTTP %1.</source>
        <translation>下载失败：服务器返回 HTTP %1。</translation>
    </message>
    <message id="download_err_network">
        <source>Download failed: the connection was lost.</source>
        <translation>下载失败：连接已中断。</translation>
    </message>
    <message id="download_err_name">
        <source>The address does not end in a usable file name.</source>
        <translation>该网址末尾不含可用的文件名。</translation>
    </message>
    <message id="save_err_attempt_changed">
        <source>The test could not be saved: it was saved elsewhere after you opened it here, and that result stays. Your answers are still here.</source>
        <translation>无法保存测试：您在此处打开后，它已在其他地方保存，该结果将保留。您的答案仍然保留。</translation>
    </message>
    <message id="save_err_attempt_gone">
        <source>The test could not be saved: it is no longer in your library. Your answers are still here.</source>
        <translation>无法保存测试：它已不在您的题库中。您的答案仍然保留。</translation>
    </message>
    <message id="save_err_store">
        <source>The test could not be saved. %1 Your answers are still here.</source>
        <translation>无法保存测试。%1 您的答案仍然保留。</translation>
    </message>
    <message id="save_failed">
        <source>The test could not be saved (%1). Your answers are still here. Please try again.</source>
        <translation>无法保存测试（%1）。您的答案仍然保留，请重试。</translation>
    </message>
    <message id="attempt_changed_elsewhere">
        <source>This test was saved or removed in another window after it was opened here, so your answers were not written over it. Save them as a new test, or discard them?</source>
        <translation>此测试在这里打开后已在另一个窗口中被保存或删除，因此您的答案没有覆盖它。要将答案另存为新测试，还是放弃？</translation>
    </message>
    <message id="save_as_new_attempt">
        <source>Save as new test</source>
        <translation>另存为新测试</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message id="retake_exam_gone">
        <source>This exam is no longer in your library, so it cannot be taken again.</source>
        <translation>该考试已不在您的题库中，无法重新考试。</translation>
    </message>
    <message id="exam_unreadable">
        <source>This exam cannot be opened: its stored file is damaged.</source>
        <translation>无法打开该考试：其存储的文件已损坏。</translation>
    </message>
    <message id="keys_title">
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message id="keys_choose">
        <source>Choose the option with that letter</source>
        <translation>选择该字母的选项</translation>
    </message>
    <message id="keys_mark">
        <source>Mark or unmark the question</source>
        <translation>标记或取消标记该题</translation>
    </message>
    <message id="keys_reveal">
        <source>Show or hide the answer</source>
        <translation>显示或隐藏答案</translation>
    </message>
    <message id="keys_last">
        <source>Submit, or Exit, on the last question</source>
        <translation>在最后一题提交或退出</translation>
    </message>
    <message id="library_read_failed">
        <source>The library could not be read (%1).</source>
        <translation>无法读取题库（%1）。</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message id="err_disk_full">
        <source>The disk is full. Free some space and try again.</source>
        <translation>磁盘已满。请释放一些空间后重试。</translation>
    </message>
    <message id="db_err_busy">
        <source>The library is in use by another program, so nothing was changed. Close the other program or try again in a moment.</source>
        <translation>题库正被另一个程序使用，因此未做任何更改。请关闭该程序或稍后重试。</translation>
    </message>
    <message id="db_err_readonly">
        <source>The library database %1 is read-only, so nothing was saved.</source>
        <translation>题库数据库 %1 为只读，因此未保存任何内容。</translation>
    </message>
    <message id="db_err_damaged">
        <source>The library database %1 is damaged. Restart the program: it keeps the damaged file and starts a fresh library.</source>
        <translation>题库数据库 %1 已损坏。请重新启动程序：它会保留损坏的文件并新建一个题库。</translation>
    </message>
    <message id="db_err_other">
        <source>The library database reported an error, so nothing was changed: %1</source>
        <translation>题库数据库报告了错误，因此未做任何更改：%1</translation>
    </message>
    <message id="db_start_title">
        <source>Library database</source>
        <translation>题库数据库</translation>
    </message>
    <message id="db_start_recovered">
        <source>The library database %1 could not be read. It was moved to %2, and a new, empty library was started. Your exam files were not touched.</source>
        <translation>无法读取题库数据库 %1。它已被移至 %2，并已新建一个空题库。您的考试文件未被改动。</translation>
    </message>
    <message id="db_start_readonly_file">
        <source>The library database %1 is read-only. Your library is shown, but imports and test results cannot be saved until the file can be written.</source>
        <translation>题库数据库 %1 为只读。题库可以查看，但在该文件可写之前，无法保存导入的考试和测试结果。</translation>
    </message>
    <message id="db_start_readonly_folder">
        <source>The folder %1 of the library database is read-only, so the library cannot be opened. Make the folder writable and start the program again.</source>
        <translation>题库数据库所在的文件夹 %1 为只读，因此无法打开题库。请将该文件夹设为可写，然后重新启动程序。</translation>
    </message>
    <message id="db_start_failed">
        <source>The library database %1 could not be opened: %2</source>
        <translation>无法打开题库数据库 %1：%2</translation>
    </message>
    <message id="import_err_too_large">
        <source>The file is larger than %1 MB, too large for an exam file.</source>
        <translation>文件大于 %1 MB，作为考试文件过大。</translation>
    </message>
    <message id="import_err_exists">
        <source>This exam is already in your library.</source>
        <translation>此考试已在您的题库中。</translation>
    </message>
    <message id="import_err_copy">
        <source>The exam file could not be saved in the data folder %1: %2</source>
        <translation>无法将考试文件保存到数据文件夹 %1：%2</translation>
    </message>
    <message id="download_err_refused">
        <source>Download failed: the server refused the connection.</source>
        <translation>下载失败：服务器拒绝了连接。</translation>
    </message>
    <message id="download_err_host">
        <source>Download failed: the server %1 could not be found.</source>
        <translation>下载失败：找不到服务器 %1。</translation>
    </message>
    <message id="download_err_tls">
        <source>Download failed: a secure connection to the server could not be made.</source>
        <translation>下载失败：无法与服务器建立安全连接。</translation>
    </message>
    <message id="download_err_too_large">
        <source>Download stopped: the file is larger than %1 MB, too large for an exam file.</source>
        <translation>下载已停止：文件大于 %1 MB，作为考试文件过大。</translation>
    </message>
    <message id="download_err_stalled">
        <source>Download failed: the server sent nothing for %1 seconds.</source>
        <translation>下载失败：服务器在 %1 秒内没有发送任何数据。</translation>
    </message>
    <message id="remove_err_file">
        <source>The exam was removed from the library, but its file %1 could not be deleted: %2</source>
        <translation>考试已从题库中移除，但无法删除其文件 %1：%2</translation>
    </message>
    <message id="signing_in">
        <source>Signing in...</source>
        <translation>正在登录...</translation>
    </message>
    <message id="empty_exams">
        <source>No exams yet. Press + to import an exam file.</source>
        <translation>还没有考试。按 + 导入考试文件。</translation>
    </message>
    <message id="empty_paused">
        <source>No paused tests. A test you suspend waits here until you continue it.</source>
        <translation>没有已暂停的考试。暂停的考试会保留在这里，直到你继续。</translation>
    </message>
    <message id="empty_history">
        <source>No finished tests yet. Each test you finish appears here with its score.</source>
        <translation>还没有已完成的考试。每次完成的考试都会连同分数显示在这里。</translation>
    </message>
    <message id="empty_test_history">
        <source>No tests yet. Every test you suspend or finish appears here.</source>
        <translation>还没有考试记录。你暂停或完成的每次考试都会显示在这里。</translation>
    </message>
    <message id="empty_downloads">
        <source>No exam files yet. Import one with "Import Exam File" in the menu.</source>
        <translation>还没有考试文件。请通过菜单中的“导入考试文件”导入。</translation>
    </message>
    <message id="area_of">
        <source>Area %1 of %2</source>
        <translation>第 %1 个区域，共 %2 个</translation>
    </message>
    <message id="target_of">
        <source>Target %1 of %2</source>
        <translation>第 %1 个目标，共 %2 个</translation>
    </message>
    <message id="label_picked">
        <source>Picked: %1. Choose a target for it, or press Escape.</source>
        <translation>已选中：%1。请选择要放置的目标，或按 Esc 取消。</translation>
    </message>
    <message id="picture_unanswerable">
        <source>This question has no interactive picture, so it cannot be answered here. It is not counted as wrong.</source>
        <translation>此题没有可操作的图片，无法在此作答，不计为错误。</translation>
    </message>
    <message id="keys_picture">
        <source>Picture questions: go to a label, target or area, then pick, place or click it</source>
        <translation>图片题：移到标签、目标或区域；选中、放置或点击</translation>
    </message>
    <message id="language_in_force">
        <source>In use</source>
        <translation>正在使用</translation>
    </message>
    <message id="result_right">
        <source>Right</source>
        <translation>正确</translation>
    </message>
    <message id="result_wrong">
        <source>Wrong</source>
        <translation>错误</translation>
    </message>
    <message id="result_unscored">
        <source>Not scored</source>
        <translation>不计分</translation>
    </message>
    <message id="pdf_result">
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message id="pdf_given">
        <source>Your answer</source>
        <translation>您的答案</translation>
    </message>
    <message id="pdf_correct">
        <source>Correct answer</source>
        <translation>正确答案</translation>
    </message>
    <message id="pdf_number">
        <source>No.</source>
        <translation>题号</translation>
    </message>
    <message id="bank_report_title">
        <source>Conversion report</source>
        <translation>转换报告</translation>
    </message>
    <message id="bank_format">
        <source>Format: %1</source>
        <translation>格式：%1</translation>
    </message>
    <message id="bank_summary">
        <source>Questions converted: %1, skipped: %2</source>
        <translation>已转换 %1 题，跳过 %2 题</translation>
    </message>
    <message id="bank_note_skipped">
        <source>Question %1: skipped, %2</source>
        <translation>第 %1 题：已跳过，%2</translation>
    </message>
    <message id="bank_note_approximated">
        <source>Question %1: converted, %2</source>
        <translation>第 %1 题：已转换，%2</translation>
    </message>
    <message id="bank_reason_kind">
        <source>kind not supported (%1)</source>
        <translation>不支持的题型（%1）</translation>
    </message>
    <message id="bank_reason_no_correct">
        <source>no correct answer</source>
        <translation>没有正确答案</translation>
    </message>
    <message id="bank_reason_shape">
        <source>shape approximated (%1)</source>
        <translation>形状已近似（%1）</translation>
    </message>
    <message id="bank_reason_picture">
        <source>picture missing (%1)</source>
        <translation>缺少图片（%1）</translation>
    </message>
    <message id="bank_reason_picture_unnamed">
        <source>picture missing</source>
        <translation>缺少图片</translation>
    </message>
    <message id="bank_reason_incomplete">
        <source>question incomplete</source>
        <translation>题目不完整</translation>
    </message>
    <message id="bank_add">
        <source>Add to library</source>
        <translation>添加到题库</translation>
    </message>
    <message id="bank_converting">
        <source>Converting the question bank…</source>
        <translation>正在转换题库…</translation>
    </message>
    <message id="bank_nothing">
        <source>No question could be converted, so nothing is added to the library.</source>
        <translation>没有可转换的题目，因此不会向题库添加任何内容。</translation>
    </message>
    <message id="bank_failed">
        <source>Question bank not imported</source>
        <translation>题库未导入</translation>
    </message>
    <message id="bank_where_line">
        <source>%1, line %2</source>
        <translation>%1，第 %2 行</translation>
    </message>
    <message id="bank_err_malformed">
        <source>%1: the file is malformed (%2).</source>
        <translation>%1：文件格式错误（%2）。</translation>
    </message>
    <message id="bank_err_unknown">
        <source>%1 is neither an exam file nor a question bank of a known format (Moodle XML, GIFT, Aiken, IMS QTI).</source>
        <translation>%1 既不是试题文件，也不是已知格式（Moodle XML、GIFT、Aiken、IMS QTI）的题库。</translation>
    </message>
    <message id="bank_err_too_large">
        <source>%1 is too large to import (%2).</source>
        <translation>%1 太大，无法导入（%2）。</translation>
    </message>
    <message id="bank_err_unsafe">
        <source>%1 was refused: its entry "%2" points outside the package.</source>
        <translation>已拒绝 %1：其条目“%2”指向包外。</translation>
    </message>
    <message id="bank_err_archive">
        <source>%1 is not a readable content package (%2).</source>
        <translation>%1 不是可读取的内容包（%2）。</translation>
    </message>
    <message id="bank_err_refused">
        <source>%1 was refused: it declares a document type or entities, which are never loaded.</source>
        <translation>已拒绝 %1：其中声明了文档类型或实体，这些从不加载。</translation>
    </message>
    <message id="bank_filter_all">
        <source>Exam files and question banks</source>
        <translation>试题文件和题库</translation>
    </message>
    <message id="bank_filter_exams">
        <source>Exam files</source>
        <translation>试题文件</translation>
    </message>
    <message id="bank_filter_banks">
        <source>Question banks (Moodle XML, GIFT, Aiken, IMS QTI)</source>
        <translation>题库（Moodle XML、GIFT、Aiken、IMS QTI）</translation>
    </message>
    <message id="bank_no_notes">
        <source>Every question was converted as it stands.</source>
        <translation>所有题目均已原样转换。</translation>
    </message>
    <message id="due_count">
        <source>%1 due</source>
        <translation>%1 题待复习</translation>
    </message>
    <message id="practise_due_questions">
        <source>Practise due questions</source>
        <translation>练习待复习的题目</translation>
    </message>
    <message id="practise_when_answers">
        <source>When should the answers be shown?</source>
        <translation>何时显示答案？</translation>
    </message>
    <message id="practise_after_each">
        <source>After each question</source>
        <translation>每题之后</translation>
    </message>
    <message id="practise_at_end">
        <source>At the end</source>
        <translation>最后</translation>
    </message>
    <message id="practise_none_due">
        <source>No questions are due.</source>
        <translation>没有待复习的题目。</translation>
    </message>
    <message id="practise_failed">
        <source>The practice could not be started.</source>
        <translation>无法开始练习。</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message id="progress_title">
        <source>%1 Progress</source>
        <translation>%1 进度</translation>
    </message>
    <message id="progress_attempts">
        <source>Attempts</source>
        <translation>测试次数</translation>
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
        <translation>通过次数</translation>
    </message>
    <message id="progress_time_per_question">
        <source>Time per question</source>
        <translation>每题用时</translation>
    </message>
    <message id="progress_scores">
        <source>Scores over time</source>
        <translation>得分变化</translation>
    </message>
    <message id="progress_show_table">
        <source>Show as table</source>
        <translation>以表格显示</translation>
    </message>
    <message id="progress_show_chart">
        <source>Show as chart</source>
        <translation>以图表显示</translation>
    </message>
    <message id="progress_pass_line">
        <source>Pass line %1 %</source>
        <translation>及格线 %1 %</translation>
    </message>
    <message id="progress_point">
        <source>%1: %2 %</source>
        <translation>%1：%2 %</translation>
    </message>
    <message id="progress_most_missed">
        <source>Questions missed most often</source>
        <translation>最常答错的题目</translation>
    </message>
    <message id="progress_missed_times">
        <source>Missed %1 of %2 times</source>
        <translation>%2 次中答错 %1 次</translation>
    </message>
    <message id="progress_boxes">
        <source>Questions in each box</source>
        <translation>各盒中的题目数</translation>
    </message>
    <message id="progress_box">
        <source>Box %1</source>
        <translation>第 %1 盒</translation>
    </message>
    <message id="progress_box_count">
        <source>Box %1: %2 questions</source>
        <translation>第 %1 盒：%2 题</translation>
    </message>
    <message id="progress_empty">
        <source>No finished attempts yet.</source>
        <translation>还没有已完成的测试。</translation>
    </message>
    <message id="progress_none_missed">
        <source>No question missed yet.</source>
        <translation>还没有答错的题目。</translation>
    </message>
    <message id="progress_score">
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message id="progress_question">
        <source>Question %1</source>
        <translation>第 %1 题</translation>
    </message>
    <message id="progress_read_failed">
        <source>The progress could not be read.</source>
        <translation>无法读取进度。</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message id="theme_system">
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="theme_light">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="theme_dark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="results_heading">
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message id="filter_all_count">
        <source>All (%1)</source>
        <translation>全部 (%1)</translation>
    </message>
    <message id="filter_wrong_count">
        <source>Wrong (%1)</source>
        <translation>错误 (%1)</translation>
    </message>
    <message id="filter_unanswered_count">
        <source>Unanswered (%1)</source>
        <translation>未作答 (%1)</translation>
    </message>
    <message id="filter_marked_count">
        <source>Marked (%1)</source>
        <translation>已标记 (%1)</translation>
    </message>
    <message id="retake_heading">
        <source>Retake questions</source>
        <translation>重做题目</translation>
    </message>
    <message id="retake_wrong">
        <source>Retake wrong</source>
        <translation>重做错题</translation>
    </message>
    <message id="retake_wrong_unanswered">
        <source>Retake wrong and unanswered</source>
        <translation>重做错题和未作答题</translation>
    </message>
    <message id="retake_marked">
        <source>Retake marked</source>
        <translation>重做已标记题</translation>
    </message>
    <message id="retake_shuffled">
        <source>Shuffle the questions</source>
        <translation>打乱题目顺序</translation>
    </message>
    <message id="retake_none">
        <source>Nothing to retake: no question was wrong, unanswered or marked.</source>
        <translation>没有可重做的题目：没有错题、未作答题或已标记题。</translation>
    </message>
    <message id="save_as_pdf">
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message id="pdf_saved">
        <source>Report saved: %1</source>
        <translation>报告已保存：%1</translation>
    </message>
    <message id="pdf_save_failed">
        <source>The report could not be saved: %1</source>
        <translation>无法保存报告：%1</translation>
    </message>
    <message id="chart_scores">
        <source>Scores over time</source>
        <translation>成绩变化</translation>
    </message>
    <message id="chart_pass_line">
        <source>Pass mark 80%</source>
        <translation>及格线 80%</translation>
    </message>
    <message id="results_row">
        <source>Question %1: %2</source>
        <translation>第 %1 题：%2</translation>
    </message>
    <message id="time_limit">
        <source>Time limit</source>
        <translation>时间限制</translation>
    </message>
    <message id="time_limit_minutes">
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message id="time_left_5">
        <source>5 minutes left</source>
        <translation>剩余 5 分钟</translation>
    </message>
    <message id="time_left_1">
        <source>1 minute left</source>
        <translation>剩余 1 分钟</translation>
    </message>
    <message id="time_ran_out">
        <source>Time ran out</source>
        <translation>时间已用完</translation>
    </message>
    <message id="time_left_about">
        <source>Time left: %1 min</source>
        <translation>剩余时间：%1 分钟</translation>
    </message>
    <message id="time_limit_suggested">
        <source>Suggested: %1 min</source>
        <translation>建议：%1 分钟</translation>
    </message>
    <message id="save_file">
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
</TS>
