// FBFPipelineManagerSet: the seven pipeline managers of the data owner, installed as initialised
// singletons in their start-up order (spaces, gravity, structural frames, non-structural walls,
// structural products, deck regions, building area). The set holds the only strong references, so
// the managers live exactly as long as it does.
#pragma once

#include <memory>

class FBFBuildingAreaPipelineManager;
class FBFDeckRegionsPipelineManager;
class FBFGravityPipelineManager;
class FBFNonStructuralWallsPipelineManager;
class FBFSpacesPipelineManager;
class FBFStructuralFramesPipelineManager;
class FBFStructuralProductsPipelineManager;

class FBFPipelineManagerSet
{
public:
	FBFPipelineManagerSet();
	~FBFPipelineManagerSet();

	FBFPipelineManagerSet(const FBFPipelineManagerSet&) = delete;
	FBFPipelineManagerSet& operator=(const FBFPipelineManagerSet&) = delete;

private:
	std::shared_ptr<FBFSpacesPipelineManager> Spaces;
	std::shared_ptr<FBFGravityPipelineManager> Gravity;
	std::shared_ptr<FBFStructuralFramesPipelineManager> StructuralFrames;
	std::shared_ptr<FBFNonStructuralWallsPipelineManager> NonStructuralWalls;
	std::shared_ptr<FBFStructuralProductsPipelineManager> StructuralProducts;
	std::shared_ptr<FBFDeckRegionsPipelineManager> DeckRegions;
	std::shared_ptr<FBFBuildingAreaPipelineManager> BuildingArea;
};
