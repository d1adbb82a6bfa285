#!/usr/bin/env bash
# The page of "kdlc-lng shots" in a real browser, for every language file given: the page
# loads, every picture it names is a PNG file beside it that the browser shows (the page's own
# script records how many pictures loaded with a width), and following the link of a key far
# down the page scrolls its box in the picture into view and makes it the page's target.
#
#   check-shots-page.sh KDLC_LNG LANGUAGE.lng...
#
# Exits 77 (skipped) when headless Chromium is missing; scripts/test.sh installs it.
set -euo pipefail

tool=$1
shift
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
need_tools chromium

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Follows the link of the last key on the page, once the page has loaded, and
# writes what came of it into the page, which --dump-dom then prints.
readonly follow_a_key='<script>
window.addEventListener("load", function () {
  var links = document.querySelectorAll("tr a[href^=\"#place-\"]");
  var result = document.createElement("pre");
  result.id = "check-result";
  document.body.appendChild(result);
  if (links.length === 0) { result.textContent = "no key links"; return; }
  var link = links[links.length - 1];
  var target = document.getElementById(link.getAttribute("href").slice(1));
  var hiddenBefore = target.getBoundingClientRect().top >= window.innerHeight;
  link.click();
  setTimeout(function () {
    var box = target.getBoundingClientRect();
    var status = document.getElementById("status");
    result.textContent = "pictures=" + status.getAttribute("data-pictures") +
      " shown=" + status.getAttribute("data-shown") +
      " hidden-before=" + hiddenBefore +
      " in-view=" + (box.top >= 0 && box.bottom <= window.innerHeight) +
      " target=" + target.matches(":target") + " status=[" + status.textContent + "]";
  }, 100);
});
</script>'

# The page as the browser has it once its scripts ran, with the key link followed.
dump_page() {
    local folder=$1
    {
        sed '/^<\/body>$/,$d' "$folder/index.html"
        printf '%s\n</body>\n</html>\n' "$follow_a_key"
    } >"$folder/follow.html"
    chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1200,900 \
        --virtual-time-budget=10000 --dump-dom "file://$folder/follow.html" 2>"$folder/chromium.log"
}

for file in "$@"; do
    name=$(basename "$file" .lng)
    folder="$work/$name"
    if ! "$tool" shots "$file" -o "$folder" >"$work/$name.out" 2>&1; then
        fail "$name: kdlc-lng shots failed: $(cat "$work/$name.out")"
        continue
    fi
    pictures=$(find "$folder" -name '*.png' | wc -l)
    named=$(grep -o '<img src="[^"]*"' "$folder/index.html" | sort -u | wc -l)
    [ "$pictures" -gt 0 ] && [ "$named" -eq "$pictures" ] ||
        fail "$name: the page names $named pictures, the folder holds $pictures"
    page=$(dump_page "$folder") || { fail "$name: chromium: $(tail -n 3 "$folder/chromium.log")"; continue; }
    result=$(printf '%s\n' "$page" | sed -n 's#.*<pre id="check-result">\(.*\)</pre>.*#\1#p')
    expected="pictures=$pictures shown=$pictures hidden-before=true in-view=true target=true status=[]"
    [ "$result" = "$expected" ] || fail "$name: the page in the browser gave \"$result\", not \"$expected\""
done
finish_checks
echo "the pages of $# language files load with every picture and scroll to their keys"
