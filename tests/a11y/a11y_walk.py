#!/usr/bin/python3
"""Velmora as a screen reader meets it: through AT-SPI only.

Starts the program, then goes through every screen of the screen table, every
dialog and the question navigator by accessible names and keys, as a blind
user would, and on each one checks what a screen reader is told: every
showing control has a name and the role of what it is. Along the way it signs
in, imports a sample exam by its address, sets up a test of its first three
questions on the ready screen, takes it by accessible names and keys only
(each kind of question it meets, the navigator and its filters, the key list,
the dialogs of the test screen), submits it and reads the score from the report,
which must be the one the answers given make.

Run by run-a11y, which provides the session bus, the X server, the provider,
the settings and the profile (A11Y_* variables). Every problem found is listed;
any of them, or a screen that never came, fails the run.
"""
import os
import re
import subprocess
import sys
import json
import time
import xml.etree.ElementTree as ET

import pyatspi

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ENV = os.environ

# Roles of the controls a person acts on: each must have a name.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "list item", "text",
    "password text", "entry", "slider", "page tab", "menu item", "check menu item",
    "radio menu item", "combo box", "spin button", "link", "switch",
}
# Roles that say nothing of what a thing is. A named node in one of them was meant
# to be read (someone gave it a name) but a screen reader cannot tell what it is.
NO_ROLES = {"filler", "unknown", "panel", "redundant object", "invalid"}


def load_texts():
    """The English texts by id, from the table the program's catalogue comes from."""
    texts = {}
    for message in ET.parse(os.path.join(SOURCE, "i18n", "velmora_en.ts")).getroot().iter("message"):
        translation = message.find("translation")
        source = message.find("source")
        text = translation.text if translation is not None and translation.text else source.text
        texts[message.get("id")] = text or ""
    return texts


def screen_table():
    """The names of the screen table (Screens.h), which the walk must all have seen."""
    with open(os.path.join(SOURCE, "src", "ui", "shell", "Screens.h"), encoding="utf-8") as f:
        return re.findall(r'Entry\{Screen::\w+, "(\w+)"', f.read())


def sample_exam():
    with open(os.path.join(SOURCE, "samples", "linux-basics.json"), encoding="utf-8") as f:
        return json.load(f)


def option_names(question):
    """What each option of a choice question reads as: its label and its text."""
    return [f"{c['ChoiceLabel']}. {c['ChoiceText']}" for c in question["ChoicesItems"]]


def judge(question, answer):
    """Whether an answer is correct by the rules of the question's type: a single choice is
    right when its option is; a multiple choice when it chose something and nothing wrong; a
    drag-and-drop question when every target holds its own label."""
    kind = question["QuestionType"]
    if kind == 0:
        return answer is not None and question["ChoicesItems"][answer]["IsCorrect"]
    if kind == 1:
        return bool(answer) and all(question["ChoicesItems"][i]["IsCorrect"] for i in answer)
    if kind == 2:
        return all(answer.get(t) == label for t, label in enumerate(drop_targets(question)))
    raise ValueError(f"the walk does not answer questions of type {kind}")


def drop_targets(question):
    """The labels the targets of a drag-and-drop question want, in the order they are numbered."""
    image = [i for i in question["ImagesItems"] if i["Category"] == 2][-1]
    return [c["Label"] for c in image["PlacedCoordinates"][::2] if c.get("id")]


def drag_labels(question):
    image = [i for i in question["ImagesItems"] if i["Category"] == 2][-1]
    return [c["Label"] for c in image["SelectedCoordinates"][::2]]


def score_text(correct, count):
    """The report's score: two decimals at most, at least one."""
    text = f"{round(correct * 100 / count, 2):.2f}".rstrip("0")
    return (text + "0" if text.endswith(".") else text) + "%"


T = load_texts()
EXAM = sample_exam()
# What the entries of the menu and of the import chooser read as.
MENU_ENTRY = "list item"


class Walk:
    def __init__(self):
        self.app_process = None
        self.log = open(ENV["A11Y_LOG"], "ab")
        self.problems = []      # "where: what" lines
        self.walked = []        # screens, dialogs and panels audited, in order
        self.splash_seen = False

    # ---- the program ---------------------------------------------------------------

    def start(self):
        self.app_process = subprocess.Popen(
            [ENV["A11Y_APP"], "--settings", ENV["A11Y_SETTINGS"], "--profile", ENV["A11Y_PROFILE"]],
            stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 40
        while time.monotonic() < deadline:
            if self.app_process.poll() is not None:
                self.fatal(f"the program ended at start with status {self.app_process.returncode}")
            app = self.application()
            if app is not None and self.showing_nodes(app):
                return app
            time.sleep(0.05)
        self.fatal("the program did not come up on the accessibility bus within 40 s")

    def stop(self):
        if self.app_process is not None and self.app_process.poll() is None:
            self.app_process.terminate()
            try:
                self.app_process.wait(10)
            except subprocess.TimeoutExpired:
                self.app_process.kill()
                self.app_process.wait()
        self.app_process = None

    def application(self):
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "Velmora":
                    return app
        except Exception:
            pass
        return None

    # ---- reading the tree ----------------------------------------------------------

    @staticmethod
    def showing(node):
        try:
            return node.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:
            return False

    def showing_nodes(self, root=None, skip=None):
        """Every node on screen, depth first; hidden subtrees, and those `skip` names, are not entered."""
        root = root or self.application()
        if root is None:
            return []
        found, stack = [], [root]
        while stack:
            node = stack.pop()
            try:
                children = [node.getChildAtIndex(i) for i in range(node.childCount)]
            except Exception:
                continue
            for child in reversed(children):
                if child is not None and self.showing(child):
                    found.append(child)
                    if skip is None or not skip(child):
                        stack.append(child)
        return found

    def qt_file_dialog(self, node):
        """Qt's own file dialog, drawn by Qt where the desktop offers none (as under
        Xvfb); on a desktop the platform's dialog shows instead. Its insides are Qt's."""
        return self.role(node) == "dialog" and self.name(node) == T["please_select_a_ulk_file"]

    @staticmethod
    def checked(node):
        try:
            return node.getState().contains(pyatspi.STATE_CHECKED)
        except Exception:
            return False

    @staticmethod
    def role(node):
        try:
            return node.getRoleName()
        except Exception:
            return "?"

    @staticmethod
    def name(node):
        try:
            return node.name or ""
        except Exception:
            return ""

    def describe(self):
        lines = []
        for node in self.showing_nodes():
            role, name = self.role(node), self.name(node)
            if name or role in CONTROL_ROLES:
                lines.append(f"    [{role}] {name!r}")
        return "\n".join(lines) or "    (nothing)"

    def find(self, role, name=None, contains=None):
        for node in self.showing_nodes():
            if self.role(node) != role:
                continue
            node_name = self.name(node)
            if name is not None and node_name != name:
                continue
            if contains is not None and contains not in node_name:
                continue
            return node
        return None

    def wait(self, what, role, name=None, contains=None, timeout=20):
        """The first showing node of `role`, named `name` (None: any name) or naming `contains`."""
        deadline = time.monotonic() + timeout
        while True:
            node = self.find(role, name, contains)
            if node is not None:
                return node
            if time.monotonic() > deadline:
                self.fatal(f"no {what} ([{role}] {name or contains or ''!r}) after {timeout} s; showing:\n{self.describe()}")
            self.check_alive()
            time.sleep(0.1)

    def wait_gone(self, what, role, name=None, timeout=20):
        deadline = time.monotonic() + timeout
        while self.find(role, name) is not None:
            if time.monotonic() > deadline:
                self.fatal(f"{what} still showing after {timeout} s")
            time.sleep(0.1)

    def check_alive(self):
        if self.app_process is not None and self.app_process.poll() is not None:
            self.fatal(f"the program ended with status {self.app_process.returncode}")

    # ---- acting as a person does -------------------------------------------------

    @staticmethod
    def xdotool(*args):
        subprocess.run(["xdotool", *args], check=True)

    def key(self, *keys):
        for k in keys:
            self.xdotool("key", "--clearmodifiers", k)
            time.sleep(0.15)

    def press(self, node):
        """Presses a control with the pointer, where it says it is."""
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if extents.width <= 0 or extents.height <= 0:
            self.fatal(f"[{self.role(node)}] {self.name(node)!r} has no size on screen")
        x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        time.sleep(0.3)

    def press_named(self, role, name, what=None):
        self.press(self.wait(what or name, role, name))

    def type_into(self, role, name, text):
        field = self.wait(f"field {name}", role, name)
        self.press(field)
        self.key("ctrl+a", "BackSpace")
        self.xdotool("type", "--delay", "15", "--", text)
        time.sleep(0.2)

    # ---- the checks ----------------------------------------------------------------

    def audit(self, where, expected=(), settle=0.4):
        """Waits for the expected controls ((role, name) pairs), then checks every
        showing control of the window: a name, and a role that says what it is."""
        for role, name in expected:
            self.wait(f"{name!r} on {where}", role, name)
        time.sleep(settle)  # transitions end; both screens show while they run
        for role, name in expected:
            if self.find(role, name) is None:
                self.fatal(f"{where}: [{role}] {name!r} went away; showing:\n{self.describe()}")
        for node in self.showing_nodes(skip=self.qt_file_dialog):
            role, name = self.role(node), self.name(node).strip()
            if role in CONTROL_ROLES and not name:
                self.problems.append(f"{where}: a {role} without a name")
            if name and role in NO_ROLES:
                self.problems.append(f"{where}: {name!r} has a name but no role (reads as a {role})")
        self.walked.append(where)
        print(f"a11y: walked {where}", flush=True)
        if ENV.get("A11Y_TRACE"):
            print(self.describe(), flush=True)

    def fatal(self, message):
        print(f"a11y: FAILED: {message}", file=sys.stderr, flush=True)
        self.report_problems()
        self.stop()
        sys.exit(1)

    def report_problems(self):
        for line in self.problems:
            print(f"a11y: {line}", file=sys.stderr, flush=True)

    # ---- the walk ------------------------------------------------------------------

    def splash(self):
        """The splash shows for two seconds right after the start: audited if caught."""
        app_title = T["appTitle"]
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            nodes = self.showing_nodes()
            names = {(self.role(n), self.name(n)) for n in nodes}
            if ("push button", T["txt_login_btn"]) in names or ("page tab", T["exams"]) in names:
                return
            if ("label", app_title) in names:
                self.audit("Indexpage", settle=0)
                self.splash_seen = True
                return
            time.sleep(0.05)

    def signed_out_screens(self):
        login = [("text", T["txt_login_usrname"]), ("password text", T["txt_login_pwd"]),
                 ("push button", T["txt_login_btn"])]
        self.audit("Loginpage", login + [("push button", T["register_account"]),
                                         ("push button", T["txt_resetpwd_btn"])])

        # Password reset, and its confirmation card.
        self.press_named("push button", T["txt_resetpwd_btn"])
        self.audit("ResetPwdPage", [("text", T["txt_login_usrname"]), ("push button", T["register_account"])])
        self.type_into("text", T["txt_login_usrname"], ENV["A11Y_EMAIL"])
        reset = [n for n in self.showing_nodes()
                 if self.role(n) == "push button" and self.name(n) == T["txt_resetpwd_btn"]]
        self.press(reset[-1])  # the form's button, below the title bar
        self.audit("BaseDialog", [("push button", T["Cancel"]), ("push button", T["comfirm"])])
        self.press_named("push button", T["Cancel"])
        self.wait_gone("the confirmation card", "push button", T["comfirm"])

        # Registration, both steps; an address that has an account is refused.
        self.press_named("push button", T["register_account"])
        self.audit("RegisterPage", [("text", T["email"]), ("password text", T["txt_login_pwd"]),
                                    ("push button", T["txt_next"])])
        self.type_into("text", T["email"], ENV["A11Y_EMAIL"])
        self.type_into("password text", T["txt_login_pwd"], ENV["A11Y_PASSWORD"])
        self.press_named("push button", T["txt_next"])
        self.audit("AlertDialog", [("push button", T["txt_ok"])])
        self.key("Return")
        self.wait_gone("the alert", "push button", T["txt_ok"])
        self.type_into("text", T["email"], "new." + ENV["A11Y_EMAIL"])
        self.press_named("push button", T["txt_next"])
        self.audit("RegisterComfirmPage", [("text", T["comfrim_email"]), ("password text", T["comfrim_password"]),
                                           ("text", T["your_name"]), ("push button", T["txt_next"])])
        self.key("Escape")
        if self.find("text", T["comfrim_email"]) is not None:
            self.press_named("push button", T["register_account"], "the way back to the first step")
        self.wait("registration's first step", "text", T["email"])
        self.press_named("push button", T["txt_login_btn"], "the way back to sign-in")
        self.wait("the sign-in screen", "password text", T["txt_login_pwd"])

    def sign_in(self):
        self.type_into("text", T["txt_login_usrname"], ENV["A11Y_EMAIL"])
        self.type_into("password text", T["txt_login_pwd"], ENV["A11Y_PASSWORD"])
        self.key("Return")
        self.wait("the home screen", "page tab", T["exams"])

    def home_tabs(self):
        return [("page tab", T["exams"]), ("page tab", T["paused"]), ("page tab", T["history"]),
                ("push button", T["exams_list"]), ("push button", T["import_exam_file"])]

    def open_menu(self, button_name):
        """A press that lands while the screen is still moving in is lost: pressed again."""
        for _ in range(3):
            self.press_named("push button", button_name, "the menu button")
            deadline = time.monotonic() + 4
            while time.monotonic() < deadline:
                if self.find(MENU_ENTRY, T["txt_memberCenter"]) is not None:
                    return
                time.sleep(0.1)
        self.fatal(f"the menu did not open; showing:\n{self.describe()}")

    def open_menu_entry(self, key):
        self.open_menu(T["exams_list"])
        self.press_named(MENU_ENTRY, T[key], f"the menu's {T[key]!r}")

    def go_home(self):
        """The title bar's "Exams List", or the menu's where the title bar has none."""
        if self.find("push button", T["exams_list"]) is not None:
            self.press_named("push button", T["exams_list"])
        else:
            self.open_menu(T["test_history"])
            self.press_named(MENU_ENTRY, T["exams_list"])
        self.wait("the home screen", "page tab", T["exams"])

    def menu_screens(self):
        self.open_menu(T["exams_list"])
        entries = [(MENU_ENTRY, T[k]) for k in
                   ("exams_list", "test_history", "import_exam_file", "delete_ulk_files", "language", "txt_memberCenter")]
        self.audit("MyDrawer", entries)
        self.key("Escape")
        self.wait_gone("the menu", MENU_ENTRY, T["txt_memberCenter"])

        self.open_menu_entry("language")
        self.audit("Language", [("push button", "English"), ("push button", T["exams_list"])])
        self.go_home()

        self.open_menu_entry("txt_memberCenter")
        member = [("push button", T["txt_modify_pwd_btn"]), ("push button", T["txt_logout_btn"]),
                  ("push button", T["txt_cancellation_btn"])]
        self.audit("MemberCenter", member)
        self.press_named("push button", T["txt_modify_pwd_btn"])
        self.audit("ChangePWdStep1", [("password text", T["txt_login_pwd"]), ("push button", T["txt_next"])])
        self.type_into("password text", T["txt_login_pwd"], ENV["A11Y_PASSWORD"])
        self.press_named("push button", T["txt_next"])
        self.audit("ChangePWdStep2", [("password text", T["txt_login_confim_pwd"]),
                                      ("push button", T["txt_modify_pwd_btn"])])
        # Both steps lead back to the member center.
        self.press_named("push button", T["txt_memberCenter"], "the title bar's way back")
        self.wait("the member center", "push button", T["txt_logout_btn"])
        self.go_home()

    def delete_account_screen(self):
        """Last: its way back leads to the sign-in screen."""
        self.open_menu_entry("txt_memberCenter")
        self.press_named("push button", T["txt_cancellation_btn"])
        self.audit("DeleteAccountpage", [("text", T["txt_login_usrname"]), ("password text", T["txt_login_pwd"]),
                                         ("push button", T["txt_cancellation_btn"])])

    def import_sample(self):
        # The add button floats over the list's end; the title bar's button has the same name.
        adds = [n for n in self.showing_nodes()
                if self.role(n) == "push button" and self.name(n) == T["import_exam_file"]]
        self.press(max(adds, key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y))
        sheet = [(MENU_ENTRY, T["download_with_url"]), (MENU_ENTRY, T["get_from_local"]), (MENU_ENTRY, T["Cancel"])]
        self.audit("BottomSheetWidget", sheet)
        self.press_named(MENU_ENTRY, T["get_from_local"])
        self.audit("ImportLocalPage", [("push button", T["Cancel"])])
        self.key("Escape")
        self.wait("the home screen", "page tab", T["exams"])

        self.open_menu_entry("import_exam_file")
        self.audit("ImportPage", [("text", T["file_url"]), ("push button", T["paste"])])
        self.type_into("text", T["file_url"], ENV["A11Y_EXAM_URL"])
        self.key("Return")
        self.wait("the imported exam", "list item", contains=ENV["A11Y_EXAM_CODE"], timeout=60)

    def ready_screen(self):
        """The exam's menu, its removal warning, the ready screen and its range dialog."""
        code = ENV["A11Y_EXAM_CODE"]
        self.audit("MainPage (Exams, a row)", [("list item", None), ("push button", code)])
        self.press_named("push button", code, "the row's menu button")
        row_menu = [("menu item", T[k]) for k in ("quick_start", "paused_sessions", "history", "delete")]
        self.audit("exam row menu", row_menu)
        self.press_named("menu item", T["delete"])
        self.audit("DeleteConfirmDialog", [("push button", T["Cancel"]), ("push button", T["delete"])])
        self.key("Escape")
        self.wait_gone("the warning", "push button", T["delete"])

        self.press_named("push button", code, "the row's menu button")
        self.press_named("menu item", T["quick_start"])
        self.audit("TestReadyPage", [("push button", T["Start"]), ("push button", T["Questions_Range"]),
                                     ("check box", T["Show_Answer"]), ("check box", T["Random"])])
        self.press_named("push button", T["Questions_Range"])
        self.audit("range dialog", [("slider", T["Questions_Range"]), ("push button", T["Accept"]),
                                    ("push button", T["Cancel"])])
        # The first thumb has the keyboard and stays at 1; the second comes down to 3
        # (a step a key, as the value labels show).
        self.key("Tab")
        self.xdotool("key", "--delay", "40", "--repeat", "34", "Left")
        for _ in range(10):
            values = sorted(int(self.name(n)) for n in self.showing_nodes()
                            if self.role(n) == "label" and self.name(n).isdigit())
            if values[-1:] == [3]:
                break
            self.key("Left" if values and values[-1] > 3 else "Right")
        else:
            self.fatal(f"the range's second thumb did not come to 3; showing:\n{self.describe()}")
        self.press_named("push button", T["Accept"])
        self.wait("the range 1 - 3", "label", "1 - 3")
        for box in ("Show_Answer", "Random"):
            if self.checked(self.wait(T[box], "check box", T[box])):
                self.fatal(f"the ready screen's {T[box]!r} is on: the walk takes the first three questions, answers hidden")

    # ---- the test, by names and keys only ------------------------------------------------

    def expect_checked(self, where, role, names, on):
        """The options `on` read as checked, the others of `names` as not."""
        for name in names:
            node = self.wait(f"{name!r} on {where}", role, name)
            deadline = time.monotonic() + 5
            while self.checked(node) != (name in on):
                if time.monotonic() > deadline:
                    state = "not checked" if name in on else "checked"
                    self.fatal(f"{where}: [{role}] {name!r} reads as {state}; showing:\n{self.describe()}")
                time.sleep(0.1)
                node = self.wait(f"{name!r} on {where}", role, name)

    def navigator_rows(self):
        return sorted(self.name(n) for n in self.showing_nodes() if self.role(n) == "list item")

    def expect_rows(self, filter_key, numbers):
        """The navigator under a filter lists the questions of these numbers."""
        deadline = time.monotonic() + 5
        while True:
            rows = self.navigator_rows()
            if [r.split(" ")[0] for r in rows] == [str(n) for n in numbers]:
                return rows
            if time.monotonic() > deadline:
                self.fatal(f"the navigator under {T[filter_key]!r} lists {rows}, not questions {numbers}")
            time.sleep(0.1)

    def take_test(self):
        """From the ready screen: the three questions (single choice, multiple choice, drag and
        drop), answered by names and keys, the navigator, the key list and the test screen's
        dialogs; then the report, whose score must be the one the answers make."""
        questions = EXAM["Questions"][:3]
        if [q["QuestionType"] for q in questions] != [0, 1, 2]:
            self.fatal("the sample's first three questions are no longer a single choice, a multiple choice and a drag and drop")
        answers = []
        bars = [("push button", T["End"]), ("push button", T["all_questions"]),
                ("push button", T["keys_reveal"]), ("check box", T["keys_mark"])]

        self.press_named("push button", T["Start"])
        single = option_names(questions[0])
        self.audit("TestMainPage",
                   [("label", T["question_current_of_all"].replace("%1", "1").replace("%2", "3")),
                    ("push button", T["Next"])] + bars + [("radio button", n) for n in single])
        # The wrong one first: choosing the right one then leaves only that one chosen.
        right = next(i for i, c in enumerate(questions[0]["ChoicesItems"]) if c["IsCorrect"])
        wrong = next(i for i, c in enumerate(questions[0]["ChoicesItems"]) if not c["IsCorrect"])
        self.press_named("radio button", single[wrong])
        self.expect_checked("the first question", "radio button", single, {single[wrong]})
        self.press_named("radio button", single[right])
        self.expect_checked("the first question", "radio button", single, {single[right]})
        answers.append(right)
        # Marked, for the navigator's filter; the bookmark (checkable, so Qt reads it as a
        # check box) says so.
        self.expect_checked("the first question", "check box", [T["keys_mark"]], set())
        self.key("ctrl+m")
        self.expect_checked("the first question", "check box", [T["keys_mark"]], {T["keys_mark"]})

        # "End" asks what to do with the attempt; Escape goes on with it.
        self.press_named("push button", T["End"])
        self.audit("interrupted dialog", [("push button", T[k]) for k in
                                          ("suspend_exam", "cancle_exam", "end_exam", "Cancel")])
        self.key("Escape")
        self.wait_gone("the interrupted dialog", "push button", T["suspend_exam"])

        self.key("F1")
        self.audit("key list", [("push button", "OK")] +
                   [("label", T[k]) for k in ("keys_choose", "keys_mark", "keys_reveal", "keys_title")])
        self.key("Return")
        self.wait_gone("the key list", "label", T["keys_choose"])

        # The second question by its letters: one right, one wrong.
        self.key("Right")
        multiple = option_names(questions[1])
        self.audit("TestMainPage (multiple choice)",
                   [("label", T["question_current_of_all"].replace("%1", "2").replace("%2", "3")),
                    ("push button", T["Previous"]), ("push button", T["Next"])] + bars +
                   [("check box", n) for n in multiple])
        chosen = [next(i for i, c in enumerate(questions[1]["ChoicesItems"]) if c["IsCorrect"]),
                  next(i for i, c in enumerate(questions[1]["ChoicesItems"]) if not c["IsCorrect"])]
        for i in chosen:
            self.key(questions[1]["ChoicesItems"][i]["ChoiceLabel"].lower())
        self.expect_checked("the second question", "check box", multiple, {multiple[i] for i in chosen})
        answers.append(chosen)

        # The navigator, through its filters, takes the user to the third question.
        self.key("ctrl+l")
        tabs = [("page tab", T[k]) for k in ("all", "incomplete", "marked", "unanswered")]
        self.audit("ExamListSelect", tabs + [("push button", T["Cancel"]), ("list", T["all_questions"])])
        self.expect_rows("all", [1, 2, 3])
        for key, numbers in (("marked", [1]), ("unanswered", [3]), ("incomplete", [2, 3])):
            self.press_named("page tab", T[key])
            rows = self.expect_rows(key, numbers)
        self.audit("ExamListSelect (Incomplete)", tabs)
        self.press(self.wait("the third question's row", "list item", contains=rows[-1]))
        self.wait_gone("the navigator", "page tab", T["incomplete"])

        # The third question: each label picked, then put on the target that wants it.
        wanted = drop_targets(questions[2])
        targets = [T["target_of"].replace("%1", str(k + 1)).replace("%2", str(len(wanted))) for k in range(len(wanted))]
        labels = drag_labels(questions[2])
        self.audit("TestMainPage (drag and drop)",
                   [("label", T["question_current_of_all"].replace("%1", "3").replace("%2", "3")),
                    ("push button", T["Previous"]), ("push button", T["Submit"]), ("push button", T["reset"])] + bars +
                   [("push button", n) for n in labels + targets])
        placed = {}
        for label in labels:
            self.press_named("push button", label, f"the label {label!r}")
            self.wait("the pick", "label", T["label_picked"].replace("%1", label))
            target = wanted.index(label)
            self.press_named("push button", targets[target])
            placed[target] = label
            deadline = time.monotonic() + 5
            while getattr(self.find("push button", targets[target]), "description", None) != label:
                if time.monotonic() > deadline:
                    self.fatal(f"{targets[target]!r} does not say it holds {label!r}")
                time.sleep(0.1)
        answers.append(placed)

        # A question is marked: "Submit" asks first.
        self.press_named("push button", T["Submit"])
        self.audit("submit confirmation", [("push button", T["Cancel"]), ("label", T["warning"])])
        self.key("Return")  # the confirmation's "Submit" has the keyboard

        correct = sum(judge(q, a) for q, a in zip(questions, answers))
        expected = score_text(correct, len(questions))
        result = T["result_passed"] if correct * 100 >= 80 * len(questions) else T["result_failed"]
        report = [("push button", T["home"]), ("push button", T["Exam_Details"]), ("push button", T["Retake_Exam"]),
                  ("label", T["Your_Score"]), ("label", expected), ("label", f"{correct}/{len(questions)}"),
                  ("label", T["Partial_Exam"] if len(questions) < len(EXAM["Questions"]) else T["Entire_Exam"]),
                  ("image", result), ("progress bar", T["Your_Score"])]
        self.audit("TestReportsPage", report)
        print(f"a11y: the report reads {expected}, {result}", flush=True)
        self.press_named("push button", T["home"])
        self.wait("the home screen", "page tab", T["exams"])

    def lists(self):
        """The other tabs and the list screens, now that there is an attempt and a file."""
        code = ENV["A11Y_EXAM_CODE"]
        self.press_named("page tab", T["paused"])
        self.audit("MainPage (Paused)", self.home_tabs())
        self.press_named("page tab", T["history"])
        self.audit("MainPage (History)", self.home_tabs())
        self.open_menu_entry("test_history")
        self.audit("ExamHistoryPage", [("push button", T["test_history"]), ("push button", T["import_exam_file"])])
        self.go_home()
        self.open_menu_entry("delete_ulk_files")
        self.audit("DownloadfilesPage", [("list item", None)])
        self.go_home()

    def timed_test(self):
        """A test with a two-minute limit: the switch and the minutes on the ready screen, then
        the countdown as a screen reader meets it: the clock named in whole minutes (never the
        mm:ss that changes every second), and the one-minute notice as an alert that shows."""
        code = ENV["A11Y_EXAM_CODE"]
        self.press_named("page tab", T["exams"])
        self.press_named("push button", code, "the row's menu button")
        self.press_named("menu item", T["quick_start"])
        self.wait("the ready screen", "push button", T["Start"])
        self.press_named("check box", T["time_limit"])
        self.audit("TestReadyPage (time limit)", [("spin button", T["time_limit_minutes"])])
        self.type_into("spin button", T["time_limit_minutes"], "2")
        self.key("Return")
        self.press_named("push button", T["Start"])
        self.wait("the test screen", "push button", T["End"])
        spoken_prefix = T["time_left_about"].split("%1")[0]
        names, alerts = set(), []
        deadline = time.monotonic() + 80
        while time.monotonic() < deadline:
            for node in self.showing_nodes():
                role, name = self.role(node), self.name(node)
                if re.fullmatch(r"\d\d:\d\d", name):
                    self.fatal(f"the countdown is read as {name!r} ([{role}]): it would be read every second")
                if name.startswith(spoken_prefix):
                    names.add(name)
                if role == "alert" and name and name not in alerts:
                    alerts.append(name)
            if alerts:
                break
            self.check_alive()
            time.sleep(0.5)
        if alerts != [T["time_left_1"]]:
            self.fatal(f"a two-minute test gave the alerts {alerts}, not {T['time_left_1']!r}; showing:\n{self.describe()}")
        if not names or len(names) > 2:
            self.fatal(f"the clock was read as {sorted(names)}: in whole minutes, once a minute at most")
        print(f"a11y: the countdown reads {sorted(names)} and alerts {alerts}", flush=True)
        self.key("Escape")
        self.press_named("push button", T["cancle_exam"])
        self.wait("the home screen", "page tab", T["exams"])

    def main(self):
        self.start()
        self.splash()
        self.signed_out_screens()
        self.sign_in()
        self.audit("MainPage", self.home_tabs())
        self.menu_screens()
        self.import_sample()
        self.ready_screen()
        self.take_test()
        self.lists()
        self.timed_test()
        self.delete_account_screen()
        if not self.splash_seen:
            # The splash is missed only when the start was slow: a second start shows it again.
            self.stop()
            self.start()
            self.splash()
            self.wait("the home screen after a new start", "page tab", T["exams"])
        self.finish()

    def finish(self):
        missing = [s for s in screen_table() if s not in self.walked]
        if missing == ["Indexpage"] and not self.splash_seen:
            self.problems.append("the splash went before the walk could read it, twice")
        elif missing:
            self.problems.append("screens never reached: " + ", ".join(missing))
        self.stop()
        if self.problems:
            self.report_problems()
            print(f"a11y: FAILED with {len(self.problems)} problem(s)", file=sys.stderr)
            sys.exit(1)
        print(f"a11y: every control named and in its role on {len(self.walked)} screens, dialogs and panels")


if __name__ == "__main__":
    walk = Walk()
    try:
        walk.main()
    finally:
        walk.stop()
