// Scalability: the engine's quality levels, a hardware benchmark that proposes them, and their
// place in the user settings file. Headless, the benchmark times a short CPU workload only; the
// GPU result stays unset (-1).
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <optional>
#include <string>

namespace Scalability
{
struct FQualityLevels
{
	// Unset (-1) until a benchmark ran; 100 is the reference machine.
	float CPUBenchmarkResults = -1.0f;
	float GPUBenchmarkResults = -1.0f;
	// 0 low to 3 epic.
	int32 ViewDistanceQuality = 3;
	int32 ShadowQuality = 3;
	int32 PostProcessQuality = 3;
	int32 TextureQuality = 3;
	int32 EffectsQuality = 3;

	void SetFromSingleQualityLevel(int32 Level);
	bool operator==(const FQualityLevels&) const = default;
};

// Runs the benchmark with WorkScale times the base workload; the multipliers scale the results
// before they are turned into levels.
FQualityLevels BenchmarkQualityLevels(uint32 WorkScale = 10, float CPUMultiplier = 1.0f, float GPUMultiplier = 1.0f);
void SetQualityLevels(const FQualityLevels& Levels, bool bForce = false);
FQualityLevels GetQualityLevels();
// The levels in effect now, written to the user settings file of that name.
void SaveState(const std::string& IniName);
// What the last SaveState wrote and where; none before the first.
struct FSavedState
{
	std::string IniName;
	FQualityLevels Levels;
};
std::optional<FSavedState> GetSavedState();
}
