#!/usr/bin/env python3
"""The terminology check of the translations refuses what the readers found:
a word wrong in one place only (scoped to its source text and context), and
Chinese text in Western punctuation; it lets the same word stand where it is
right, and a rule's list of ASCII characters."""
import os
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(ROOT, "scripts"))

import fill_translations as ft  # noqa: E402
import translation_tables as tt  # noqa: E402


class Rows:
    """A stand-in for texts.tsv: {(context, source, disambiguation): translations}."""

    def __init__(self, rows):
        self.rows = rows


def row(sc="", tc="", ru=""):
    by_name = {"SimpChinese": sc, "TradChinese": tc, "Russian": ru}
    return [by_name.get(name, "") for name in tt.LANGUAGE_NAMES]


class TermsCheck(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.saved = tt.TERMS
        tt.TERMS = self.folder.name
        tables = {
            "Russian": '"General" (CScheduleEditor)\tОбычная\tСреднее\n'
                       '"Male"\tМужчина\tМужской\n'
                       'Cruise (PTZ)\tпатрулирование\tПатруль\n',
            "SimpChinese": "Snapshot\t抓图\t快照\n",
            "TradChinese": "",
        }
        for name, text in tables.items():
            with open(os.path.join(self.folder.name, name + ".tsv"), "w", encoding="utf-8") as f:
                f.write(text)

    def tearDown(self):
        tt.TERMS = self.saved
        self.folder.cleanup()

    def faults(self, rows):
        return ft.term_faults(Rows(rows))

    def test_a_scoped_word_is_refused_only_where_it_is_wrong(self):
        found = self.faults({
            ("CScheduleEditor", "General", ""): row(ru="Среднее"),
            # A quality level: "average" is right there.
            ("CEncodeSnapShotConfig", "General", ""): row(ru="Среднее"),
            ("CAiFaceRightInfoWidget", "Male", ""): row(ru="Мужской"),
            ("CPtzCtrlPanel", "Cruise:", ""): row(ru="Патруль:"),
            ("CEventLinkageWidget", "Cruise", ""): row(ru="Патрулирование"),
        })
        self.assertEqual(len(found), 3, found)
        self.assertTrue(any("CScheduleEditor" in f for f in found))
        self.assertFalse(any("CEncodeSnapShotConfig" in f for f in found))
        self.assertFalse(any("CEventLinkageWidget" in f for f in found))

    def test_an_unscoped_word_is_refused_everywhere(self):
        found = self.faults({
            ("CMonitorWidget", "Snapshot", ""): row(sc="快照"),
            ("CDiskConfig", "Snapshot Disk", ""): row(sc="快照盘"),
            ("CEventLinkageWidget", "Snapshot", ""): row(sc="抓图"),
        })
        self.assertEqual(len(found), 2, found)

    def test_chinese_takes_full_width_marks(self):
        cases = [
            ("请输入UUID!", True),
            ("请输入UUID！", False),
            ("检测中...", True),
            ("检测中…", False),
            ("吸顶_%1", True),
            ("吸顶 %1", False),
            ("视频 通道%1", True),
            ("无法保存自动启动项 %1:%2", True),
            ("分组名称不能包含 .[ ] %\\ ,不能以&开头", True),
            # A rule's list of characters, and Latin text beside Chinese.
            ("用户名不能包含 <>.[ ] %\"\\ /|:*'?", False),
            ("警報輸出 %1（啟用）", False),
            ("IP/端口", False),
        ]
        for text, refused in cases:
            with self.subTest(text=text):
                found = self.faults({("Ctx", "Text", ""): row(sc=text, tc=text)})
                self.assertEqual(len(found), 2 if refused else 0, found)
                # Russian is no Chinese text.
                self.assertEqual(self.faults({("Ctx", "Text", ""): row(ru=text)}), [])

    def test_values_joined_as_the_english_joins_them_stand(self):
        # An address with its port is "%1:%2" in any language; a label and
        # its text are joined by "：" in Chinese.
        cases = [
            ("The device now has the address %1:%2.", "设备的地址现在是 %1:%2。", False),
            ("The autostart entry %1 could not be saved: %2", "无法保存自动启动项 %1:%2", True),
            ("The autostart entry %1 could not be saved: %2", "无法保存自动启动项 %1：%2", False),
            ("Device %1: %2", "设备 %1:%2", True),
        ]
        for source, text, refused in cases:
            with self.subTest(text=text):
                found = self.faults({("Ctx", source, ""): row(sc=text, tc=text)})
                self.assertEqual(len(found), 2 if refused else 0, found)


class EnglishRules(unittest.TestCase):
    """The program ships no English table: every source text stands on screen
    as written, and the check refuses the forms a reader of English stopped
    at, so that a text once renamed does not come back."""

    def faults(self, sources):
        return ft.english_faults(Rows({("Ctx", source, ""): row() for source in sources}))

    def test_refused_forms(self):
        refused = [
            "CAlarmPeriod", "CRemoteNetSetDlg", "cAlarmConfigPanel",  # a class name as a title
            "Add User Dlg", "Modify Password Dlg",
            "Device is exist!", "Group name is Exist", "The User is Existing!", "This Group is not existing!",
            "Scheme name has existing", "FileName Error or File is Exist!",
            "Are you sure to delete this User?", "Are You Sure to Execute?", "Are you sure you override %1 Config",
            "Success!", "Save Success!", "Add Group Success!", "Default Success", "Add preset succeed",
            "Input group name please", "Input password please!",
            "No Power!", "No power",
            "Group name can't contains American single quotes!",
            "Unknow", "Not Connnected", "Read/Wirte",
            "Ok", "Onvif", "PPPOE", "Save And Continue",
        ]
        for source in refused:
            with self.subTest(source=source):
                self.assertEqual(len(self.faults([source])), 1, source)

    def test_english_as_a_reader_expects_stands(self):
        allowed = [
            "Alarm Schedule", "Add User", "CPU", "CDMA1X", "Cancel", "Connected", "OK", "ONVIF", "PPPoE",
            "Save and Continue", "The device already exists.", "The user does not exist.", "Delete this user?",
            "Saved.", "User added.", "Success", "Saving the %1 settings: %2", "Enter a group name.",
            "Permission denied.", "Unknown", "Look up existing devices", "Please wait.",
            # Good English that looks like a refused form.
            "Are you sure you want to delete this user?", "This disk has existing recordings.",
            "Input 3: please check the wiring.", "Are you sure you have saved the scheme?",
        ]
        self.assertEqual(self.faults(allowed), [])

    def test_the_program_texts_keep_the_rules(self):
        self.assertEqual(ft.english_faults(tt.Texts()), [])


if __name__ == "__main__":
    unittest.main()
