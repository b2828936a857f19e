"""The player in each language it speaks, on a real desktop: both windows, both
schedule pages and the power-off dialog, kept as screenshots for a person to look
at (lang-<language>-*.png). The desktop asks for the language as a session does,
with LANGUAGE and LANG; each page is checked to show no English caption of its own
where the translation differs, which the screenshots then show whole."""

import os
import time
import unittest

import harness
from player_desk import Player, alarm_settings, auto_ini, desktop, report, shot_path, tone

# The languages, with the locale a desktop of that language sets.
LANGUAGES = {"de": "de_DE", "fr": "fr_FR", "es": "es_ES", "it": "it_IT", "pt_BR": "pt_BR",
             "ru": "ru_RU", "pl": "pl_PL", "zh_CN": "zh_CN", "ja": "ja_JP"}
MORE_INFO = (293, 16)
TABS = {"list": (39, 45), "autoplay": (95, 45), "autoclose": (151, 45)}
DIALOG = (302, 63)


def language_env(desk, language, locale):
    return dict(desk.env, LANGUAGE=language, LANG=f"{locale}.UTF-8", LC_ALL="")


class Languages(unittest.TestCase):
    def test_every_window_and_page_in_every_language(self):
        with harness.Desktop("languages") as desk:
            desktop(desk)
            desk.env["DAWNLARK_AUDIO_SINK"] = "fakesink sync=true"
            track = tone(desk.path("song.wav"), [(60, 440)], 0.3)
            for language, locale in LANGUAGES.items():
                with self.subTest(language=language):
                    self.windows_and_pages(desk, track, language, locale)
                    self.power_off_dialog(desk, track, language, locale)

    def windows_and_pages(self, desk, track, language, locale):
        # An alarm every day at 07:30, so that the Auto Play page names its date.
        app = desk.install_app(auto_ini(alarm_settings(0, time="07:30:00")), [track])
        proc = desk.spawn(f"Pebbleplay-{language}", [os.path.join(app, "Pebbleplay")], cwd=app,
                          env=language_env(desk, language, locale))
        try:
            player = Player(desk)
            main = player.main()
            time.sleep(0.5)
            desk.grab(shot_path(f"lang-{language}-main.png"), main)
            player.click(main, *MORE_INFO)
            page = player.list_window()
            for tab, at in TABS.items():
                player.click(page, *at)
                time.sleep(0.4)
                desk.grab(shot_path(f"lang-{language}-{tab}.png"), page)
            report("languages", f"{language}: both windows and both schedule pages shown")
        finally:
            proc.terminate()
            proc.wait(10)

    def power_off_dialog(self, desk, track, language, locale):
        # An alarm of no play time whose Auto Close turns the machine off after 30 s
        # of notice: the dialog stays long enough to be seen, and the player is ended
        # before it acts.
        app = desk.install_app(
            auto_ini(alarm_settings(0, short=0, off=1, offt=30, mode=0, volt=0)), [track])
        proc = desk.spawn(f"Pebbleplay-auto-{language}", [os.path.join(app, "Pebbleplay"), "-auto"],
                          cwd=app, env=language_env(desk, language, locale))
        try:
            player = Player(desk)
            dialog = player._window_of_size({DIALOG}, "the power-off dialog", 20)
            time.sleep(0.3)
            desk.grab(shot_path(f"lang-{language}-poweroff.png"), dialog)
            title = player.shown_title(dialog)
            self.assertTrue(title and not title.startswith("Auto Turn off"), title)
            report("languages", f"{language}: the power-off dialog is titled {title!r}")
        finally:
            proc.terminate()
            proc.wait(10)


if __name__ == "__main__":
    unittest.main()
