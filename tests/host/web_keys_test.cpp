/*
 * Checks the mapping from browser key codes, which name a key by its place, to Set 1 make codes.
 * It also checks that WebKeys queues makes and breaks, with take emptying the queue each time.
 * Press and release report whether the code is known. The queue sends a key's make only while the
 * key is up and its break only while it is held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/dom_keymap.h"
#include "host/web_keys.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(DomKeymap, KeysByPlaceBecomeSet1MakeCodes) {
    struct Case {
        const char* code;
        Bytes make;
    };
    // Keys that share a legend differ by place: Enter is 1C and NumpadEnter is E0 1C, while
    // ShiftLeft and ControlRight take different forms.
    for (const Case& c : {Case{"Escape", {0x01}},
                          Case{"Enter", {0x1C}},
                          Case{"NumpadEnter", {0xE0, 0x1C}},
                          Case{"F1", {0x3B}},
                          Case{"F2", {0x3C}},
                          Case{"F12", {0x58}},
                          Case{"ArrowUp", {0xE0, 0x48}},
                          Case{"ArrowDown", {0xE0, 0x50}},
                          Case{"ArrowLeft", {0xE0, 0x4B}},
                          Case{"ArrowRight", {0xE0, 0x4D}},
                          Case{"Numpad8", {0x48}},
                          Case{"Numpad2", {0x50}},
                          Case{"Numpad4", {0x4B}},
                          Case{"Numpad6", {0x4D}},
                          Case{"KeyQ", {0x10}},
                          Case{"KeyA", {0x1E}},
                          Case{"KeyZ", {0x2C}},
                          Case{"KeyM", {0x32}},
                          Case{"Digit1", {0x02}},
                          Case{"Digit9", {0x0A}},
                          Case{"Digit0", {0x0B}},
                          Case{"Space", {0x39}},
                          Case{"ShiftLeft", {0x2A}},
                          Case{"AltLeft", {0x38}},
                          Case{"ControlRight", {0xE0, 0x1D}},
                          Case{"NumpadDivide", {0xE0, 0x35}},
                          Case{"Delete", {0xE0, 0x53}},
                          Case{"IntlBackslash", {0x56}}}) {
        const auto key = host::ScanCodeForDomCode(c.code);
        ASSERT_TRUE(key) << c.code;
        EXPECT_EQ(host::ScanCodeBytes(*key, true), c.make) << c.code;
    }
}

TEST(DomKeymap, CodesThePcKeyboardLacksAreUnknown) {
    // Matching is exact and case-sensitive, so the empty code, "keyA", "Digit10" and F13 are all
    // unknown.
    for (const char* code : {"", "Key1", "KeyAA", "Keya", "Digit", "DigitA", "Digit10", "keyA", "F13",
                             "Lang1", "Fn", "MediaPlayPause", "AudioVolumeUp"}) {
        EXPECT_FALSE(host::ScanCodeForDomCode(code)) << code;
    }
}

// A repeated press while the key is held is accepted but queues nothing. The first release queues
// E0 and 50|80 = D0, and the second release adds nothing.
TEST(WebKeys, APressAndItsReleaseComeInOrderOnce) {
    host::WebKeys keys;
    EXPECT_TRUE(keys.press("ArrowDown"));
    EXPECT_TRUE(keys.press("ArrowDown"));  // the browser's auto-repeat
    EXPECT_TRUE(keys.press("KeyA"));
    EXPECT_EQ(keys.take(), (Bytes{0xE0, 0x50, 0x1E}));
    EXPECT_TRUE(keys.release("ArrowDown"));
    EXPECT_TRUE(keys.release("ArrowDown"));
    EXPECT_EQ(keys.take(), (Bytes{0xE0, 0xD0}));
    EXPECT_TRUE(keys.take().empty());
}

// An unmapped code is refused outright. A known key released without a press is accepted but sends
// nothing.
TEST(WebKeys, UnknownKeysAndReleasesWithoutAPressSendNothing) {
    host::WebKeys keys;
    EXPECT_FALSE(keys.press("Lang1"));
    EXPECT_FALSE(keys.release("Lang1"));
    EXPECT_TRUE(keys.release("Enter"));  // the key that started the page went down before it ran
    EXPECT_TRUE(keys.take().empty());
}

// Only ArrowRight (E0 CD) and Numpad6 (CD) are still held, since Escape was already released. The
// bytes are sorted because their order is not checked. After releaseAll, a late release of
// ArrowRight finds nothing held.
TEST(WebKeys, LosingFocusReleasesEveryHeldKey) {
    host::WebKeys keys;
    keys.press("ArrowRight");
    keys.press("Numpad6");
    keys.press("Escape");
    keys.release("Escape");
    keys.take();
    keys.releaseAll();
    Bytes released = keys.take();
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (Bytes{0xCD, 0xCD, 0xE0}));
    keys.release("ArrowRight");
    EXPECT_TRUE(keys.take().empty());
}

// The tapped make goes out at the next take, ahead of a later press. Its break, 3C|80 = BC, waits
// for the take after that.
TEST(WebKeys, ATapIsHeldAcrossExactlyOneRetrace) {
    host::WebKeys keys;
    keys.tap({0x3C, false});
    keys.press("KeyA");
    EXPECT_EQ(keys.take(), (Bytes{0x3C, 0x1E}));
    EXPECT_EQ(keys.take(), (Bytes{0xBC}));
    EXPECT_TRUE(keys.take().empty());
}

}  // namespace
