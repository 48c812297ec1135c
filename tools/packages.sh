# The Debian packages the project needs, by purpose. Sourced by ./run, ./test, tools/run-fuzzers and bench/.
BUILD_PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev zlib1g-dev libgtest-dev libbenchmark-dev"
TEST_PACKAGES="clang clang-format libclang-rt-14-dev xvfb xauth xdotool sox"
