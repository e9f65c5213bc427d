// Code page 437, the character set of the game texts: conversion between
// its bytes and Unicode, and UTF-8 for the plain console.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace plyx {

// The Unicode character that a code page 437 byte shows; bytes 0..127 are
// ASCII (control characters stay control characters).
char32_t Cp437ToUnicode(std::uint8_t byte);

// The code page 437 byte that shows `c`; nullopt when there is none.
std::optional<std::uint8_t> UnicodeToCp437(char32_t c);

// The character a screen cell shows for a byte: as Cp437ToUnicode, but the
// control bytes 0..31 and 127 show their pictures (0 a blank).
char32_t Cp437Glyph(std::uint8_t byte);

// Appends `c` encoded as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace plyx
