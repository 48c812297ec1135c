/*
 * Forwards each call the program makes to the matching device or DOS service of the machine that a
 * CurrentMachine scope made current. Calling any of them with no machine current fails the
 * assertion in machine(). The DOS wrappers pass scratch outputs for the error code and the largest
 * block, then drop them, so the program sees only the success flag.
 */
#include "pc/platform.h"

#include "pc/machine.h"

namespace pc {

uint8_t inb(uint16_t port) {
    return machine().ports.in8(port);
}
uint16_t inw(uint16_t port) {
    return machine().ports.in16(port);
}
void outb(uint16_t port, uint8_t value) {
    machine().ports.out8(port, value);
}
void outw(uint16_t port, uint16_t value) {
    machine().ports.out16(port, value);
}

void cli() {
    machine().cpu.cli();
}
void sti() {
    machine().cpu.sti();
}

// These reach the Cpu's vector table directly, while DosGetVector and DosSetVector below go
// through dos instead.
InterruptHandler ReadInterruptVector(uint8_t number) {
    return machine().cpu.vector(number);
}
void WriteInterruptVector(uint8_t number, InterruptHandler handler) {
    machine().cpu.setVector(number, handler);
}

// The offset lies in the 64 KiB window at A000h; Vga::write and Vga::read map it to planes
// according to the current chain-4, odd/even and read-map settings.
void VideoWrite(uint16_t offset, uint8_t value) {
    machine().vga.write(offset, value);
}
uint8_t VideoRead(uint16_t offset) {
    return machine().vga.read(offset);
}

uint16_t DosProgramSegment() {
    return machine().dos.memory.programSegment();
}

bool DosResizeBlock(uint16_t segment, uint16_t paragraphs) {
    // Whatever the memory manager reports in error and largest is thrown away; a caller that needs
    // those values must call machine().dos.memory itself.
    uint16_t error = 0, largest = 0;
    return machine().dos.memory.resize(segment, paragraphs, error, largest);
}

bool DosAllocate(uint16_t paragraphs, uint16_t& segment) {
    uint16_t error = 0, largest = 0;
    return machine().dos.memory.allocate(paragraphs, segment, error, largest);
}

bool DosFree(uint16_t segment) {
    uint16_t error = 0;
    return machine().dos.memory.free(segment, error);
}

uint8_t* DosBlock(uint16_t segment) {
    return machine().dos.memory.block(segment);
}

bool DosOpen(const char* name, uint16_t& handle) {
    uint16_t error = 0;
    return machine().dos.files.open(name, handle, error);
}

bool DosSeek(uint16_t handle, uint32_t position) {
    uint16_t error = 0;
    return machine().dos.files.seek(handle, position, error);
}

bool DosRead(uint16_t handle, uint8_t* destination, uint16_t count, uint16_t& bytesRead) {
    uint16_t error = 0;
    return machine().dos.files.read(handle, destination, count, bytesRead, error);
}

bool DosClose(uint16_t handle) {
    uint16_t error = 0;
    return machine().dos.files.close(handle, error);
}

void DosPrintString(const char* text) {
    machine().dos.printString(text);
}
void DosWriteCharacter(char c) {
    machine().dos.writeCharacter(c);
}
InterruptHandler DosGetVector(uint8_t number) {
    return machine().dos.getVector(number);
}
void DosSetVector(uint8_t number, InterruptHandler handler) {
    machine().dos.setVector(number, handler);
}
const uint8_t* DosCommandTail() {
    return machine().dos.commandTail().data();
}
// Declared [[noreturn]], so control must not come back from dos.terminate.
void DosTerminate(uint8_t returnCode) {
    machine().dos.terminate(returnCode);
}

void BiosSetVideoMode(uint8_t mode) {
    machine().bios.setVideoMode(mode);
}

}  // namespace pc
