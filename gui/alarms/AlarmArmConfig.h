#pragma once
// The arm and linkage record of one alarm unit (a device's video channel or
// alarm input), exchanged whole with the core library, and the three
// numberings of alarm types the alarm pages meet. The numberings differ;
// convert only through the named tables, never by number alone.

#include <cstdint>

#pragma pack(push, 1)
// One linked channel brought up when the alarm fires.
struct AlarmLinkPolicy {
    int32_t DeviceID;
    int32_t Channel;  // 0-based; 0 for a single-channel camera
    int32_t Reserved; // always written as 0
    int32_t Window;   // 0-based video window, 0..8
    int32_t Preset;   // 1..255; 0 or less: none
    int32_t StayTime; // 10..999
};

// The policies of one alarm type; byte 0 of ArmState is the arm state.
struct AlarmLinkPolicyList {
    static constexpr int kMaxPolicies = 9;
    int32_t ArmState;
    int32_t Count;
    AlarmLinkPolicy Policies[kMaxPolicies];
};

// Five lists, indexed by AlarmArmEntry.
struct AlarmArmConfig {
    static constexpr int kEntries = 5;
    AlarmLinkPolicyList Entries[kEntries];
};
#pragma pack(pop)

static_assert(sizeof(AlarmLinkPolicy) == 24, "AlarmLinkPolicy is 24 bytes");
static_assert(sizeof(AlarmLinkPolicyList) == 224, "AlarmLinkPolicyList is 224 bytes");
static_assert(sizeof(AlarmArmConfig) == 1120, "AlarmArmConfig is 1120 bytes");

// The kinds of unit of a device.
enum AlarmUnitKind : int { AlarmUnitVideo = 0, AlarmUnitIO = 1 };

// The entries of AlarmArmConfig: of a video unit, 0 motion, 1 masking, 2
// video loss; of an alarm-input unit, 0 is the input.
enum AlarmArmEntry : int {
    ArmEntryMotion = 0, ArmEntryMasking = 1, ArmEntryVideoLoss = 2, ArmEntryIO = 0
};

// The alarm type of an arm row (its name): 0 motion, 1 masking, 2 video
// loss, 3 alarm input.
enum AlarmArmRowType : int { ArmRowMotion = 0, ArmRowMasking = 1, ArmRowVideoLoss = 2, ArmRowIO = 3 };

// The type of an alarm the core reports and the alarm list shows.
enum AlarmSubLogType : int {
    SubLogVideoLoss = 0, SubLogAlarmInput = 1, SubLogMotion = 2, SubLogVideoAnalyse = 3, SubLogMasking = 4,
    SubLogDiskFull = 5, SubLogDiskError = 6
};

// The alarm types of the new alarm plan wizard's combo (its item data).
enum AlarmPlanType : int {
    PlanNone = 0, PlanMasking = 1, PlanMotion = 2, PlanVideoLoss = 3, PlanDiskFull = 4, PlanDiskError = 5, PlanExternal = 6
};
