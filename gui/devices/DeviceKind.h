#pragma once
// The device kinds that the GUI tells apart by a device record's DeviceType.
// The makers report 0, 4 and 5 for analog recorders, 1 and 3 for network
// recorders (3 is the kind that offers the digital channel settings) and 2
// for a single-channel camera; a decoder, which shows cameras' pictures on
// TV outputs and records nothing, reports a kind of its own, so that no
// network recorder is offered as a decoder on the decoder wall.

namespace DeviceKind {

constexpr int kCamera = 2;
constexpr int kNetworkRecorder = 3;
constexpr int kDecoder = 6;

} // namespace DeviceKind
