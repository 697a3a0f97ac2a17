// FBFStructuralFramesPipeline: works out the structural frames of a key plan from its polylines
// with the frame input attribute. Its published-results flag, read by the structural products,
// is guarded by the pipeline's own lock.
#pragma once

#include "Platform/Tasks/CriticalSection.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFIntegratingPipeline.h"

class FBFStructuralFramesPipeline : public FBFIntegratingPipeline
{
public:
	FBFStructuralFramesPipeline() = default;

	static const UClass* StaticOwnerClass();
	const UClass* GetOwnerClass() const override { return StaticOwnerClass(); }
	void HandleAbort() override { FinishIntegration(); }

	virtual bool IsStructural() const { return true; }
	void ClearResultsPublished();
	void SetResultsPublished();
	bool AreResultsPublished() const;

	// The polylines whose attributes share a bit with the mask are the pipeline's input.
	const uint64 InputAttributeMask = static_cast<uint64>(EBFPolylineAttributes::StructuralFramePipelineInput);

protected:
	explicit FBFStructuralFramesPipeline(uint64 InInputAttributeMask)
		: InputAttributeMask(InInputAttributeMask)
	{
	}

private:
	mutable FCriticalSection ResultsLock;
	bool bResultsPublished = false;
};
