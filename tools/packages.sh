# The Debian packages the project needs, by purpose. Sourced by ./run, ./test, tools/run-fuzzers and bench/.
BUILD_PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev zlib1g-dev libgtest-dev libbenchmark-dev"
TEST_PACKAGES="clang clang-format libclang-rt-14-dev xvfb xauth xdotool sox"
# The web edition: Emscripten to build it, Chromium to test it. Node.js and npm come with the
# machine's nodejs package (Debian's npm package would conflict with it).
WEB_PACKAGES="emscripten nodejs"
WEB_TEST_PACKAGES="chromium"
