// FBFDeckPanelProductsStage: turns the deck regions of each key-plan level group into deck products
// on every level of the group: the panelizer's panels and linear products through five callbacks,
// then panel spline connectors along the edges two regions share. Geometry is worked out on the
// group's first level; the groups run as one parallel loop, a task writing only its own levels.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <functional>
#include <optional>
#include <vector>

class FBFStructuralProductsPipelineData;
struct FBFDeckRegionSnapshot;
struct FBFKeyPlanDataBlock;
struct FBFProductInstance;

// One edge of a deck region's loop, built per group and dropped after it.
struct FBFDeckEdgeSegment
{
	FGuid SegmentId;
	FVector2D Start;
	FVector2D End;
	const FBFDeckRegionSnapshot* Region = nullptr;
	// Less than 45 degrees from the region's panelization direction.
	bool bAlongPanelization = false;
};

// The callbacks one panelizer run over a group reports through, bound to that group.
struct FBFDeckPanelCallbacks
{
	using FInstances = std::vector<const FBFProductInstance*>;
	using FRings = std::vector<std::vector<FVector2D>>;

	// Topping precursor, assembly, supports, direction (optional), outline rings, region id, slot.
	std::function<void(const FBFStructuralProductPrecursor&, const FBFProductAssembly&, const FInstances&, const FVector2D*, const FRings&,
		const FGuid&, int32)>
		OnPanel;
	// Nominal ring, actual ring, valid, topping precursor, assembly, supports, direction, region id, slot.
	std::function<void(const std::vector<FVector2D>&, const std::vector<FVector2D>&, bool, const FBFStructuralProductPrecursor&,
		const FBFProductAssembly&, const FInstances&, const FVector2D*, const FGuid&, int32)>
		OnPanelWithOutline;
	std::function<void(const FVector2D&, const FVector2D&, const FBFStructuralProductPrecursor&, const FBFDeckRegionSnapshot&)> OnLinearProduct;
	std::function<std::vector<FGuid>(int32)> GetPolylineNodeIds;
	std::function<std::vector<FVector2D>(int32)> GetPolylineNodePositions;
};

// What a panelizer run over a group is given, all of it from the group's first level.
struct FBFDeckPanelizerRun
{
	FBFKeyPlanDataBlock& PrimaryBlock;
	const std::vector<FBFDeckRegionSnapshot>& Regions;
	FBFStructuralProductsPipelineData& Data;
	const FBFDeckPanelCallbacks& Callbacks;
};

class FBFDeckPanelProductsStage : public FBFPipelineStage
{
public:
	using FPanelizer = std::function<void(const FBFDeckPanelizerRun&)>;

	// Runs the deck panelizer unless another panelizer is given.
	explicit FBFDeckPanelProductsStage(FBFStructuralProductsPipelineData* InData, FPanelizer InPanelizer = {});

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	void PanelizeDeckRegions(const std::vector<int32>& Group);
	void PlaceDeckSplineConnectors(const std::vector<int32>& Group);

	// The first precursor of the role in the snapshot's assembly, owned by the region.
	[[nodiscard]] static std::optional<FBFStructuralProductPrecursor> FindDeckRegionPrecursor(
		const FBFDeckRegionSnapshot& Region, EBFStructuralRole Role);
	void PlaceConnectorAlongEdge(const FBFDeckEdgeSegment& Segment, const std::vector<int32>& Group, const FBFDeckRegionSnapshot& Region,
		const FBFStructuralProductPrecursor& Precursor);
	void CreateLinearProductInstance(int32 LevelIndex, FBFKeyPlanDataBlock& Block, const FVector2D& Start, const FVector2D& End,
		const FBFStructuralProductPrecursor& Precursor, const FBFDeckRegionSnapshot& Region);

	// The deck panelizer over the run's regions, its results handed to the run's callbacks.
	static void RunDeckPanelizer(const FBFDeckPanelizerRun& Run);

	FBFStructuralProductsPipelineData* Data = nullptr;

private:
	[[nodiscard]] FBFDeckPanelCallbacks BindCallbacks(const std::vector<int32>& Group);
	void DecideSharedEdge(const FBFDeckEdgeSegment& Segment, const std::vector<const FBFDeckEdgeSegment*>& Common, const std::vector<int32>& Group);

	FPanelizer Panelizer;
};
