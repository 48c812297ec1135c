// The VGA's ports at their colour I/O addresses, its register indexes and the bits in them that the
// program and the model use, named as in the hardware manuals.
#pragma once
#include <cstdint>

namespace pc::vga {

// Ports.
constexpr uint16_t kAttributePort = 0x3C0;  // index and data in turn; reading 3DAh resets the turn
constexpr uint16_t kAttributeReadPort = 0x3C1;
constexpr uint16_t kMiscOutputWritePort = 0x3C2;
constexpr uint16_t kSequencerIndexPort = 0x3C4;
constexpr uint16_t kSequencerDataPort = 0x3C5;
constexpr uint16_t kPelMaskPort = 0x3C6;
constexpr uint16_t kDacReadIndexPort = 0x3C7;
constexpr uint16_t kDacWriteIndexPort = 0x3C8;
constexpr uint16_t kDacDataPort = 0x3C9;
constexpr uint16_t kMiscOutputReadPort = 0x3CC;
constexpr uint16_t kGraphicsIndexPort = 0x3CE;
constexpr uint16_t kGraphicsDataPort = 0x3CF;
constexpr uint16_t kCrtcIndexPort = 0x3D4;
constexpr uint16_t kCrtcDataPort = 0x3D5;
constexpr uint16_t kInputStatus1Port = 0x3DA;

// Input Status 1 bits.
constexpr uint8_t kDisplayDisabled = 0x01;  // a horizontal or vertical blanking interval
constexpr uint8_t kVerticalRetrace = 0x08;

// Sequencer registers.
constexpr uint8_t kClockingMode = 0x01;
constexpr uint8_t kMapMask = 0x02;
constexpr uint8_t kMemoryMode = 0x04;
constexpr uint8_t kSequencerRegisters = 0x05;

constexpr uint8_t kEightDotCharacters = 0x01;  // clocking mode
constexpr uint8_t kAllPlanes = 0x0F;           // map mask
constexpr uint8_t kExtendedMemory = 0x02;      // memory mode
constexpr uint8_t kOddEvenOff = 0x04;          // memory mode
constexpr uint8_t kChain4 = 0x08;              // memory mode

// Graphics controller registers.
constexpr uint8_t kReadMapSelect = 0x04;
constexpr uint8_t kGraphicsMode = 0x05;
constexpr uint8_t kGraphicsMiscellaneous = 0x06;
constexpr uint8_t kGraphicsRegisters = 0x09;

constexpr uint8_t kShift256 = 0x40;  // graphics mode: 256-colour pixels

// CRT controller registers.
constexpr uint8_t kHorizontalTotal = 0x00;
constexpr uint8_t kHorizontalDisplayEnd = 0x01;
constexpr uint8_t kVerticalTotal = 0x06;
constexpr uint8_t kOverflow = 0x07;
constexpr uint8_t kPresetRowScan = 0x08;
constexpr uint8_t kMaximumScanLine = 0x09;
constexpr uint8_t kStartAddressHigh = 0x0C;
constexpr uint8_t kStartAddressLow = 0x0D;
constexpr uint8_t kVerticalRetraceStart = 0x10;
constexpr uint8_t kVerticalRetraceEnd = 0x11;
constexpr uint8_t kVerticalDisplayEnd = 0x12;
constexpr uint8_t kOffset = 0x13;
constexpr uint8_t kUnderlineLocation = 0x14;
constexpr uint8_t kModeControl = 0x17;
constexpr uint8_t kLineCompare = 0x18;
constexpr uint8_t kCrtcRegisters = 0x19;

// Overflow (07h): bit 8 of the vertical total, display end, retrace start and line compare, and bit
// 9 of the first three.
constexpr uint8_t kVerticalTotalBit8 = 0x01;
constexpr uint8_t kVerticalDisplayEndBit8 = 0x02;
constexpr uint8_t kVerticalRetraceStartBit8 = 0x04;
constexpr uint8_t kLineCompareBit8 = 0x10;
constexpr uint8_t kVerticalTotalBit9 = 0x20;
constexpr uint8_t kVerticalDisplayEndBit9 = 0x40;
constexpr uint8_t kVerticalRetraceStartBit9 = 0x80;
// Maximum scan line (09h).
constexpr uint8_t kScanLinesMinusOne = 0x1F;
constexpr uint8_t kLineCompareBit9 = 0x40;
constexpr uint8_t kDoubleScan = 0x80;
// Vertical retrace end (11h): registers 00h..07h refuse writes while bit 7 is set, except the line
// compare bit of the overflow register.
constexpr uint8_t kRetraceEndMask = 0x0F;
constexpr uint8_t kProtectRegisters0To7 = 0x80;
// Underline location (14h) and mode control (17h).
constexpr uint8_t kDoublewordAddressing = 0x40;
constexpr uint8_t kAddressWrap = 0x20;
constexpr uint8_t kByteAddressing = 0x40;

// Attribute controller: an index written with bit 5 set keeps the display fed from the palette.
constexpr uint8_t kPaletteAddressSource = 0x20;
constexpr uint8_t kAttributeIndexBits = 0x1F;
constexpr uint8_t kAttributeModeControl = 0x10;
constexpr uint8_t kHorizontalPixelPanning = 0x13;
constexpr uint8_t kAttributeRegisters = 0x15;

// Miscellaneous output: the dot clock select.
constexpr uint8_t kClockSelectShift = 2;
constexpr uint8_t kClockSelectBits = 0x03;

}  // namespace pc::vga
