// FBFWaitForVariantProductsStage: the products and variants of a project reach the application
// asynchronously, so a products run may start before the ones it needs are there. This stage ends
// the run while one is missing, so that a later run tries again, and warns once, on the game
// thread, when a stretch of waiting has lasted more than 45 seconds. Past that point a variant that
// only a stored override names no longer holds the run up: such instances keep their override and
// take the default variant until the variant returns. Worker stage.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <atomic>
#include <functional>
#include <optional>

class FBFStructuralProductsPipelineData;

class FBFWaitForVariantProductsStage : public FBFPipelineStage
{
public:
	// Seconds on a clock that never goes back.
	using FClock = std::function<double()>;
	static constexpr double HangReportSeconds = 45.0;

	explicit FBFWaitForVariantProductsStage(FBFStructuralProductsPipelineData* InData, FClock InClock = {});

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	// Whether the products and default variants of the level's assemblies and deck regions are in
	// the working copy of the library; clears bAssembliesPresent when not.
	void CheckLevel(int32 LevelIndex);

	FBFStructuralProductsPipelineData* Data = nullptr;
	// When the current stretch of waiting began; unset while nothing is missing.
	std::optional<double> WaitStart;
	// The warning was posted; once per pipeline.
	bool bHangReported = false;

private:
	// Whether every variant the stored overrides name is in the working copy of the library.
	[[nodiscard]] bool AreOverrideVariantsPresent() const;
	void PostHangWarning();

	FClock Clock;
	std::atomic<bool> bAssembliesPresent = true;
};
