// FBFWaitForVariantProductsStage: stops the run until the products of every variant are present,
// warning once when that takes too long. Worker stage; so far it holds its place in the list and
// executes nothing.
#pragma once

#include "Platform/Core/Time/DateTime.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <optional>

class FBFStructuralProductsPipelineData;

class FBFWaitForVariantProductsStage : public FBFPipelineStage
{
public:
	explicit FBFWaitForVariantProductsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFStructuralProductsPipelineData* Data = nullptr;
	// When the waiting began; unset while nothing is awaited.
	std::optional<FDateTime> WaitStart;
	bool bHangReported = false;
};
