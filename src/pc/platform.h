// What the program calls on the machine: ports, the interrupt flag and vectors, display memory at
// A000h, and the DOS and BIOS services. Each works on the current machine.
#pragma once
#include <cstdint>

#include "pc/video_modes.h"

namespace pc {

uint8_t inb(uint16_t port);
uint16_t inw(uint16_t port);
void outb(uint16_t port, uint8_t value);
void outw(uint16_t port, uint16_t value);  // low byte to the port, high byte to the port after it

void cli();
void sti();

// An interrupt routine, as an interrupt vector holds it.
using InterruptHandler = void (*)();
// The vectors of the timer (IRQ 0) and the keyboard (IRQ 1).
constexpr uint8_t kTimerVector = 8;
constexpr uint8_t kKeyboardVector = 9;

// The interrupt vector table itself, read and written directly.
InterruptHandler ReadInterruptVector(uint8_t number);
void WriteInterruptVector(uint8_t number, InterruptHandler handler);

// Display memory: a CPU byte access at A000:offset.
void VideoWrite(uint16_t offset, uint8_t value);
uint8_t VideoRead(uint16_t offset);

// DOS services. Each reports success; a failed call changes nothing it was given.
uint16_t DosProgramSegment();
bool DosResizeBlock(uint16_t segment, uint16_t paragraphs);
bool DosAllocate(uint16_t paragraphs, uint16_t& segment);
bool DosFree(uint16_t segment);
uint8_t* DosBlock(uint16_t segment);  // the bytes of an allocated block
bool DosOpen(const char* name, uint16_t& handle);
bool DosSeek(uint16_t handle, uint32_t position);
bool DosRead(uint16_t handle, uint8_t* destination, uint16_t count, uint16_t& bytesRead);
bool DosClose(uint16_t handle);
void DosPrintString(const char* text);  // up to the "$" terminator
void DosWriteCharacter(char c);
InterruptHandler DosGetVector(uint8_t number);
void DosSetVector(uint8_t number, InterruptHandler handler);
const uint8_t* DosCommandTail();  // length byte, then the characters
[[noreturn]] void DosTerminate(uint8_t returnCode);

void BiosSetVideoMode(uint8_t mode);

}  // namespace pc
