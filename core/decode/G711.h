#pragma once
// ITU-T G.711 A-law, the audio coding of the devices' private streams.

#include <cstddef>
#include <cstdint>

namespace g711 {
int16_t alawToLinear(uint8_t a);
uint8_t linearToAlaw(int16_t pcm);
// Expands n A-law bytes into n 16-bit samples.
void alawToPcm(const uint8_t* in, size_t n, int16_t* out);
} // namespace g711
