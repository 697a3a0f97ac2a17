/*
 * Creates the seven managers and registers each with its singleton as the set is constructed. From
 * then on a manager's Get can reach it, so the set must exist before a pipeline is launched
 * through Get.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineManagerSet.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"

namespace
{
// Returns the same pointer it registers, which the set then keeps as a member.
template <typename ManagerType>
std::shared_ptr<ManagerType> Install()
{
	std::shared_ptr<ManagerType> Manager = std::make_shared<ManagerType>();
	BFInitializedSingleton<ManagerType>::Initialize(Manager);
	return Manager;
}
}

// Members are initialised in the order the header declares them, whatever the order here, so a
// change of start-up order has to be made there.
FBFPipelineManagerSet::FBFPipelineManagerSet()
	: Spaces(Install<FBFSpacesPipelineManager>())
	, Gravity(Install<FBFGravityPipelineManager>())
	, StructuralFrames(Install<FBFStructuralFramesPipelineManager>())
	, NonStructuralWalls(Install<FBFNonStructuralWallsPipelineManager>())
	, StructuralProducts(Install<FBFStructuralProductsPipelineManager>())
	, DeckRegions(Install<FBFDeckRegionsPipelineManager>())
	, BuildingArea(Install<FBFBuildingAreaPipelineManager>())
{
}

// Members are destroyed in reverse, building area first and spaces last.
FBFPipelineManagerSet::~FBFPipelineManagerSet() = default;
