<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="Accept">
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="all_questions">
        <source>All Questions</source>
        <translation>전체 문제</translation>
    </message>
    <message id="answer">
        <source>Answer:</source>
        <translation>정답:</translation>
    </message>
    <message id="answered">
        <source>Answered</source>
        <translation>답변함</translation>
    </message>
    <message id="appTitle">
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="cancel_confirm">
        <source>The answers and marks given since this test was opened will not be kept. Discard them?</source>
        <translation>이 시험을 연 후의 답변과 표시는 저장되지 않습니다. 버리시겠습니까?</translation>
    </message>
    <message id="cancle_exam">
        <source>Cancle Exam</source>
        <translation>시험 취소</translation>
    </message>
    <message id="comfirm">
        <source>Comfirm</source>
        <translation>확인</translation>
    </message>
    <message id="comfrim_email">
        <source>Comfrim Email</source>
        <translation>이메일 확인</translation>
    </message>
    <message id="comfrim_password">
        <source>Comfrim Password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message id="confirm_account">
        <source>Confirm Account</source>
        <translation>계정 확인</translation>
    </message>
    <message id="continue_">
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message id="Correct_answers">
        <source>Correct answers</source>
        <translation>정답</translation>
    </message>
    <message id="Date">
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="delete_the_exam_flie">
        <source>Delete the exam flie?</source>
        <translation>시험 파일을 삭제하시겠습니까?</translation>
    </message>
    <message id="delete_the_exam_history">
        <source>Delete the exam history?</source>
        <translation>시험 기록을 삭제하시겠습니까?</translation>
    </message>
    <message id="delete_ulk_files">
        <source>Delete Ulk Files</source>
        <translation>ULK 파일 삭제</translation>
    </message>
    <message id="donwloading">
        <source>Donwloading...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message id="download_failed">
        <source>Download failed!</source>
        <translation>다운로드 실패!</translation>
    </message>
    <message id="download_with_url">
        <source>Download with URL</source>
        <translation>URL로 다운로드</translation>
    </message>
    <message id="email">
        <source>email</source>
        <translation>이메일</translation>
    </message>
    <message id="email_is_already_exists">
        <source>Email is already exists</source>
        <translation>이미 등록된 이메일입니다</translation>
    </message>
    <message id="End">
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message id="end_exam">
        <source>End Exam</source>
        <translation>시험 종료</translation>
    </message>
    <message id="Entire_Exam">
        <source>Entire Exam</source>
        <translation>전체 시험</translation>
    </message>
    <message id="Exam">
        <source>Exam: </source>
        <translation>시험: </translation>
    </message>
    <message id="Exam_Details">
        <source>Exam Details</source>
        <translation>시험 상세 정보</translation>
    </message>
    <message id="ExamCode_Test">
        <source>%1  Test</source>
        <translation>%1 테스트</translation>
    </message>
    <message id="exams">
        <source>Exams</source>
        <translation>시험</translation>
    </message>
    <message id="exams_list">
        <source>Exams List</source>
        <translation>시험 목록</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message id="file_url">
        <source>File URL</source>
        <translation>파일 URL</translation>
    </message>
    <message id="get_from_local">
        <source>Get from Local</source>
        <translation>로컬에서 가져오기</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message id="import_exam_file">
        <source>Import Exam File</source>
        <translation>시험 파일 가져오기</translation>
    </message>
    <message id="import_ulk">
        <source>Import .ulk</source>
        <translation>.ulk 가져오기</translation>
    </message>
    <message id="incomplete">
        <source>Incomplete</source>
        <translation>미완료</translation>
    </message>
    <message id="keys_scroll">
        <source>Scroll the question</source>
        <translation>문제 스크롤</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="loading">
        <source>Loading......</source>
        <translation>불러오는 중...</translation>
    </message>
    <message id="mark_removed">
        <source>Mark removed</source>
        <translation>표시 해제됨</translation>
    </message>
    <message id="marked">
        <source>Marked</source>
        <translation>표시됨</translation>
    </message>
    <message id="markup_picture_cut">
        <source>Picture not shown, this page's pictures are too large: %1</source>
        <translation>이미지가 표시되지 않음(이 페이지의 이미지가 너무 큽니다): %1</translation>
    </message>
    <message id="markup_show_more">
        <source>Show more</source>
        <translation>더 보기</translation>
    </message>
    <message id="markup_text_cut">
        <source>%1 more characters are not shown yet.</source>
        <translation>아직 표시되지 않은 문자가 %1자 있습니다.</translation>
    </message>
    <message id="Mode">
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message id="Next">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>번호</translation>
    </message>
    <message id="Partial_Exam">
        <source>Partial Exam</source>
        <translation>부분 시험</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message id="paused_sessions">
        <source>Paused sessions</source>
        <translation>일시 중지된 시험</translation>
    </message>
    <message id="please_enter_a_valid_url">
        <source>Please enter a valid URL</source>
        <translation>올바른 URL을 입력하세요</translation>
    </message>
    <message id="please_input_your_email_again">
        <source>Please input your email again</source>
        <translation>이메일을 다시 입력하세요</translation>
    </message>
    <message id="please_input_your_password_again">
        <source>Please input your password again</source>
        <translation>비밀번호를 다시 입력하세요</translation>
    </message>
    <message id="please_select_a_ulk_file">
        <source>Please select a ulk file</source>
        <translation>ULK 파일을 선택하세요</translation>
    </message>
    <message id="Previous">
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message id="question_current_of_all">
        <source>Question %1 of %2</source>
        <translation>질문%1 합계 %2</translation>
    </message>
    <message id="Questions">
        <source>Questions</source>
        <translation>문제</translation>
    </message>
    <message id="questions_exam_count">
        <source>Questions: %1</source>
        <translation>질문: %1</translation>
    </message>
    <message id="Questions_Range">
        <source>Questions Range</source>
        <translation>문제 범위</translation>
    </message>
    <message id="quick_start">
        <source>Quick start</source>
        <translation>빠른 시작</translation>
    </message>
    <message id="Random">
        <source>Random </source>
        <translation>무작위 </translation>
    </message>
    <message id="register_account">
        <source>Register Account</source>
        <translation>회원가입</translation>
    </message>
    <message id="register_failed">
        <source>Register Failed!</source>
        <translation>회원가입 실패!</translation>
    </message>
    <message id="reregistration_please">
        <source>Re-registration Please</source>
        <translation>다시 가입해 주세요</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message id="result_failed">
        <source>Failed</source>
        <translation>불합격</translation>
    </message>
    <message id="result_passed">
        <source>Passed</source>
        <translation>합격</translation>
    </message>
    <message id="Retake_Exam">
        <source>Retake Exam</source>
        <translation>다시 응시</translation>
    </message>
    <message id="Score_Report">
        <source>Score Report</source>
        <translation>성적표</translation>
    </message>
    <message id="Setting">
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message id="Show_Answer">
        <source>Show Answer </source>
        <translation>정답 보기 </translation>
    </message>
    <message id="Start">
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message id="Submit">
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message id="submit_confirm">
        <source>Unanswered: %1
Marked: %2
Submit the test now?</source>
        <translation>미답변: %1
표시됨: %2
지금 제출하시겠습니까?</translation>
    </message>
    <message id="suspend_exam">
        <source>Suspend Exam</source>
        <translation>시험 일시 중지</translation>
    </message>
    <message id="Takes">
        <source>Takes</source>
        <translation>소요 시간</translation>
    </message>
    <message id="test_history">
        <source>Test History</source>
        <translation>응시 기록</translation>
    </message>
    <message id="test_tips">
        <source>'After starting the test, if you quit, no grades will be recorded!</source>
        <translation>시험을 시작한 후 중단하면 성적이 기록되지 않습니다!</translation>
    </message>
    <message id="txt_cancellation_btn">
        <source>Account cancellation</source>
        <translation>회원 탈퇴</translation>
    </message>
    <message id="txt_cancellation_content">
        <source>After cancellation, you will not be able to log in and use ULK.</source>
        <translation>탈퇴하면 로그인하거나 ULK를 사용할 수 없습니다.</translation>
    </message>
    <message id="txt_downloads">
        <source>Download Files</source>
        <translation>파일 다운로드</translation>
    </message>
    <message id="txt_login_btn">
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message id="txt_login_confim_pwd">
        <source>Comfirm Password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message id="txt_login_failed_msg">
        <source>email or password error.</source>
        <translation>이메일 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message id="txt_login_failed_title">
        <source>Login Failed!</source>
        <translation>로그인 실패!</translation>
    </message>
    <message id="txt_login_pwd">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="txt_login_pwd_err">
        <source>The password must be a combination of 8 to 16 digits and characters</source>
        <translation>비밀번호는 영문과 숫자를 조합한 8~16자여야 합니다</translation>
    </message>
    <message id="txt_login_pwd_hintText">
        <source>your password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message id="txt_login_title">
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message id="txt_login_usrname">
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message id="txt_login_usrname_err">
        <source>Input your email please!</source>
        <translation>이메일을 입력하세요!</translation>
    </message>
    <message id="txt_login_usrname_hintText">
        <source>your email</source>
        <translation>이메일 주소</translation>
    </message>
    <message id="txt_logout_btn">
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message id="txt_memberCenter">
        <source>Member Center</source>
        <translation>회원 센터</translation>
    </message>
    <message id="txt_modify_pwd_btn">
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message id="txt_modify_pwd_done">
        <source>Password Changed!</source>
        <translation>비밀번호가 변경되었습니다!</translation>
    </message>
    <message id="txt_next">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="txt_ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="txt_resetpwd_btn">
        <source>Reset Password</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message id="txt_resetpwd_ok">
        <source>The password has been sent to the registration email</source>
        <translation>가입한 이메일로 비밀번호를 보냈습니다</translation>
    </message>
    <message id="unanswered">
        <source>Unanswered</source>
        <translation>미답변</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message id="view">
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message id="waiting">
        <source>Waiting...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
    <message id="warning">
        <source>Warning:</source>
        <translation>경고:</translation>
    </message>
    <message id="your_answer">
        <source>Your answer: </source>
        <translation>내 답안: </translation>
    </message>
    <message id="your_email">
        <source>your email</source>
        <translation>이메일 주소</translation>
    </message>
    <message id="your_name">
        <source>Your Name</source>
        <translation>이름</translation>
    </message>
    <message id="Your_Score">
        <source>Your Score</source>
        <translation>내 점수</translation>
    </message>
    <message id="err_not_configured">
        <source>The account server is not configured.</source>
        <translation>계정 서버가 구성되지 않았습니다.</translation>
    </message>
    <message id="err_network">
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>서버에 연결할 수 없습니다. 연결 상태를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message id="err_server_status">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>서버에서 오류를 반환했습니다(HTTP %1).</translation>
    </message>
    <message id="reset_failed">
        <source>The password reset request failed. Please try again later.</source>
        <translation>비밀번호 재설정 요청에 실패했습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message id="delete_account_failed">
        <source>The account could not be deleted. You are still signed in.</source>
        <translation>계정을 삭제하지 못했습니다. 로그인 상태가 유지됩니다.</translation>
    </message>
    <message id="err_bad_answer">
        <source>The server sent an answer that could not be read.</source>
        <translation>서버의 응답을 읽을 수 없습니다.</translation>
    </message>
    <message id="api_err_too_large">
        <source>The server's answer is larger than %1 MB, so it was not read.</source>
        <translation>서버 응답이 %1MB보다 커서 읽지 않았습니다.</translation>
    </message>
    <message id="api_err_stalled">
        <source>The server stopped sending its answer for %1 seconds. Try again later.</source>
        <translation>서버 응답이 %1초 동안 멈췄습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message id="api_err_timeout">
        <source>The server did not finish its answer within %1 seconds. Try again later.</source>
        <translation>서버가 %1초 안에 응답을 마치지 않았습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message id="import_failed">
        <source>Import failed</source>
        <translation>가져오기 실패</translation>
    </message>
    <message id="import_err_read">
        <source>The file could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message id="import_err_container">
        <source>The file is not a valid ULK exam file.</source>
        <translation>유효한 ULK 시험 파일이 아닙니다.</translation>
    </message>
    <message id="import_err_decrypt">
        <source>The file could not be decrypted. It may be damaged or made for another key.</source>
        <translation>파일을 복호화할 수 없습니다. 파일이 손상되었거나 다른 키용으로 만들어졌을 수 있습니다.</translation>
    </message>
    <message id="import_err_exam">
        <source>The file does not contain a valid exam.</source>
        <translation>파일에 유효한 시험이 없습니다.</translation>
    </message>
    <message id="import_err_name">
        <source>The exam contains an unsafe name: %1</source>
        <translation>시험에 안전하지 않은 이름이 포함되어 있습니다: %1</translation>
    </message>
    <message id="import_err_key">
        <source>The exam key is not configured.</source>
        <translation>시험 키가 구성되지 않았습니다.</translation>
    </message>
    <message id="import_err_write">
        <source>The exam file could not be saved in the data folder.</source>
        <translation>시험 파일을 데이터 폴더에 저장할 수 없습니다.</translation>
    </message>
    <message id="download_err_status">
        <source>Download failed: the server answered HTTP %1.</source>
        <translation>다운로드 실패: 서버가 HTTP %1 오류를 반환했습니다.</translation>
    </message>
    <message id="download_err_network">
        <source>Download failed: the connection was lost.</source>
        <translation>다운로드 실패: 연결이 끊어졌습니다.</translation>
    </message>
    <message id="download_err_name">
        <source>The address does not end in a usable file name.</source>
        <translation>주소가 사용 가능한 파일 이름으로 끝나지 않습니다.</translation>
    </message>
    <message id="save_err_attempt_changed">
        <source>The test could not be saved: it was saved elsewhere after you opened it here, and that result stays. Your answers are still here.</source>
        <translation>시험을 저장하지 못했습니다. 여기서 연 뒤에 다른 곳에서 저장되었으며 그 결과가 유지됩니다. 답안은 그대로 남아 있습니다.</translation>
    </message>
    <message id="save_err_attempt_gone">
        <source>The test could not be saved: it is no longer in your library. Your answers are still here.</source>
        <translation>시험을 저장하지 못했습니다. 이 시험은 더 이상 라이브러리에 없습니다. 답안은 그대로 남아 있습니다.</translation>
    </message>
    <message id="save_err_store">
        <source>The test could not be saved. %1 Your answers are still here.</source>
        <translation>시험을 저장하지 못했습니다. %1 답안은 그대로 남아 있습니다.</translation>
    </message>
    <message id="save_failed">
        <source>The test could not be saved (%1). Your answers are still here. Please try again.</source>
        <translation>시험을 저장하지 못했습니다(%1). 답안은 그대로 남아 있습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="attempt_changed_elsewhere">
        <source>This test was saved or removed in another window after it was opened here, so your answers were not written over it. Save them as a new test, or discard them?</source>
        <translation>이 테스트는 여기에서 연 후 다른 창에서 저장되거나 삭제되어 답안을 덮어쓰지 않았습니다. 새 테스트로 저장하시겠습니까, 아니면 버리시겠습니까?</translation>
    </message>
    <message id="save_as_new_attempt">
        <source>Save as new test</source>
        <translation>새 테스트로 저장</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message id="retake_exam_gone">
        <source>This exam is no longer in your library, so it cannot be taken again.</source>
        <translation>이 시험은 더 이상 라이브러리에 없어서 다시 응시할 수 없습니다.</translation>
    </message>
    <message id="exam_unreadable">
        <source>This exam cannot be opened: its stored file is damaged.</source>
        <translation>이 시험을 열 수 없습니다. 저장된 파일이 손상되었습니다.</translation>
    </message>
    <message id="keys_title">
        <source>Keyboard shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message id="keys_choose">
        <source>Choose the option with that letter</source>
        <translation>해당 문자의 보기 선택</translation>
    </message>
    <message id="keys_mark">
        <source>Mark or unmark the question</source>
        <translation>문제 표시 또는 표시 해제</translation>
    </message>
    <message id="keys_reveal">
        <source>Show or hide the answer</source>
        <translation>정답 보기 또는 숨기기</translation>
    </message>
    <message id="keys_last">
        <source>Submit, or Exit, on the last question</source>
        <translation>마지막 문제에서 제출 또는 종료</translation>
    </message>
    <message id="library_read_failed">
        <source>The library could not be read (%1).</source>
        <translation>라이브러리를 읽을 수 없습니다(%1).</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="err_disk_full">
        <source>The disk is full. Free some space and try again.</source>
        <translation>디스크가 가득 찼습니다. 공간을 확보한 후 다시 시도하세요.</translation>
    </message>
    <message id="db_err_busy">
        <source>The library is in use by another program, so nothing was changed. Close the other program or try again in a moment.</source>
        <translation>다른 프로그램이 라이브러리를 사용 중이어서 아무것도 변경되지 않았습니다. 다른 프로그램을 닫거나 잠시 후 다시 시도하세요.</translation>
    </message>
    <message id="db_err_readonly">
        <source>The library database %1 is read-only, so nothing was saved.</source>
        <translation>라이브러리 데이터베이스 %1이(가) 읽기 전용이어서 아무것도 저장되지 않았습니다.</translation>
    </message>
    <message id="db_err_damaged">
        <source>The library database %1 is damaged. Restart the program: it keeps the damaged file and starts a fresh library.</source>
        <translation>라이브러리 데이터베이스 %1이(가) 손상되었습니다. 프로그램을 다시 시작하세요. 손상된 파일은 보관되고 새 라이브러리가 만들어집니다.</translation>
    </message>
    <message id="db_err_other">
        <source>The library database reported an error, so nothing was changed: %1</source>
        <translation>라이브러리 데이터베이스에서 오류가 발생하여 아무것도 변경되지 않았습니다: %1</translation>
    </message>
    <message id="db_start_title">
        <source>Library database</source>
        <translation>라이브러리 데이터베이스</translation>
    </message>
    <message id="db_start_recovered">
        <source>The library database %1 could not be read. It was moved to %2, and a new, empty library was started. Your exam files were not touched.</source>
        <translation>라이브러리 데이터베이스 %1을(를) 읽을 수 없습니다. 파일을 %2(으)로 옮기고 비어 있는 새 라이브러리를 만들었습니다. 시험 파일은 그대로 있습니다.</translation>
    </message>
    <message id="db_start_readonly_file">
        <source>The library database %1 is read-only. Your library is shown, but imports and test results cannot be saved until the file can be written.</source>
        <translation>라이브러리 데이터베이스 %1이(가) 읽기 전용입니다. 라이브러리는 표시되지만, 파일에 쓸 수 있을 때까지 가져오기와 시험 결과를 저장할 수 없습니다.</translation>
    </message>
    <message id="db_start_readonly_folder">
        <source>The folder %1 of the library database is read-only, so the library cannot be opened. Make the folder writable and start the program again.</source>
        <translation>라이브러리 데이터베이스 폴더 %1이(가) 읽기 전용이어서 라이브러리를 열 수 없습니다. 폴더에 쓸 수 있게 한 후 프로그램을 다시 시작하세요.</translation>
    </message>
    <message id="db_start_failed">
        <source>The library database %1 could not be opened: %2</source>
        <translation>라이브러리 데이터베이스 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message id="import_err_too_large">
        <source>The file is larger than %1 MB, too large for an exam file.</source>
        <translation>파일이 %1MB보다 커서 시험 파일로 사용할 수 없습니다.</translation>
    </message>
    <message id="import_err_exists">
        <source>This exam is already in your library.</source>
        <translation>이 시험은 이미 라이브러리에 있습니다.</translation>
    </message>
    <message id="import_err_copy">
        <source>The exam file could not be saved in the data folder %1: %2</source>
        <translation>시험 파일을 데이터 폴더 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message id="download_err_refused">
        <source>Download failed: the server refused the connection.</source>
        <translation>다운로드 실패: 서버가 연결을 거부했습니다.</translation>
    </message>
    <message id="download_err_host">
        <source>Download failed: the server %1 could not be found.</source>
        <translation>다운로드 실패: 서버 %1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message id="download_err_tls">
        <source>Download failed: a secure connection to the server could not be made.</source>
        <translation>다운로드 실패: 서버와 보안 연결을 만들 수 없습니다.</translation>
    </message>
    <message id="download_err_too_large">
        <source>Download stopped: the file is larger than %1 MB, too large for an exam file.</source>
        <translation>다운로드 중지: 파일이 %1MB보다 커서 시험 파일로 사용할 수 없습니다.</translation>
    </message>
    <message id="download_err_stalled">
        <source>Download failed: the server sent nothing for %1 seconds.</source>
        <translation>다운로드 실패: 서버가 %1초 동안 아무것도 보내지 않았습니다.</translation>
    </message>
    <message id="remove_err_file">
        <source>The exam was removed from the library, but its file %1 could not be deleted: %2</source>
        <translation>시험은 라이브러리에서 제거되었지만 파일 %1을(를) 삭제할 수 없습니다: %2</translation>
    </message>
    <message id="signing_in">
        <source>Signing in...</source>
        <translation>로그인하는 중...</translation>
    </message>
    <message id="empty_exams">
        <source>No exams yet. Press + to import an exam file.</source>
        <translation>아직 시험이 없습니다. +를 눌러 시험 파일을 가져오세요.</translation>
    </message>
    <message id="empty_paused">
        <source>No paused tests. A test you suspend waits here until you continue it.</source>
        <translation>일시 중지된 테스트가 없습니다. 중단한 테스트는 계속할 때까지 여기에 표시됩니다.</translation>
    </message>
    <message id="empty_history">
        <source>No finished tests yet. Each test you finish appears here with its score.</source>
        <translation>아직 끝낸 테스트가 없습니다. 끝낸 테스트는 점수와 함께 여기에 표시됩니다.</translation>
    </message>
    <message id="empty_test_history">
        <source>No tests yet. Every test you suspend or finish appears here.</source>
        <translation>아직 테스트 기록이 없습니다. 중단하거나 끝낸 모든 테스트가 여기에 표시됩니다.</translation>
    </message>
    <message id="empty_downloads">
        <source>No exam files yet. Import one with "Import Exam File" in the menu.</source>
        <translation>아직 시험 파일이 없습니다. 메뉴의 "시험 파일 가져오기"로 가져오세요.</translation>
    </message>
    <message id="area_of">
        <source>Area %1 of %2</source>
        <translation>영역 %1 / %2</translation>
    </message>
    <message id="target_of">
        <source>Target %1 of %2</source>
        <translation>대상 %1 / %2</translation>
    </message>
    <message id="label_picked">
        <source>Picked: %1. Choose a target for it, or press Escape.</source>
        <translation>선택됨: %1. 놓을 대상을 고르거나 Esc 키를 누르세요.</translation>
    </message>
    <message id="picture_unanswerable">
        <source>This question has no interactive picture, so it cannot be answered here. It is not counted as wrong.</source>
        <translation>이 문제에는 조작할 수 있는 그림이 없어 여기서 답할 수 없습니다. 오답으로 계산되지 않습니다.</translation>
    </message>
    <message id="keys_picture">
        <source>Picture questions: go to a label, target or area, then pick, place or click it</source>
        <translation>그림 문제: 라벨, 대상, 영역으로 이동하여 선택, 배치 또는 클릭</translation>
    </message>
    <message id="language_in_force">
        <source>In use</source>
        <translation>사용 중</translation>
    </message>
    <message id="result_right">
        <source>Right</source>
        <translation>정답</translation>
    </message>
    <message id="result_wrong">
        <source>Wrong</source>
        <translation>오답</translation>
    </message>
    <message id="result_unscored">
        <source>Not scored</source>
        <translation>채점 제외</translation>
    </message>
    <message id="pdf_result">
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message id="pdf_given">
        <source>Your answer</source>
        <translation>내 답</translation>
    </message>
    <message id="pdf_correct">
        <source>Correct answer</source>
        <translation>올바른 답</translation>
    </message>
    <message id="pdf_number">
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message id="bank_report_title">
        <source>Conversion report</source>
        <translation>변환 보고서</translation>
    </message>
    <message id="bank_format">
        <source>Format: %1</source>
        <translation>형식: %1</translation>
    </message>
    <message id="bank_summary">
        <source>Questions converted: %1, skipped: %2</source>
        <translation>%1문항 변환, %2문항 건너뜀</translation>
    </message>
    <message id="bank_note_skipped">
        <source>Question %1: skipped, %2</source>
        <translation>문항 %1: 건너뜀, %2</translation>
    </message>
    <message id="bank_note_approximated">
        <source>Question %1: converted, %2</source>
        <translation>문항 %1: 변환됨, %2</translation>
    </message>
    <message id="bank_reason_kind">
        <source>kind not supported (%1)</source>
        <translation>지원하지 않는 문항 유형 (%1)</translation>
    </message>
    <message id="bank_reason_no_correct">
        <source>no correct answer</source>
        <translation>정답이 없음</translation>
    </message>
    <message id="bank_reason_shape">
        <source>shape approximated (%1)</source>
        <translation>도형을 근사함 (%1)</translation>
    </message>
    <message id="bank_reason_picture">
        <source>picture missing (%1)</source>
        <translation>그림 없음 (%1)</translation>
    </message>
    <message id="bank_reason_picture_unnamed">
        <source>picture missing</source>
        <translation>그림 없음</translation>
    </message>
    <message id="bank_reason_incomplete">
        <source>question incomplete</source>
        <translation>문항이 불완전함</translation>
    </message>
    <message id="bank_add">
        <source>Add to library</source>
        <translation>라이브러리에 추가</translation>
    </message>
    <message id="bank_converting">
        <source>Converting the question bank…</source>
        <translation>문제 은행을 변환하는 중…</translation>
    </message>
    <message id="bank_nothing">
        <source>No question could be converted, so nothing is added to the library.</source>
        <translation>변환할 수 있는 문항이 없어 라이브러리에 아무것도 추가되지 않습니다.</translation>
    </message>
    <message id="bank_failed">
        <source>Question bank not imported</source>
        <translation>문제 은행을 가져오지 못했습니다</translation>
    </message>
    <message id="bank_where_line">
        <source>%1, line %2</source>
        <translation>%1, %2번째 줄</translation>
    </message>
    <message id="bank_err_malformed">
        <source>%1: the file is malformed (%2).</source>
        <translation>%1: 파일 형식이 잘못되었습니다 (%2).</translation>
    </message>
    <message id="bank_err_unknown">
        <source>%1 is neither an exam file nor a question bank of a known format (Moodle XML, GIFT, Aiken, IMS QTI).</source>
        <translation>%1은(는) 시험 파일도, 알려진 형식(Moodle XML, GIFT, Aiken, IMS QTI)의 문제 은행도 아닙니다.</translation>
    </message>
    <message id="bank_err_too_large">
        <source>%1 is too large to import (%2).</source>
        <translation>%1은(는) 너무 커서 가져올 수 없습니다 (%2).</translation>
    </message>
    <message id="bank_err_unsafe">
        <source>%1 was refused: its entry "%2" points outside the package.</source>
        <translation>%1을(를) 거부했습니다: 항목 "%2"이(가) 패키지 밖을 가리킵니다.</translation>
    </message>
    <message id="bank_err_archive">
        <source>%1 is not a readable content package (%2).</source>
        <translation>%1은(는) 읽을 수 있는 콘텐츠 패키지가 아닙니다 (%2).</translation>
    </message>
    <message id="bank_err_refused">
        <source>%1 was refused: it declares a document type or entities, which are never loaded.</source>
        <translation>%1을(를) 거부했습니다: 불러오지 않는 문서 유형 선언이나 엔티티가 있습니다.</translation>
    </message>
    <message id="bank_filter_all">
        <source>Exam files and question banks</source>
        <translation>시험 파일 및 문제 은행</translation>
    </message>
    <message id="bank_filter_exams">
        <source>Exam files</source>
        <translation>시험 파일</translation>
    </message>
    <message id="bank_filter_banks">
        <source>Question banks (Moodle XML, GIFT, Aiken, IMS QTI)</source>
        <translation>문제 은행 (Moodle XML, GIFT, Aiken, IMS QTI)</translation>
    </message>
    <message id="bank_no_notes">
        <source>Every question was converted as it stands.</source>
        <translation>모든 문항을 그대로 변환했습니다.</translation>
    </message>
    <message id="due_count">
        <source>%1 due</source>
        <translation>%1개 복습 예정</translation>
    </message>
    <message id="practise_due_questions">
        <source>Practise due questions</source>
        <translation>복습 예정 문제 연습</translation>
    </message>
    <message id="practise_when_answers">
        <source>When should the answers be shown?</source>
        <translation>정답을 언제 표시할까요?</translation>
    </message>
    <message id="practise_after_each">
        <source>After each question</source>
        <translation>각 문제 후</translation>
    </message>
    <message id="practise_at_end">
        <source>At the end</source>
        <translation>마지막에</translation>
    </message>
    <message id="practise_none_due">
        <source>No questions are due.</source>
        <translation>복습 예정 문제가 없습니다.</translation>
    </message>
    <message id="practise_failed">
        <source>The practice could not be started.</source>
        <translation>연습을 시작할 수 없습니다.</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <translation>진행 상황</translation>
    </message>
    <message id="progress_title">
        <source>%1 Progress</source>
        <translation>%1 진행 상황</translation>
    </message>
    <message id="progress_attempts">
        <source>Attempts</source>
        <translation>응시 횟수</translation>
    </message>
    <message id="progress_best">
        <source>Best score</source>
        <translation>최고 점수</translation>
    </message>
    <message id="progress_last">
        <source>Last score</source>
        <translation>최근 점수</translation>
    </message>
    <message id="progress_average">
        <source>Average score</source>
        <translation>평균 점수</translation>
    </message>
    <message id="progress_passes">
        <source>Passes</source>
        <translation>합격 횟수</translation>
    </message>
    <message id="progress_time_per_question">
        <source>Time per question</source>
        <translation>문제당 시간</translation>
    </message>
    <message id="progress_scores">
        <source>Scores over time</source>
        <translation>점수 추이</translation>
    </message>
    <message id="progress_show_table">
        <source>Show as table</source>
        <translation>표로 보기</translation>
    </message>
    <message id="progress_show_chart">
        <source>Show as chart</source>
        <translation>차트로 보기</translation>
    </message>
    <message id="progress_pass_line">
        <source>Pass line %1 %</source>
        <translation>합격선 %1 %</translation>
    </message>
    <message id="progress_point">
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message id="progress_most_missed">
        <source>Questions missed most often</source>
        <translation>자주 틀린 문제</translation>
    </message>
    <message id="progress_missed_times">
        <source>Missed %1 of %2 times</source>
        <translation>%2회 중 %1회 틀림</translation>
    </message>
    <message id="progress_boxes">
        <source>Questions in each box</source>
        <translation>상자별 문제 수</translation>
    </message>
    <message id="progress_box">
        <source>Box %1</source>
        <translation>상자 %1</translation>
    </message>
    <message id="progress_box_count">
        <source>Box %1: %2 questions</source>
        <translation>상자 %1: %2문제</translation>
    </message>
    <message id="progress_empty">
        <source>No finished attempts yet.</source>
        <translation>아직 완료한 응시가 없습니다.</translation>
    </message>
    <message id="progress_none_missed">
        <source>No question missed yet.</source>
        <translation>아직 틀린 문제가 없습니다.</translation>
    </message>
    <message id="progress_score">
        <source>Score</source>
        <translation>점수</translation>
    </message>
    <message id="progress_question">
        <source>Question %1</source>
        <translation>문제 %1</translation>
    </message>
    <message id="progress_read_failed">
        <source>The progress could not be read.</source>
        <translation>진행 상황을 읽을 수 없습니다.</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message id="theme_system">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="theme_light">
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message id="theme_dark">
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message id="results_heading">
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message id="filter_all_count">
        <source>All (%1)</source>
        <translation>전체 (%1)</translation>
    </message>
    <message id="filter_wrong_count">
        <source>Wrong (%1)</source>
        <translation>오답 (%1)</translation>
    </message>
    <message id="filter_unanswered_count">
        <source>Unanswered (%1)</source>
        <translation>미응답 (%1)</translation>
    </message>
    <message id="filter_marked_count">
        <source>Marked (%1)</source>
        <translation>표시됨 (%1)</translation>
    </message>
    <message id="retake_heading">
        <source>Retake questions</source>
        <translation>문제 다시 풀기</translation>
    </message>
    <message id="retake_wrong">
        <source>Retake wrong</source>
        <translation>오답 다시 풀기</translation>
    </message>
    <message id="retake_wrong_unanswered">
        <source>Retake wrong and unanswered</source>
        <translation>오답과 미응답 다시 풀기</translation>
    </message>
    <message id="retake_marked">
        <source>Retake marked</source>
        <translation>표시한 문제 다시 풀기</translation>
    </message>
    <message id="retake_shuffled">
        <source>Shuffle the questions</source>
        <translation>문제 섞기</translation>
    </message>
    <message id="retake_none">
        <source>Nothing to retake: no question was wrong, unanswered or marked.</source>
        <translation>다시 풀 문제가 없습니다. 틀리거나 답하지 않았거나 표시한 문제가 없습니다.</translation>
    </message>
    <message id="save_as_pdf">
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message id="pdf_saved">
        <source>Report saved: %1</source>
        <translation>보고서를 저장했습니다: %1</translation>
    </message>
    <message id="pdf_save_failed">
        <source>The report could not be saved: %1</source>
        <translation>보고서를 저장할 수 없습니다: %1</translation>
    </message>
    <message id="chart_scores">
        <source>Scores over time</source>
        <translation>시간에 따른 점수</translation>
    </message>
    <message id="chart_pass_line">
        <source>Pass mark 80%</source>
        <translation>합격선 80%</translation>
    </message>
    <message id="results_row">
        <source>Question %1: %2</source>
        <translation>문제 %1: %2</translation>
    </message>
    <message id="time_limit">
        <source>Time limit</source>
        <translation>제한 시간</translation>
    </message>
    <message id="time_limit_minutes">
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message id="time_left_5">
        <source>5 minutes left</source>
        <translation>5분 남음</translation>
    </message>
    <message id="time_left_1">
        <source>1 minute left</source>
        <translation>1분 남음</translation>
    </message>
    <message id="time_ran_out">
        <source>Time ran out</source>
        <translation>시간이 다 되었습니다</translation>
    </message>
    <message id="time_left_about">
        <source>Time left: %1 min</source>
        <translation>남은 시간: %1분</translation>
    </message>
    <message id="time_limit_suggested">
        <source>Suggested: %1 min</source>
        <translation>권장: %1분</translation>
    </message>
    <message id="save_file">
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
</TS>
