#pragma once
// Framing of the operator's microphone blocks for two-way talk: each captured
// block of 16-bit little-endian samples becomes one audio frame of the
// devices' private stream format.

#include <cstdint>

enum TalkAudioFormat : int32_t {
    TalkPcm0 = 0,
    TalkPcm1 = 1,
    TalkALaw = 2, // what the exported interface always asks for
    TalkNone = 3,
    TalkMuLaw = 4,
};

// Builds the frame of `block` (n bytes) into `out` (room for 8 + n bytes) and
// returns its length: 8 + payload, or 0 for a format that sends nothing.
// For the PCM formats the block itself is changed (each byte + 128).
int buildTalkFrame(int32_t format, int32_t sampleBits, uint8_t* block, int n, uint8_t* out);
