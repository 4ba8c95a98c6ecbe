# Sourced by the project's commands: installs what is missing on a Debian
# machine (apt-get when run as root), or names what to install.

# require_packages PACKAGE...: every package installed, or exit 1.
require_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null
    apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null || {
      echo "apt-get could not install: ${missing[*]}" >&2
      exit 1
    }
  else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# require_japanese_locale: ja_JP.UTF-8 generated, so that Wine takes its ANSI
# code page (932) from it.
require_japanese_locale() {
  if locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
    return 0
  fi
  if [ "$(id -u)" -eq 0 ]; then
    echo "Generating the locale ja_JP.UTF-8"
    if ! grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
      echo "ja_JP.UTF-8 UTF-8" >>/etc/locale.gen
    fi
    locale-gen >/dev/null
  else
    echo "The locale ja_JP.UTF-8 is missing." >&2
    echo "Generate it with: sudo sh -c 'echo ja_JP.UTF-8 UTF-8 >> /etc/locale.gen && locale-gen'" >&2
    exit 1
  fi
}

# What building and running the Windows program needs: the program is built
# with the win32 thread model, the screenshot steps with the posix one; the
# result file's scenario makes a folder read-only (chattr, for root) and
# checks the files read against their schema (jsonschema).
windows_packages=(g++-mingw-w64-x86-64-win32 g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth locales
  fonts-ipafont-gothic imagemagick x11-utils libx11-dev e2fsprogs python3-jsonschema)
# What the screenshots need beside: Wine's own fonts, whose Marlett draws the
# caption buttons.
screenshot_packages=(fonts-wine)
# What the native core and its tests need; the result files the tests compose
# are checked against their schema (jsonschema).
native_packages=(cmake g++ make python3 libgtest-dev libgmock-dev clang libclang-rt-14-dev libbenchmark-dev
  nlohmann-json3-dev python3-jsonschema)
# What the release package needs: the Windows build, the packaging script
# with the Markdown library that turns the guide into HTML, and Info-ZIP's
# unzip, with which the release check reads the package's names back.
release_packages=(g++-mingw-w64-x86-64-win32 cmake make python3 python3-markdown unzip)
# What the release check renders the guide's page with: Debian's headless
# chromium, and a Japanese font, whose widths are those a reader sees.
page_check_packages=(chromium fonts-ipafont-gothic)
# What the design picture needs: Graphviz, whose dot renders docs/design.dot
# (scripts/design.sh alone requires it).
design_packages=(graphviz)

# The interpreter Debian's python3-* packages are installed for; a python3
# ahead of it on PATH (pyenv, a virtual environment) sees none of them.
debian_python3=/usr/bin/python3
