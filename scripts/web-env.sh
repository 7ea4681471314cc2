# Sourced by the web build's scripts: the environment Debian's Emscripten needs here.
# Usage: source scripts/web-env.sh BUILD_WEB_DIR
# - A writable compiler cache inside the build folder, laid out as links to the package's
#   prebuilt one: nothing is rebuilt, and whatever the package lacks can still be made.
# - Debian's own Python for the compiler's scripts: a python3 found first on PATH elsewhere (a
#   version manager's shim) can take seconds to start, once per compiled file.
# - Node's search path for the package's JavaScript modules (acorn), which a node installed from
#   elsewhere than Debian does not look in.
web_out=$1
export EM_CACHE="$web_out/emcache"
export EM_FROZEN_CACHE=
[ -x /usr/bin/python3 ] && export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f "$EM_CACHE/sysroot_install.stamp" ]; then
  mkdir -p "$EM_CACHE"
  cp -as /usr/share/emscripten/cache/. "$EM_CACHE/"
  rm -f "$EM_CACHE/cache.lock"
fi
