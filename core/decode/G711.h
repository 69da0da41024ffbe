#pragma once
// ITU-T G.711 A-law, the audio coding of the devices' private streams.

#include <cstddef>
#include <cstdint>

namespace g711 {
int16_t alawToLinear(uint8_t a);
uint8_t linearToAlaw(int16_t pcm);
// Expands n A-law bytes into n 16-bit samples.
void alawToPcm(const uint8_t* in, size_t n, int16_t* out);
uint8_t linearToUlaw(int16_t pcm);
} // namespace g711

// Talk encoders: byteCount / 2 little-endian 16-bit samples become as many
// codes; the code of a negative sample is that of its magnitude with bit 7
// cleared (the magnitude of -32768 is taken as 32767). Both return 1.
int encodeALaw(const uint8_t* samples, int byteCount, uint8_t* out, int* outCount);
int encodeMuLaw(const uint8_t* samples, int byteCount, uint8_t* out, int* outCount); // namespace g711
