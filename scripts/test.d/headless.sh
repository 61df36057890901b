#!/usr/bin/env bash
# End-to-end plays of the built game with no display and no sound device: a script from a
# file with a screenshot and a dump, the checks that must fail, every device profile, and an
# outside program playing through standard input. $1 is the test build folder.
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "headless: $*" >&2; exit 1; }

# Starts a web server on 127.0.0.1 (tests/support/loopback_server.py) with the options after
# the variable's name and sets the variable to its address; it stops when this script ends.
loopback_server() {  # variable, server options...
  local variable=$1 out; shift
  out=$(mktemp -p "$work" server.XXXXXX)
  python3 "$root/tests/support/loopback_server.py" "$@" >"$out" &
  for _ in $(seq 200); do [ -s "$out" ] && break; sleep 0.05; done
  [ -s "$out" ] || fail "the loopback server ($*) did not start"
  printf -v "$variable" 'http://127.0.0.1:%s' "$(head -1 "$out")"
}
# No play may reach the internet: without --clock-url the game asks a public site for the
# time, so every run gets the clock of a loopback server (today's date) and syncs.
loopback_server clock_server
tilwan="$work/tilwan"
printf '#!/bin/sh\nexec "%s" --clock-url %s/clock "$@"\n' "$build/tilwan" "$clock_server" >"$tilwan"
chmod +x "$tilwan"
# Links the game opens go to a stand-in for xdg-open (first on PATH where a play needs it) that
# writes each one on a line of $work/opened.
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
# However this runs, the game must not find a display.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# A script from a file: the main menu, a screenshot and a dump, then back ends the game.
(cd "$work" && "$tilwan" --headless --data-dir "$work/data" --script "$root/tests/scripts/start_and_back.txt" \
    --screenshot "$work/end.png" 2>"$work/log") || { cat "$work/log" >&2; fail "the start-up script failed"; }
for file in start.png start.json end.png; do
  [ -s "$work/$file" ] || fail "$file was not written"
done
head -c 8 "$work/end.png" | od -An -c | grep -q 'P   N   G' || fail "end.png is not a PNG"
python3 - "$work/start.json" <<'PY' || fail "the dump is not what it should be"
import json, sys
dump = json.load(open(sys.argv[1]))
assert dump["scene"] == "scene_main_menu", dump["scene"]
def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)
shown = [n for n in walk(dump["tree"]) if n["visible"]]
assert any(n.get("image") == "res/ui/background_new.png" for n in shown), "no app background"
assert any(n.get("name") == "button_play" for n in shown), "no play button on the main menu"
PY

# Failures are reported with their line and a non-zero exit.
expect_failure() {  # what, expected status, expected text, arguments...
  local what=$1 status=$2 text=$3; shift 3
  set +e
  "$tilwan" --data-dir "$work/data" "$@" >/dev/null 2>"$work/err"
  local got=$?
  set -e
  [ "$got" -eq "$status" ] || fail "$what: exit status $got, expected $status"
  grep -q -- "$text" "$work/err" || { cat "$work/err" >&2; fail "$what: no '$text' in the message"; }
}
printf 'wait 100\nexpectScene scene_board\n' >"$work/expect.txt"
expect_failure "a failed expectation" 1 'script line 2: expected the scene "scene_board", the scene is "scene_main_menu"' \
  --headless --script "$work/expect.txt"
printf 'wait 100\ntap 1\n' >"$work/bad.txt"
expect_failure "a bad script line" 2 "script line 2" --headless --script "$work/bad.txt"
expect_failure "an unreadable script" 2 "cannot read" --headless --script "$work/missing.txt"
expect_failure "an unknown device" 2 "unknown device 'phone-9'" --headless --device phone-9
expect_failure "a window without a display" 1 "--headless"

# Every emulated device starts and shows its first scene.
for device in iphone-8 iphone-x ipad android-tall android-small; do
  printf 'wait 300\nexpectScene scene_main_menu\n' | "$tilwan" --headless --device "$device" --data-dir "$work/data" \
    --script - 2>/dev/null || fail "the $device profile did not start"
done

# Two copies on one data folder: the second says so and stops, the first plays on and saves.
mkfifo "$work/first.in"
"$tilwan" --headless --data-dir "$work/two" --script - <"$work/first.in" >/dev/null 2>"$work/first.log" &
first=$!
exec 3>"$work/first.in"
printf 'wait 100\n' >&3
for _ in $(seq 100); do [ -s "$work/two/.lock" ] && break; sleep 0.05; done
set +e
"$tilwan" --headless --data-dir "$work/two" >/dev/null 2>"$work/err"
got=$?
set -e
[ "$got" -eq 1 ] || fail "a second copy on the same folder: exit status $got, expected 1"
grep -q "another copy of the game (process $first) is using the data folder" "$work/err" \
  || { cat "$work/err" >&2; fail "a second copy on the same folder: not told so"; }
printf 'expectScene scene_main_menu\nquit\n' >&3
exec 3>&-
wait "$first" || { cat "$work/first.log" >&2; fail "the first copy did not play on"; }

# Another program plays interactively through standard input and output.
python3 "$root/tests/scripts/interactive_driver.py" "$tilwan" "$work/data"
# The navigation script walks past the levels' one-time sign-in invitation: it has been shown.
# A data folder whose player has seen the levels' one-time sign-in invitation already.
# It was asked for the permission to notify too, which Android profiles ask at the first launch.
invited_folder() { mkdir -p "$1" && printf '{"popedShouldLogin":true,"notiAsked3":1}' >"$1/settings"; }
for device in iphone-x ipad; do invited_folder "$work/nav-$device"; done
for device in iphone-x ipad; do "$tilwan" --headless --device "$device" --data-dir "$work/nav-$device" --script "$root/tests/scripts/nav_main_to_levels.txt" 2>/dev/null || fail "the navigation script failed on $device"; done
# The sound switched off in the settings stays off at the next launch.
for script in settings_sound_off settings_reopen; do
  (cd "$work" && "$tilwan" --headless --device iphone-x --data-dir "$work/settings" \
      --script "$root/tests/scripts/$script.txt" 2>"$work/log") || { cat "$work/log" >&2; fail "$script failed"; }
done
python3 - "$work/settings.json" <<'PY' || fail "the sound is not off after a restart"
import json, sys
dump = json.load(open(sys.argv[1]))
assert dump["overlay"] == "popup_settings", dump["overlay"]
def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)
shown = {n.get("name") for n in walk(dump["tree"]) if n["visible"]}
assert "settings_sound_off" in shown and "settings_sound_on" not in shown, "the switch shows sound on"
PY
# The coin counter opens the get-hints dialog; its video row plays the house video to the end
# and the counter rises by the coin.
for device in iphone-x iphone-4; do
  invited_folder "$work/hints-$device"
  (cd "$work" && "$tilwan" --headless --device "$device" --data-dir "$work/hints-$device" \
      --script "$root/tests/scripts/get_hints_video.txt" 2>"$work/log") || { cat "$work/log" >&2; fail "the get-hints video script failed on $device"; }
done
# On an Android profile whose kept configuration lists an offerwall, the get-hints dialog of a
# player who has shared and followed twice has the offerwall row under the video row, and it opens
# the house offerwall; back closes it over the puzzle.
# The offerwall networks are read as the app starts, so a first launch fetches the configuration.
mkdir -p "$work/offerwall"
printf '{"popedShouldLogin":true,"shareTimes":2,"followUsCount":2}' >"$work/offerwall/settings"
printf '{"offerwalls2": "[\\"fyber\\"]", "showOfferWall2": "true"}' >"$work/offerwall_config.json"
loopback_server offerwall_server --config "$work/offerwall_config.json"
printf 'wait 300\nquit\n' >"$work/fetch.txt"
for script in "$work/fetch.txt" "$root/tests/scripts/get_hints_offerwall.txt"; do
  (cd "$work" && "$tilwan" --headless --device android-small --data-dir "$work/offerwall" \
      --config-url "$offerwall_server/config" --script "$script" 2>"$work/log") \
    || { cat "$work/log" >&2; fail "the offerwall play failed ($script)"; }
done
# The share row's panel shares to Facebook (its web address goes to a stand-in opener) and the
# coins come six seconds later.
: >"$work/opened"
for device in iphone-x iphone-4; do
  invited_folder "$work/share-$device"
  (cd "$work" && PATH="$work/bin:$PATH" "$tilwan" --headless --device "$device" --data-dir "$work/share-$device" \
      --script "$root/tests/scripts/get_hints_share.txt" 2>"$work/log") \
    || { cat "$work/log" >&2; fail "the get-hints share play failed on $device"; }
done
grep -q facebook "$work/opened" || fail "the share for hints did not open Facebook's share page"
# The daily gift on a clock one day later at every launch: nothing on the first counted day, then
# 1 coin with the day-1 tile, then 2 with the day-2 tile.
loopback_server gift_clock --date "Mon, 04 Jan 2027 10:00:00 GMT" --step-days 1
for script in "$work/fetch.txt" "$root/tests/scripts/daily_gift.txt" "$root/tests/scripts/daily_gift_third_day.txt"; do
  (cd "$work" && "$tilwan" --headless --data-dir "$work/gift" --clock-url "$gift_clock/clock" --script "$script" \
      2>"$work/log") || { cat "$work/log" >&2; fail "the daily gift play failed ($script)"; }
done
python3 - "$work/gift/settings" <<'PY' || fail "the daily gift did not pay 1 then 2 coins over three days"
import json, sys
settings = json.load(open(sys.argv[1]))
assert settings.get("coins") == 13, settings
assert settings.get("aggregateOpens") == 2 and settings.get("lastOpenedDay") == 6, settings
PY
# The camera clue on every profile, drawn: a player who has finished level 1.
for device in simulator iphone-8 iphone-x iphone-4 ipad android-tall android android-small; do
  mkdir -p "$work/camera-$device"
  printf '{"popedShouldLogin":true,"maxSolvedLevelKey":1,"appRatingAskedOn":105,"notiAsked3":true}' >"$work/camera-$device/settings"
  printf '{"1":3}' >"$work/camera-$device/level_stars"
  (cd "$work" && "$tilwan" --headless --device "$device" --data-dir "$work/camera-$device" \
      --script "$root/tests/scripts/camera_clue.txt" 2>"$work/log") || { cat "$work/log" >&2; fail "the camera clue script failed on $device"; }
done
# A clue shared for help on a tall and a short screen: the toast, Q.png with its copy to attach,
# and the Twitter share address with the call for help.
for device in iphone-x iphone-4; do
  invited_folder "$work/ask-$device"
  : >"$work/opened"
  (cd "$work" && PATH="$work/bin:$PATH" "$tilwan" --headless --device "$device" --data-dir "$work/ask-$device" \
      --installed-apps twitter,whatsapp --script "$root/tests/scripts/question_share.txt" 2>"$work/log") \
    || { cat "$work/log" >&2; fail "the question share script failed on $device"; }
  [ -s "$work/ask-$device/Q.png" ] || fail "no Q.png after the question share on $device"
  ls "$work/ask-$device-shared/"Q-*.png >/dev/null 2>&1 || fail "no copy of Q.png to attach on $device"
  python3 - "$work/opened" <<'PY2' || fail "the question share opened the wrong address on $device"
import sys, urllib.parse
opened = open(sys.argv[1], encoding="utf-8").read().split()
assert len(opened) == 1, opened
prefix = "https://twitter.com/intent/tweet?text="
assert opened[0].startswith(prefix), opened[0]
text = urllib.parse.unquote(opened[0][len(prefix):])
assert text.startswith("ساعدوني في حل اللغز!\n#"), text
assert "\nآيفون: https://" in text and "\nأندرويد: https://" in text, text
PY2
done
# 10 stars and the loopback clock: the stars card, and its Twitter share with its picture and
# coin; with a clock that cannot sync there is no card and the milestone waits.
stars_folder() {
  mkdir -p "$1"
  printf '{"popedShouldLogin":true}' >"$1/settings"
  printf '{"1":3,"2":3,"3":3,"4":1}' >"$1/level_stars"
}
for device in iphone-x iphone-4; do
  stars_folder "$work/stars-$device"
  : >"$work/opened"
  (cd "$work" && PATH="$work/bin:$PATH" "$tilwan" --headless --device "$device" --data-dir "$work/stars-$device" \
      --script "$root/tests/scripts/stars_card_share.txt" 2>"$work/log") \
    || { cat "$work/log" >&2; fail "the stars card script failed on $device"; }
  [ -s "$work/stars-$device/Q.png" ] || fail "no Q.png after the stars card share on $device"
  python3 - "$work/opened" "$work/stars-$device/settings" <<'PY2' || fail "the stars card share went wrong on $device"
import json, sys, urllib.parse
opened = open(sys.argv[1], encoding="utf-8").read().split()
prefix = "https://twitter.com/intent/tweet?text="
assert len(opened) == 1 and opened[0].startswith(prefix), opened
text = urllib.parse.unquote(opened[0][len(prefix):])
assert text.startswith("جمعت 10 نجوم في #"), text
settings = json.load(open(sys.argv[2]))
assert (settings["coins"], settings["starsShared"], settings["starsSharedAwarded"]) == (11, 1, 10), settings
PY2
done
stars_folder "$work/stars-offline"
printf 'wait 3000\ntapName button_play\nwait 800\ntapName house_ad_close\nwait 1500\nexpectScene scene_packs\nquit\n' \
  >"$work/stars_offline.txt"
"$build/tilwan" --headless --clock-url http://127.0.0.1:9/ --data-dir "$work/stars-offline" \
  --script "$work/stars_offline.txt" 2>/dev/null || fail "the packs without a clock failed"
python3 -c 'import json, sys; s = json.load(open(sys.argv[1])); assert s.get("starsShared", 0) == 0, s' \
  "$work/stars-offline/settings" || fail "the stars card milestone was spent without a clock"
# The main menu's share button: a headless run has no clipboard, so the invitation goes to a
# file beside the data folder and the toast says where.
invited_folder "$work/menu-share"
printf 'wait 3000\ntapName button_share\nwait 400\nexpectText النص محفوظ في\nquit\n' >"$work/menu_share.txt"
"$tilwan" --headless --data-dir "$work/menu-share" --script "$work/menu_share.txt" 2>"$work/log" \
  || { cat "$work/log" >&2; fail "the main menu's share button failed"; }
grep -q '^انضم إلى #' "$work/menu-share-shared/"text-*.txt 2>/dev/null \
  || fail "the main menu's share button did not leave the invitation beside the data folder"
python3 "$root/tests/scripts/play_level1.py" "$tilwan" "$work/play" --device iphone-x
# The desktop's ads where consent is required: the form once, the full-screen ad once within the
# span, the banner strip on the levels.
invited_folder "$work/ads"
for script in ads_play ads_relaunch; do
  (cd "$work" && "$tilwan" --headless --device iphone-x --data-dir "$work/ads" --ad-consent required \
      --script "$root/tests/scripts/$script.txt" 2>"$work/log") || { cat "$work/log" >&2; fail "$script failed"; }
done
python3 - "$work" <<'PY' || fail "the ads are not where they should be"
import json, sys
def shown(name):
    dump = json.load(open(f"{sys.argv[1]}/{name}.json"))
    def walk(node):
        if not node["visible"]:
            return
        yield node
        for child in node.get("children", []):
            yield from walk(child)
    return {n.get("name") for n in walk(dump["tree"])}
assert "house_banner" in shown("ads_levels"), "no banner strip on the levels"
for board in ("ads_board1", "ads_board2"):
    assert "house_fullscreen" not in shown(board), f"a second full-screen ad within the span ({board})"
assert "ad_consent" not in shown("ads_relaunch"), "the consent form was asked again"
PY
# A player whose last known rank is close to their stars: the card counts down to it.
python3 "$root/tests/scripts/play_level1.py" "$tilwan" "$work/rank" --device iphone-4 --rank 123

# News from a loopback configuration, every kind: the first launch fetches it, the next shows the
# badge, and a tap presents the news. Links go to a stand-in opener that writes them down.
printf 'not a picture\n' >"$work/not_a_picture.png"
news_play() {  # kind, configuration (JSON), the link that must open, script lines...
  local kind=$1 config=$2 link=$3; shift 3
  printf '%s\n' "$config" >"$work/news_$kind.json"
  local picture="$root/res/ui/house/huroof@2x.png"
  [ "$kind" = no_picture ] && picture="$work/not_a_picture.png"
  loopback_server news_server --config "$work/news_$kind.json" --file "/promo.png=$picture"
  config=${config//SERVER/$news_server}
  printf '%s\n' "$config" >"$work/news_$kind.json"
  rm -rf "$work/news" "$work/opened"
  printf 'wait 300\nquit\n' >"$work/fetch.txt"
  printf 'wait 1500\ntapName news_logo_image\nwait 2000\n' >"$work/news.txt"
  printf '%s\n' "$@" >>"$work/news.txt"
  for script in fetch news; do
    PATH="$work/bin:$PATH" "$tilwan" --headless --data-dir "$work/news" --config-url "$news_server/config" \
      --script "$work/$script.txt" 2>"$work/log" || { cat "$work/log" >&2; fail "the $kind news play failed"; }
  done
  grep -qxF "$link" "$work/opened" 2>/dev/null || fail "the $kind news did not open $link"
}
news_play text '{"promoUpdates": 1, "promoType": "text", "promoContent": "هل جربت لعبتنا الجديدة؟",
  "promoShowHeader": true, "promoLink": "https://maker.example/news"}' https://maker.example/news \
  'expectText أخبار فنارو' 'expectText نعم' 'tapName popup_positive' 'wait 500'
news_play link '{"promoUpdates": 1, "promoType": "link", "promoLink": "https://maker.example/page"}' \
  https://maker.example/page
news_play new_version '{"promoType": "newVersion", "promoContent": "2", "promoLevelLimit": 50,
  "appPageLink": "https://store.example/tilwan"}' https://store.example/tilwan \
  'expectText نسخة جديدة' 'tapName popup_positive' 'wait 500'
# A new version is not marked as seen: the next launch has the badge again.
printf 'wait 1500\ntapName news_logo_image\nwait 600\nexpectText نسخة جديدة\n' >"$work/again.txt"
PATH="$work/bin:$PATH" "$tilwan" --headless --data-dir "$work/news" --config-url "$news_server/config" \
  --script "$work/again.txt" 2>"$work/log" \
  || { cat "$work/log" >&2; fail "the new version's badge did not come back"; }
news_play image '{"promoUpdates": 1, "promoType": "image", "promoContent": "SERVER/promo.png",
  "promoLink": "https://maker.example/offer"}' https://maker.example/offer \
  'tapName news_picture_image' 'wait 300'
news_play no_picture '{"promoUpdates": 1, "promoType": "image", "promoContent": "SERVER/promo.png",
  "promoLink": "https://maker.example/offer"}' https://maker.example/offer

# The game network of the desktop, on seeded leaderboards: the main menu's leaderboard and
# achievements panels; a restore of a saved score on both platforms; achievements earned signed
# out arrive at a sign-in asked for from the achievements button.
printf '{"enableRestore": "true"}' >"$work/restore_config.json"
loopback_server restore_server --config "$work/restore_config.json"
for device in iphone-x android-tall; do
  invited_folder "$work/panels-$device"
  "$tilwan" --headless --device "$device" --data-dir "$work/panels-$device" \
    --leaderboard '{"score": 45, "signedIn": true, "players": [{"name": "سارة", "score": 60}, {"name": "خالد", "score": 30}]}' \
    --script "$root/tests/scripts/gamenet_panels.txt" 2>"$work/log" || { cat "$work/log" >&2; fail "the game network panels failed on $device"; }
  invited_folder "$work/restore-$device"
  "$tilwan" --headless --device "$device" --data-dir "$work/restore-$device" --config-url "$restore_server/config" \
    --leaderboard '{"score": 31, "signedIn": true}' \
    --script "$root/tests/scripts/gamenet_restore.txt" 2>"$work/log" || { cat "$work/log" >&2; fail "the restore failed on $device"; }
  python3 - "$work/restore-$device" <<'PY' || fail "the restore did not write the progress on $device"
import json, os, sys
folder = sys.argv[1]
stars = json.load(open(os.path.join(folder, "level_stars")))
assert stars == {str(level): 3 for level in range(1, 11)}, stars
settings = json.load(open(os.path.join(folder, "settings")))
assert settings.get("maxSolvedLevelKey") == 10, settings.get("maxSolvedLevelKey")
PY
done
invited_folder "$work/delivers"
# This player has seen the stars card of their 30 stars already.
printf '{"popedShouldLogin":true,"starsShared":2}' >"$work/delivers/settings"
python3 -c 'import json, sys; json.dump({str(level): 3 for level in range(1, 11)}, open(sys.argv[1], "w"))' \
  "$work/delivers/level_stars"
"$tilwan" --headless --device iphone-x --data-dir "$work/delivers" \
  --script "$root/tests/scripts/gamenet_signin_delivers.txt" 2>"$work/log" || { cat "$work/log" >&2; fail "the sign-in did not deliver what waited"; }
python3 - "$work/delivers" <<'PY' || fail "what waited for the sign-in is not where it belongs"
import json, os, sys
folder = sys.argv[1]
assert json.load(open(os.path.join(folder, "aches")))["achIdToInc"] == {}, "still waiting"
assert json.load(open(os.path.join(folder, "gameNetwork")))["achievements"]["korba_journey"] is True
PY
# A reminder that fell due while the game was closed shows as a toast at the next launch, and
# the store of pending reminders ends empty; one still to come stays.
invited_folder "$work/reminder"
printf '{"pending":[{"dueAt":1000,"alert":"«أكتب ولا أقرأ…» الحل هو: قلم","badge":"1","sound":"noti.mp3"},{"dueAt":99999999999,"alert":"later"}]}' \
  >"$work/reminder/localNotifications"
printf 'wait 1600\nexpectText «أكتب ولا أقرأ…» الحل هو: قلم\nquit\n' \
  | "$tilwan" --headless --data-dir "$work/reminder" --notifier none --script - 2>"$work/log" \
  || { cat "$work/log" >&2; fail "the due reminder did not show as a toast"; }
python3 - "$work/reminder/localNotifications" <<'PY' || fail "the reminders left are not the ones still to come"
import json, sys
pending = json.load(open(sys.argv[1]))["pending"]
assert [entry["alert"] for entry in pending] == ["later"], pending
PY
# A new-release push message in the inbox shows the update prompt; the inbox is taken in.
invited_folder "$work/push"
printf '{"data": {"type": "new release", "releaseNumber": 99}}' >"$work/inbox.json"
printf 'wait 2500\nexpectText يتوفر تحديث للتطبيق\ntapText لاحقًا\nwait 200\nexpectScene scene_main_menu\nquit\n' \
  | "$tilwan" --headless --data-dir "$work/push" --push-inbox "$work/inbox.json" --script - 2>"$work/log" \
  || { cat "$work/log" >&2; fail "the new-release message did not show the update prompt"; }
[ ! -e "$work/inbox.json" ] || fail "the push inbox was not taken in"
echo "headless: ok"
