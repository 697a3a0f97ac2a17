#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"

#include <utility>

FBFKeyPlanDataBlock::FBFKeyPlanDataBlock(const FBFKeyPlanDataBlock& Other)
	: RunStamp(Other.RunStamp)
	, InputSet(Other.InputSet)
	, CrossingSegmentCount(Other.CrossingSegmentCount)
	, ProductInstances(Other.ProductInstances)
	, ElementIndex(Other.ElementIndex, ProductInstances)
{
}

FBFKeyPlanDataBlock& FBFKeyPlanDataBlock::operator=(const FBFKeyPlanDataBlock& Other)
{
	if (this != &Other)
	{
		RunStamp = Other.RunStamp;
		InputSet = Other.InputSet;
		CrossingSegmentCount = Other.CrossingSegmentCount;
		ProductInstances = Other.ProductInstances;
		ElementIndex.Assign(Other.ElementIndex, ProductInstances);
	}
	return *this;
}

FBFKeyPlanDataBlock& FBFKeyPlanDataBlock::operator=(FBFKeyPlanDataBlock&& Other) noexcept
{
	RunStamp = Other.RunStamp;
	InputSet = std::move(Other.InputSet);
	Other.InputSet.Reset();
	CrossingSegmentCount = std::exchange(Other.CrossingSegmentCount, 0);
	// The pool's chunks move with their instances, so the index's pointers stay valid.
	ProductInstances = std::move(Other.ProductInstances);
	Other.ProductInstances = FBFProductInstancePool();
	ElementIndex = std::move(Other.ElementIndex);
	return *this;
}
